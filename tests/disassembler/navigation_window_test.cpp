// Navigation in the disassembler window: jumps by address, result-list entry, bar click and
// selection; the bar and its markers on Image1; the jump arrows over the listing's gutter; the
// colour themes and the font size.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QImage>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTest>
#include <functional>
#include <QListWidget>

#include "core/base.h"
#include "disassembler/diss.h"
#include "disassembler/navigation.h"
#include "platform/errors.h"
#include "platform/listingview.h"
#include "tests/support/fixtures.h"
#include "tests/support/themes.h"
#include "tests/support/windows.h"

using namespace korv;
using namespace korv::test;

namespace {

// At $1000: JMP to an unknown byte (JAM), JMP into an instruction (BAD), a CIA 1 store, RTS;
// the unknown byte at $1010, LDA $D020 at $1020; a call far down at $1030 to $1F00; NOPs up
// to $1FFF, so that the listing is long enough to scroll.
QByteArray program() {
  QByteArray b(0x1000, char(0xEA));
  const auto put = [&b](int address, std::initializer_list<int> bytes) {
    int i = address - 0x1000;
    for (int v : bytes) b[i++] = static_cast<char>(v);
  };
  put(0x1000, {0x4C, 0x10, 0x10, 0x4C, 0x21, 0x10, 0x8D, 0x00, 0xDC, 0x60});
  put(0x1010, {0x02});
  put(0x1020, {0xAD, 0x20, 0xD0, 0x60});
  put(0x1030, {0x20, 0x00, 0x1F});
  return b;
}

class NavWindow : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    Form_diss->resize(798, 525);
    Form_diss->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form_diss));
  }
  void loadAndRun() {
    ui->fileAnswers.push_back(dir.write("p.prg", makePrg(0x1000, program())));
    QTest::mouseClick(Form1->ToolButton1, Qt::LeftButton);
    QTest::mouseClick(Form_diss->Button1, Qt::LeftButton);
    Form_diss->PageControl1->setCurrentWidget(Form_diss->TabSheet2);
    QCoreApplication::processEvents();
  }
  ListingView* view() const { return Form_diss->SynEdit1; }
  int lineOf(const QString& start) const {
    for (int i = 0; i < view()->lineCount(); ++i)
      if (view()->line(i).startsWith(start)) return i;
    return -1;
  }
  void choose(QComboBox* box, int index) {
    box->showPopup();
    QAbstractItemView* v = box->view();
    const QModelIndex item = v->model()->index(index, 0);
    v->scrollTo(item);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(item).center());
    ASSERT_EQ(box->currentIndex(), index);
  }
  // Selects `length` characters of a line from a column.
  void select(int line, int column, int length) {
    view()->setCaret(line, column);
    view()->setCaret(line, column + length, true);
  }
  QImage bar() const { return Form_diss->Image1->picture(); }
  QImage gutter() const { return view()->viewport()->grab(view()->gutterRect()).toImage(); }
  // Where the line stands, and that it alone is selected.
  void expectPlaced(int line) {
    EXPECT_EQ(view()->topLine(), adjustedTopLine(line, view()->linesShown(), view()->lineCount()));
    EXPECT_EQ(view()->selectedText(), view()->lineText(line));
    EXPECT_EQ(view()->caretLine(), line);
  }
  TempDir dir;
};

QRgb rgb(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

// The paints of the bar and of the listing's surface, in order, with what the bar showed then.
class PaintLog : public QObject {
 public:
  struct Paint {
    QObject* widget;
    QRect rect;
    QRgb barAtPosition;  // the bar's picture at the position marker's inside
  };
  std::vector<Paint> paints;
  int column = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      paints.push_back({watched, static_cast<QPaintEvent*>(event)->rect(),
                        rgb(Form_diss->Image1->picture(), column, 3)});
    return false;
  }
};

struct JumpCase {
  const char* address;
  const char* line;  // the start of the line expected to be found; empty for none
};

class Jumps : public NavWindow, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(Jumps, RamJumperFindsTheLineAndSetsThePosition) {
  loadAndRun();
  const JumpCase& c = GetParam();
  RAMJUMPER(1, 0, "$1F80");  // somewhere else first
  const int before = view()->topLine();
  const QString selected = view()->selectedText();
  RAMJUMPER(1, 0, c.address);
  EXPECT_EQ(NAVIBITMAP, QString(c.address));
  if (*c.line) {
    const int line = lineOf(c.line);
    ASSERT_GE(line, 0);
    expectPlaced(line);
  } else {
    EXPECT_EQ(view()->topLine(), before);
    EXPECT_EQ(view()->selectedText(), selected);
  }
}

INSTANTIATE_TEST_SUITE_P(Listing, Jumps,
                         ::testing::Values(JumpCase{"$1000", "$1000  4C"},  // its own line
                                           JumpCase{"$1001", "$1000  4C"},  // an operand byte
                                           JumpCase{"$1022", "$1020  AD"},  // the third byte
                                           JumpCase{"$1f00", "$1F00"},      // lower case
                                           JumpCase{"$0803", "$0800"},      // inside a joined line
                                           JumpCase{"$0003", ""},           // only the first line
                                           JumpCase{"$0000", ""}));

TEST_F(NavWindow, PositionRedrawOrder) {
  loadAndRun();
  RAMJUMPER(1, 0, "$1000");
  PaintLog log;
  log.column = 0x1800 / 128;
  Form_diss->Image1->installEventFilter(&log);
  view()->viewport()->installEventFilter(&log);
  RAMJUMPER(1, 0, "$1800");
  Form_diss->Image1->removeEventFilter(&log);
  view()->viewport()->removeEventFilter(&log);
  // The window repaints with the new bar and markers: the bar paints once, showing the
  // position marker already, and the listing's whole surface paints; then the arrows are drawn
  // over the gutter alone.
  ASSERT_GE(log.paints.size(), 3u);
  int bar = -1, surface = -1;
  for (std::size_t i = 0; i < log.paints.size(); ++i) {
    if (log.paints[i].widget == Form_diss->Image1 && bar < 0) bar = static_cast<int>(i);
    if (log.paints[i].widget == view()->viewport() && log.paints[i].rect == view()->viewport()->rect())
      surface = static_cast<int>(i);
  }
  ASSERT_GE(bar, 0);
  ASSERT_GE(surface, 0);
  EXPECT_EQ(log.paints[static_cast<std::size_t>(bar)].barAtPosition, 0x00FFFFu);
  const PaintLog::Paint& last = log.paints.back();
  EXPECT_EQ(last.widget, view()->viewport());
  EXPECT_EQ(last.rect, view()->gutterRect());
  EXPECT_LT(surface, static_cast<int>(log.paints.size()) - 1);
}

TEST_F(NavWindow, RamJumperByNumber) {
  loadAndRun();
  RAMJUMPER(0, 0x1022, "ignored");
  EXPECT_EQ(NAVIBITMAP, "$1022");
  expectPlaced(lineOf("$1020"));
}

TEST_F(NavWindow, PlacementFarDownAndInTheFirstWindow) {
  loadAndRun();
  const int shown = view()->linesShown();
  ASSERT_GT(shown, 6);
  const int far = lineOf("$1800");
  RAMJUMPER(1, 0, "$1800");
  // h - 1 rows above the bottom row.
  EXPECT_EQ(view()->topLine() + shown - 1 - far, shown / 2 - 1);
  expectPlaced(far);
  RAMJUMPER(1, 0, "$0008");
  EXPECT_EQ(view()->topLine(), 0);
  expectPlaced(lineOf("$0008"));
}

TEST_F(NavWindow, BeforeAnyRunJumpsFindNothing) {
  IDN = 0;  // no entries yet, as at program start
  IDNREF = 0;
  RAMJUMPER(1, 0, "$1000");
  EXPECT_EQ(NAVIBITMAP, "$1000");
  EXPECT_EQ(view()->lineCount(), 1);
  EXPECT_EQ(view()->topLine(), 0);
  // The bar: scale on black, the markers.
  const QImage b = bar();
  ASSERT_EQ(b.size(), QSize(512, 50));
  EXPECT_EQ(rgb(b, 40, 20), 0x000000u);
  EXPECT_EQ(rgb(b, 32, 3), 0x00FFFFu);   // position marker at $1000
  EXPECT_EQ(rgb(b, 0, 12), 0xFFFF00u);   // preview marker at $0000
  EXPECT_EQ(rgb(b, 64, 30), 0xFFFFFFu);  // a tick
}

TEST_F(NavWindow, AddressTextsThatAreNoNumberReachTheErrorBox) {
  loadAndRun();
  for (const QString& t : {QString(""), QString("$"), QString("$12G4"), QString(300, u'F')}) {
    guarded([&] { RAMJUMPER(1, 0, t); });
  }
  EXPECT_EQ(ui->errors.size(), 4);
  // A long text of leading zeros is still an address.
  RAMJUMPER(1, 0, "$00000000001022");
  expectPlaced(lineOf("$1020"));
}

TEST_F(NavWindow, ResultListEntries) {
  loadAndRun();
  // JUMP JAMs with Target: the jump target's line.
  Form_diss->RadioButton4->setChecked(true);
  choose(Form_diss->ComboBox1, 0);
  ASSERT_GE(Form_diss->ListBox1->count(), 1);
  Form_diss->ListBox1->setCurrentRow(0);
  ASSERT_EQ(Form_diss->ListBox1->currentItem()->text(), "$1000_JMP $1010");
  SHOWADDRESS();
  EXPECT_EQ(NAVIBITMAP, "$1010");
  expectPlaced(lineOf("$1010"));
  // JUMP BADs with Target: the instruction that holds the target.
  choose(Form_diss->ComboBox1, 1);
  Form_diss->ListBox1->setCurrentRow(0);
  ASSERT_EQ(Form_diss->ListBox1->currentItem()->text(), "$1003_JMP $1021");
  SHOWADDRESS();
  EXPECT_EQ(NAVIBITMAP, "$1021");
  expectPlaced(lineOf("$1020"));
  // With Source the entry's own address.
  Form_diss->RadioButton3->setChecked(true);
  SHOWADDRESS();
  EXPECT_EQ(NAVIBITMAP, "$1003");
  expectPlaced(lineOf("$1003"));
}

TEST_F(NavWindow, CiaEntryWithTargetSwitchesToSourceAtOnce) {
  loadAndRun();
  Form_diss->RadioButton4->setChecked(true);
  choose(Form_diss->ComboBox1, 17);
  ASSERT_EQ(Form_diss->ComboBox1->currentText(), "CIA 1");
  {
    // The entry is chosen without the list box's own handler, which would jump at once.
    const QSignalBlocker quiet(Form_diss->ListBox1);
    Form_diss->ListBox1->setCurrentRow(0);
  }
  ASSERT_EQ(Form_diss->ListBox1->currentItem()->text().left(5), "$1006");
  // The switch's change handling runs inside the call, before the routine goes on: the
  // switch's own handler (connected with the window, so before this probe) has made its jump
  // by the time the probe sees the change.
  QStringList seen;
  const auto probe = QObject::connect(Form_diss->RadioButton3, &QRadioButton::toggled, [&](bool on) {
    seen << QString("%1 %2").arg(on).arg(NAVIBITMAP);
  });
  NAVIBITMAP = "$0000";
  SHOWADDRESS();
  QObject::disconnect(probe);
  EXPECT_EQ(seen, QStringList({"1 $1006"}));
  EXPECT_TRUE(Form_diss->RadioButton3->isChecked());
  EXPECT_EQ(NAVIBITMAP, "$1006");
  expectPlaced(lineOf("$1006"));
}

TEST_F(NavWindow, NothingChosenNothingHappens) {
  loadAndRun();
  NAVIBITMAP = "$1234";
  SHOWADDRESS();  // no list chosen
  choose(Form_diss->ComboBox1, 0);
  Form_diss->ListBox1->setCurrentRow(-1);
  SHOWADDRESS();  // no entry selected
  EXPECT_EQ(NAVIBITMAP, "$1234");
}

TEST_F(NavWindow, JumpToSelection) {
  loadAndRun();
  // In the label line L_JMP_($1021)_($1003) BAD the target text stands at column 7.
  const int label = lineOf("L_JMP_($1021)");
  ASSERT_GE(label, 0);
  select(label, 7, 5);
  ASSERT_EQ(view()->selectedText(), "$1021");
  Form_diss->MenuItem2->trigger();
  // The position is the start of the line that holds $1021.
  EXPECT_EQ(NAVIBITMAP, "$1020");
  expectPlaced(lineOf("$1020"));
}

TEST_F(NavWindow, JumpToSelectionRefusesWhatIsNoAddressText) {
  loadAndRun();
  const int label = lineOf("L_JMP_($1021)");
  RAMJUMPER(1, 0, "$1800");
  const int top = view()->topLine();
  const QImage picture = bar();
  struct Pick {
    int column, length;
  };
  // "1021)", "$1021)", "$102", "($102", and nothing selected.
  for (const Pick p : {Pick{8, 5}, Pick{7, 6}, Pick{7, 4}, Pick{6, 5}, Pick{7, 0}}) {
    select(label, p.column, p.length);
    const QString s = view()->selectedText();
    NAVIBITMAP = "$4321";
    Form_diss->MenuItem2->trigger();
    EXPECT_EQ(NAVIBITMAP, "$4321") << s.toStdString();
    EXPECT_EQ(bar(), picture) << s.toStdString();
    EXPECT_EQ(view()->selectedText(), s);
  }
  (void)top;
}

TEST_F(NavWindow, JumpToSelectionNotFoundKeepsTheAddress) {
  loadAndRun();
  // The first line, the joined line of $0000-$0007, holds "$0000" at its start: selected there,
  // no line is found (the first line is never examined) and the position stays at the address.
  select(0, 0, 5);
  ASSERT_EQ(view()->selectedText(), "$0000");
  Form_diss->MenuItem2->trigger();
  EXPECT_EQ(NAVIBITMAP, "$0000");
  EXPECT_EQ(view()->selectedText(), "$0000");
}

TEST_F(NavWindow, BarClickMovesTheListing) {
  loadAndRun();
  QTest::mouseClick(Form_diss->Image1, Qt::LeftButton, {}, QPoint(32, 20));
  EXPECT_EQ(NAVIBITMAP, "$1000");
  expectPlaced(lineOf("$1000"));
  QTest::mouseClick(Form_diss->Image1, Qt::LeftButton, {}, QPoint(511, 3));
  EXPECT_EQ(NAVIBITMAP, "$FF80");
  expectPlaced(lineOf("$FF80"));
  const QImage b = bar();
  EXPECT_EQ(rgb(b, 511, 3), 0x00FFFFu);
  EXPECT_EQ(rgb(b, 511, 6), 0x000000u);
  // The right button is no click on the bar.
  QTest::mouseClick(Form_diss->Image1, Qt::RightButton, {}, QPoint(32, 20));
  EXPECT_EQ(NAVIBITMAP, "$FF80");
}

TEST_F(NavWindow, BarClickErasesTheOldMarker) {
  loadAndRun();
  // The bar as the run drew it, without markers.
  const QImage plain = bar();
  QTest::mouseClick(Form_diss->Image1, Qt::LeftButton, {}, QPoint(32, 20));
  ASSERT_EQ(rgb(bar(), 32, 3), 0x00FFFFu);
  QTest::mouseClick(Form_diss->Image1, Qt::LeftButton, {}, QPoint(50, 20));
  const QImage b = bar();
  ASSERT_EQ(rgb(b, 50, 3), 0x00FFFFu);
  // Where the first triangle stood (columns 27 to 37, rows 1 to 6) the bar shows again; the
  // second one (from column 45) and the preview marker (rows 9 to 14) lie elsewhere.
  for (int x = 26; x <= 38; ++x)
    for (int y = 0; y <= 8; ++y) ASSERT_EQ(rgb(b, x, y), rgb(plain, x, y)) << "column " << x << " row " << y;
  EXPECT_NE(rgb(plain, 32, 3), 0x00FFFFu);
}

TEST_F(NavWindow, BarColumnsAfterTheRun) {
  loadAndRun();
  const QImage b = bar();
  // $1000-$1FFF is code: columns 32 to 63 (the first ones hold an unknown byte).
  EXPECT_EQ(rgb(b, 40, 20), NAVICOLOR3);
  EXPECT_EQ(rgb(b, 10, 20), NAVICOLOR5);  // not loaded
  EXPECT_EQ(rgb(b, 100, 20), NAVICOLOR5);
  // The run draws no markers.
  EXPECT_EQ(rgb(b, 0, 3), NAVICOLOR5);
}

TEST_F(NavWindow, BarOfAFullyLoadedImageDrawsItsLastColumn) {
  // NOPs from $0000 to $FFFF, with unknown bytes in the last block, $FF80-$FFFF.
  QByteArray all(0x10000, char(0xEA));
  for (int a = 0xFF80; a <= 0xFFFF; ++a) all[a] = char(0x02);
  ui->fileAnswers.push_back(dir.write("full.prg", makePrg(0x0000, all)));
  QTest::mouseClick(Form1->ToolButton1, Qt::LeftButton);
  QTest::mouseClick(Form_diss->Button1, Qt::LeftButton);
  QImage b = bar();
  ASSERT_EQ(b.width(), 512);
  // The default exclude list holds the Kernal ROM, $E000-$FFFF, the last column among it.
  EXPECT_EQ(rgb(b, 400, 20), NAVICOLOR3);
  for (int x : {449, 510, 511})
    for (int y : {0, 20, 31}) EXPECT_EQ(rgb(b, x, y), NAVICOLOR4) << x << "," << y;
  // Without an exclude list the last block decodes as unknown bytes.
  IGNORELIST.clear();
  QTest::mouseClick(Form_diss->Button1, Qt::LeftButton);
  b = bar();
  EXPECT_EQ(rgb(b, 0, 20), NAVICOLOR3);
  EXPECT_EQ(rgb(b, 510, 20), NAVICOLOR3);
  for (int y : {0, 20, 31}) EXPECT_EQ(rgb(b, 511, y), NAVICOLOR1) << y;
}

// The arrow geometry against the rows the pane paints: y(n) is the middle of line n's row.
TEST_F(NavWindow, ArrowsLineUpWithTheRowsAtEveryFontSize) {
  loadAndRun();
  Form_diss->resize(798, 800);  // room for twenty rows of the largest font
  QCoreApplication::processEvents();
  for (int size : {6, 9, 14}) {
    Form_diss->SpinEdit1->setValue(size);
    EXPECT_EQ(view()->rowHeight(), charHighFor(size)) << size;
    // JMP $1010 at $1000 and its label line, twelve lines apart, both in view.
    const int from = lineOf("$1000"), to = lineOf("L_JMP_($1010)");
    view()->setTopLine(from - 2);
    GUTTERDRAW();
    ASSERT_LT(to - view()->topLine(), view()->linesShown());
    const int minLine = view()->topLine() + 1;
    const auto y = [&](int line) { return (line + 1 - minLine) * charHighFor(size) + charHighFor(size) / 2; };
    const QRect row = view()->cellRect(from, 0);
    EXPECT_GE(y(from), row.top()) << size;
    EXPECT_LE(y(from), row.bottom()) << size;
    EXPECT_EQ(y(from), row.top() + row.height() / 2) << size;
    // The solid arrow of the first reference in view joins the two rows at x 110.
    const QImage g = gutter();
    EXPECT_EQ(rgb(g, 115, y(from)), LINECOLOR) << size;
    EXPECT_EQ(rgb(g, 110, (y(from) + y(to)) / 2), LINECOLOR) << size;
    EXPECT_EQ(rgb(g, 115, y(to) - 4), LINECOLOR) << size;  // the right glyph's top row
  }
}

TEST_F(NavWindow, ArrowsFollowTheViewsOwnScrolling) {
  loadAndRun();
  RAMJUMPER(1, 0, "$1003");
  const int from = lineOf("$1000");
  const int ch = view()->rowHeight();
  const auto rowY = [&](int line) { return (line - view()->topLine()) * ch + ch / 2; };
  const int y0 = rowY(from);
  EXPECT_EQ(rgb(gutter(), 119, y0), LINECOLOR);
  view()->verticalScrollBar()->setValue(view()->topLine() + 2);
  QCoreApplication::processEvents();
  const int y1 = rowY(from);
  EXPECT_EQ(y1, y0 - 2 * ch);
  const QImage g = gutter();
  EXPECT_EQ(rgb(g, 119, y1), LINECOLOR);
  EXPECT_EQ(rgb(g, 119, y0), GROUNDCOLOR);
}

TEST_F(NavWindow, TargetBelowTheViewAndPenWidth) {
  loadAndRun();
  // JSR $1F00 at $1030: its label line lies far below the view.
  RAMJUMPER(1, 0, "$1030");
  const int from = lineOf("$1030");
  const int ch = view()->rowHeight();
  const int y = (from - view()->topLine()) * ch + ch / 2;
  QImage g = gutter();
  EXPECT_EQ(rgb(g, 15, y), LINECOLOR);
  EXPECT_EQ(rgb(g, 15, y + 1), LINECOLOR);
  const int bottom = view()->viewport()->height() - 25;
  EXPECT_EQ(rgb(g, 11, bottom), LINECOLOR);  // the down glyph's top row starts at x 11
  EXPECT_EQ(rgb(g, 18, bottom), LINECOLOR);
  EXPECT_EQ(rgb(g, 19, bottom), GROUNDCOLOR);
  // Three pixels wide with the line size at 3.
  QTest::keyClick(Form_diss->SpinEdit2, Qt::Key_Up);
  ASSERT_EQ(Form_diss->SpinEdit2->value(), 3);
  GUTTERDRAW();
  g = gutter();
  EXPECT_EQ(rgb(g, 14, y + 1), LINECOLOR);
  EXPECT_EQ(rgb(g, 16, y + 1), LINECOLOR);
  EXPECT_EQ(rgb(g, 13, y + 1), GROUNDCOLOR);
}

TEST_F(NavWindow, DisColorsPaintThePanesAndLeaveTheBar) {
  loadAndRun();
  RAMJUMPER(1, 0, "$1003");
  const QImage picture = bar();
  choose(Form_diss->ComboBox2, 2);  // White on Blue
  const QColor blue(0x00, 0x3D, 0x5E);
  EXPECT_EQ(view()->gutterColor(), blue);
  for (QWidget* w : std::initializer_list<QWidget*>{view(), Form_diss->SynEdit2, Form_diss->ListBox1}) {
    EXPECT_EQ(w->palette().color(QPalette::Base), blue);
    EXPECT_EQ(w->palette().color(QPalette::Text), QColor(Qt::white));
  }
  EXPECT_EQ(GROUNDCOLOR, 0x003D5Eu);
  EXPECT_EQ(LINECOLOR, 0x0085CDu);
  EXPECT_EQ(bar(), picture);
  GUTTERDRAW();
  const QImage g = gutter();
  EXPECT_EQ(rgb(g, 60, 1), 0x003D5Eu);
  // No item chosen: nothing changes.
  Form_diss->ComboBox2->setCurrentIndex(-1);
  Form_diss->ComboBox2Change();
  EXPECT_EQ(GROUNDCOLOR, 0x003D5Eu);
  EXPECT_EQ(view()->gutterColor(), blue);
}

TEST_F(NavWindow, NaviColorsRedrawTheBarAndLeaveThePanes) {
  loadAndRun();
  const QPalette pane = view()->palette();
  const QRgb ground = GROUNDCOLOR, line = LINECOLOR;
  choose(Form_diss->ComboBox3, 3);  // Olive
  EXPECT_EQ(NAVICOLOR1, 0x4F4F2Fu);
  EXPECT_EQ(NAVICOLOR4, 0x494949u);
  const QImage b = bar();
  EXPECT_EQ(rgb(b, 40, 20), 0xCDCD79u);
  EXPECT_EQ(rgb(b, 0, 3), 0x00FFFFu);  // the markers came back at $0000
  EXPECT_EQ(view()->palette(), pane);
  EXPECT_EQ(GROUNDCOLOR, ground);
  EXPECT_EQ(LINECOLOR, line);
  // No item chosen: no colour changes, but the bar and markers are drawn again.
  Form_diss->Image1->setPicture(QImage());
  Form_diss->ComboBox3->setCurrentIndex(-1);
  Form_diss->ComboBox3Change();
  EXPECT_EQ(NAVICOLOR1, 0x4F4F2Fu);
  EXPECT_EQ(bar(), b);
}

TEST_F(NavWindow, EveryThemeRowLandsWhereItBelongs) {
  loadAndRun();
  RAMJUMPER(1, 0, "$1003");
  for (int i = 0; i < kDisThemeCount; ++i) {
    const QImage picture = bar();
    choose(Form_diss->ComboBox2, i);
    const DisTheme* t = disTheme(i);
    const QColor background = QColor::fromRgb(t->background), text = QColor::fromRgb(t->text);
    EXPECT_EQ(view()->gutterColor(), background) << t->name;
    for (QWidget* w : std::initializer_list<QWidget*>{view(), Form_diss->SynEdit2, Form_diss->ListBox1}) {
      EXPECT_EQ(w->palette().color(QPalette::Base), background) << t->name;
      EXPECT_EQ(w->palette().color(QPalette::Text), text) << t->name;
    }
    EXPECT_EQ(GROUNDCOLOR, t->background) << t->name;
    EXPECT_EQ(LINECOLOR, t->line) << t->name;
    EXPECT_EQ(bar(), picture) << t->name;
    // The next arrows take the colours: JMP $1010 at $1000, its label line in view too.
    const int from = lineOf("$1000");
    view()->setTopLine(from - 2);
    GUTTERDRAW();
    const QImage g = gutter();
    const int y = (from - view()->topLine()) * view()->rowHeight() + view()->rowHeight() / 2;
    EXPECT_EQ(rgb(g, 60, 1), t->background) << t->name;
    EXPECT_EQ(rgb(g, 114, y), t->line) << t->name;
  }
  for (int i = 0; i < kNaviThemeCount; ++i) {
    const QPalette pane = view()->palette();
    const QImage arrows = gutter();
    choose(Form_diss->ComboBox3, i);
    const NaviTheme* t = naviTheme(i);
    const QImage b = bar();
    EXPECT_EQ(rgb(b, 40, 20), t->from128) << t->name;  // code
    EXPECT_EQ(rgb(b, 100, 20), 0x000000u) << t->name;  // not loaded
    EXPECT_EQ(rgb(b, 32, 3), 0x00FFFFu) << t->name;    // the position marker at $1003
    EXPECT_EQ(view()->palette(), pane) << t->name;
    EXPECT_EQ(gutter(), arrows) << t->name;
  }
}

TEST_F(NavWindow, BarClicksFarOutsideTheBar) {
  loadAndRun();
  RAMJUMPER(1, 0, "$1800");
  const int top = view()->topLine();
  for (int column : {-1, -5000, 100000}) {
    Form_diss->Image1Click(column);
    EXPECT_EQ(NAVIBITMAP, barClickPosition(column));
    EXPECT_EQ(view()->topLine(), top) << column;  // no line holds such an address
  }
  // Just right of the bar: $10000, found on the line of $FFFF, the address below it.
  Form_diss->Image1Click(512);
  EXPECT_EQ(NAVIBITMAP, "$10000");
  expectPlaced(lineOf("$FFFF"));
  EXPECT_TRUE(ui->errors.isEmpty());
}

TEST_F(NavWindow, NaviColorsBeforeTheFirstRun) {
  IDN = 0;
  choose(Form_diss->ComboBox3, 0);
  const QImage b = bar();
  EXPECT_EQ(rgb(b, 100, 20), 0x000000u);
  EXPECT_EQ(rgb(b, 0, 3), 0x00FFFFu);
  EXPECT_EQ(rgb(b, 0, 12), 0xFFFF00u);
}

TEST_F(NavWindow, FontSizeOfBothSpinEdits) {
  QTest::keyClick(Form_diss->SpinEdit1, Qt::Key_Up);
  EXPECT_EQ(view()->fontSize(), 10);
  EXPECT_EQ(Form_diss->SynEdit2->font().pixelSize(), 13);
  EXPECT_EQ(Form_diss->ListBox1->font().pixelSize(), 13);
  // The line size runs the same handler: the fonts are set again to SpinEdit1's value.
  Form_diss->SynEdit2->setFont(QFont("Liberation Mono", 20));
  QTest::keyClick(Form_diss->SpinEdit2, Qt::Key_Down);
  EXPECT_EQ(Form_diss->SynEdit2->font().pixelSize(), 13);
  EXPECT_EQ(view()->fontSize(), 10);
}

TEST_F(NavWindow, EveryDisColorsThemeKeepsThePanesReadable) {
  loadAndRun();
  RAMJUMPER(1, 0, "$1003");
  choose(Form_diss->ComboBox1, 0);  // a list with entries to read
  ASSERT_GT(Form_diss->ListBox1->count(), 0);
  Form_diss->SynEdit2->setPlainText("Preview:\nLDA $D020\nJMP $1010");
  QCoreApplication::processEvents();
  for (int i = 0; i < kDisThemeCount; ++i) {
    choose(Form_diss->ComboBox2, i);
    QCoreApplication::processEvents();
    expectPanesReadable(*disTheme(i), [](QWidget* w) { return w->grab().toImage(); });
  }
}

TEST_F(NavWindow, JumpsToWideLinesLeaveTheViewAtTheLeftEdge) {
  Form_diss->RadioButton6->setChecked(true);  // Autoadd Comments: the I/O lines grow wide
  loadAndRun();
  QScrollBar* h = view()->horizontalScrollBar();
  ASSERT_GT(h->maximum(), 0);
  const int wide = lineOf("$1020");
  ASSERT_GE(wide, 0);
  ASSERT_GT(view()->cellRect(wide, static_cast<int>(view()->line(wide).size())).right(), view()->viewport()->width());
  struct Jump {
    const char* name;
    std::function<void()> go;
    const char* line;
  };
  const Jump jumps[] = {
      {"address search", [] { RAMJUMPER(1, 0, "$1022"); }, "$1020"},
      {"result list", [this] {
         Form_diss->RadioButton3->setChecked(true);
         choose(Form_diss->ComboBox1, 0);
         QListWidget* list = Form_diss->ListBox1;
         QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
       }, "$1000"},
      {"Jump to RAM", [] { Form_diss->MenuItem5->trigger(); }, "$1000"},
      {"Jump to Selection", [this] {
         const int label = lineOf("L_JMP_($1021)");
         select(label, 7, 5);
         Form_diss->MenuItem2->trigger();
       }, "$1020"},
      {"bookmark", [this] {
         select(lineOf("$1006"), 0, 5);
         Form_diss->MenuItem34->trigger();  // Set, slot 3
         Form_diss->MenuItem23->trigger();  // Jump, slot 3
       }, "$1006"},
      {"bar click", [] { Form_diss->Image1Click(32); }, "$1000"},
  };
  for (const Jump& j : jumps) {
    // The view stands far to the right, as after reading a long comment.
    view()->setCaret(wide, static_cast<int>(view()->line(wide).size()));
    ASSERT_GT(h->value(), 0) << j.name;
    j.go();
    EXPECT_EQ(h->value(), 0) << j.name;
    expectPlaced(lineOf(j.line));
  }
}

}  // namespace
