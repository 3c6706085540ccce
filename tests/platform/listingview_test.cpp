// The listing view: caret moves, selection, words, copying, scrolling, rows and the gutter hook,
// on a small listing in a view ten rows high.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include "platform/listingview.h"
#include "platform/textlines.h"

using namespace korv;

namespace {

QStringList smallListing() {
  QStringList l = {
      "$1000  A2 00     LDX #$00",       // 0
      "//------------------------------",  // 1
      "L_JMP_($0801)_($0810) OK",        // 2
      "$1002  6C 01 08  JMP ($0801)",    // 3
      "$1005  BD 01 08  LDA $0801,X ",   // 4
      "",                                // 5
  };
  for (int i = 6; i < 30; ++i) l << QString("$10%1  EA        NOP ").arg(i + 2, 2, 10, QChar('0'));
  return l;
}

class ListingViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The gutter hook test expects a gutter rectangle exactly this wide.
    view.setGutterWidth(124);
    view.setListing(std::make_shared<const TextLines>(TextLines::fromLines(smallListing())));
    view.resize(700, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Exactly ten whole rows.
    view.resize(700, 10 * view.rowHeight() + (view.height() - view.viewport()->height()));
    // The resize has to reach the viewport before linesShown is read.
    QApplication::processEvents();
    ASSERT_EQ(view.linesShown(), 10);
    view.setFocus();
  }
  // Clicks aim at the middle of a character cell so that they cannot fall into a neighbouring
  // column.
  QPoint cellCentre(int line, int column) const { return view.cellRect(line, column).center(); }
  ListingView view;
};

// One key press for the key tables; the modifiers default to none.
struct Key {
  int key;
  Qt::KeyboardModifiers mods = Qt::NoModifier;
};

}  // namespace

TEST(TextLines, SplitAndIndex) {
  const TextLines t = TextLines::fromText(u"ab\r\n\ncde\n");
  ASSERT_EQ(t.count(), 4);
  EXPECT_EQ(t.toStringList(), QStringList({"ab", "", "cde", ""}));
  EXPECT_EQ(t.text(), "ab\n\ncde\n");
  EXPECT_EQ(t.lineStart(2), 4);
  EXPECT_EQ(t.maxLength(), 3);
  EXPECT_EQ(t.line(-1), QStringView());
  EXPECT_EQ(t.line(4), QStringView());
  EXPECT_TRUE(TextLines::fromText(u"").isEmpty());
  EXPECT_EQ(TextLines::fromLines(smallListing()).toStringList(), smallListing());
  EXPECT_EQ(TextLines::fromText(TextLines::fromLines(smallListing()).text()), TextLines::fromLines(smallListing()));
}

TEST(TextLines, OnlyACrBeforeAnLfEndsALine) {
  struct Case {
    const char16_t* text;
    QStringList lines;
  };
  const Case cases[] = {
      {u"ab\r", {"ab\r"}},              // a last line ending in CR keeps it
      {u"ab\r\ncd\r", {"ab", "cd\r"}},  // the CR of the pair goes, the lone one at the end stays
      {u"ab\rcd", {"ab\rcd"}},          // a lone CR inside a line splits nothing
      {u"ab\r\r\n", {"ab\r", ""}},      // only the CR right before the LF goes
      {u"\r", {"\r"}},
  };
  for (const Case& c : cases) {
    const TextLines t = TextLines::fromText(c.text);
    EXPECT_EQ(t.toStringList(), c.lines) << QString::fromUtf16(c.text).toStdString();
    EXPECT_EQ(t.text(), c.lines.join(u'\n')) << QString::fromUtf16(c.text).toStdString();
  }
}

// a and b each see only the lines added after the copy to themselves. A string taken from text()
// keeps its content when lines are added later. A 300-character line goes beyond reserve(64, 4)
// and is still stored whole.
TEST(TextLines, CopiesAndFurtherLinesStayApart) {
  TextLines a;
  a.reserve(64, 4);
  a.addLine(u"ab");
  TextLines b = a;  // a copy taken while a is still being built
  b.addLine(u"cd");
  a.addLine(u"xy");
  EXPECT_EQ(a.toStringList(), QStringList({"ab", "xy"}));
  EXPECT_EQ(b.toStringList(), QStringList({"ab", "cd"}));
  const QString kept = a.text();
  a.addLine(u"more");  // building on after the text was read
  EXPECT_EQ(kept, "ab\nxy");
  EXPECT_EQ(a.text(), "ab\nxy\nmore");
  TextLines c = std::move(a);
  c.addLine(QString(300, 'z'));  // beyond the reserved room
  EXPECT_EQ(c.count(), 4);
  EXPECT_EQ(c.lineLength(3), 300);
  EXPECT_EQ(c.maxLength(), 300);
  EXPECT_EQ(c.line(2), u"more");
  EXPECT_EQ(b.text(), "ab\ncd");
}

TEST_F(ListingViewTest, KeysMoveTheCaretAndScrollJustEnough) {
  struct Case {
    int line, column;  // caret before the keys
    std::vector<Key> keys;
    int caretLine, caretColumn, top;
    const char* selected;
  };
  const Qt::KeyboardModifiers shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
  const Case cases[] = {
      {0, 0, {{Qt::Key_Down}}, 1, 0, 0, ""},
      {0, 0, {{Qt::Key_Up}}, 0, 0, 0, ""},
      {0, 25, {{Qt::Key_Down}}, 1, 25, 0, ""},
      {4, 20, {{Qt::Key_Down}}, 5, 0, 0, ""},                   // the empty line clamps the column
      {4, 20, {{Qt::Key_Down}, {Qt::Key_Down}}, 6, 20, 0, ""},  // and the next line gets it back
      {0, 0, std::vector<Key>(12, {Qt::Key_Down}), 12, 0, 3, ""},
      {0, 0, {{Qt::Key_PageDown}}, 5, 0, 5, ""},  // half a window
      {0, 0, std::vector<Key>(7, {Qt::Key_PageDown}), 29, 0, 20, ""},
      {29, 0, {{Qt::Key_PageUp}}, 24, 0, 15, ""},
      {3, 0, std::vector<Key>(7, {Qt::Key_PageUp}), 0, 0, 0, ""},
      {3, 5, {{Qt::Key_Home}}, 3, 0, 0, ""},
      {3, 5, {{Qt::Key_End}}, 3, 28, 0, ""},
      {3, 5, {{Qt::Key_End, ctrl}}, 29, 21, 20, ""},
      {29, 5, {{Qt::Key_Home, ctrl}}, 0, 0, 0, ""},
      {1, 0, {{Qt::Key_Left}}, 0, 25, 0, ""},
      {0, 25, {{Qt::Key_Right}}, 1, 0, 0, ""},
      {0, 0, {{Qt::Key_Left}}, 0, 0, 0, ""},
      {29, 21, {{Qt::Key_Right}}, 29, 21, 20, ""},
      {0, 0, std::vector<Key>(5, {Qt::Key_Right, shift}), 0, 5, 0, "$1000"},
      {0, 3, {{Qt::Key_Down, shift}}, 1, 3, 0, "00  A2 00     LDX #$00\n//-"},
      {3, 0, {{Qt::Key_End, shift}}, 3, 28, 0, "$1002  6C 01 08  JMP ($0801)"},
      {3, 28, {{Qt::Key_Left, shift}, {Qt::Key_Left, shift}}, 3, 26, 0, "1)"},
      {4, 0, {{Qt::Key_PageDown, shift}}, 9, 0, 5, nullptr},  // caret and view move together
      {2, 2, {{Qt::Key_Home, shift | ctrl}}, 0, 0, 0, "$1000  A2 00     LDX #$00\n//------------------------------\nL_"},
      {2, 2, {{Qt::Key_Right, shift}, {Qt::Key_Right}}, 2, 4, 0, ""},  // a plain move ends the selection
  };
  for (const Case& c : cases) {
    view.moveCaretToLine(0);
    view.setCaret(c.line, c.column);
    std::string trace = std::to_string(c.line) + ":" + std::to_string(c.column);
    for (const Key& k : c.keys) {
      QTest::keyClick(&view, static_cast<Qt::Key>(k.key), k.mods);
      trace += " " + std::to_string(k.key);
    }
    // The starting position and the key codes are printed with any failure.
    SCOPED_TRACE(trace);
    EXPECT_EQ(view.caretLine(), c.caretLine);
    EXPECT_EQ(view.caretColumn(), c.caretColumn);
    EXPECT_EQ(view.topLine(), c.top);
    if (c.selected) {
      EXPECT_EQ(view.selectedText(), QString(c.selected));
    }
    // After any key sequence the caret row must be one of the ten visible rows.
    EXPECT_GE(view.caretLine(), view.topLine());
    EXPECT_LT(view.caretLine(), view.topLine() + view.linesShown());
  }
  // Shift+Page Down from line 4 selects down to line 9's start.
  view.setCaret(4, 0);
  QTest::keyClick(&view, Qt::Key_PageDown, Qt::ShiftModifier);
  EXPECT_EQ(view.selectedText().count(u'\n'), 5);
}

TEST_F(ListingViewTest, MovesAndQueriesOfTheNavigation) {
  struct Case {
    int line;
    bool wholeLine;
    int top;
  };
  // Each move starts where the one before left the view.
  const Case cases[] = {{15, false, 6}, {8, false, 6}, {3, true, 3}, {29, true, 20}, {25, false, 20},
                        {0, false, 0},  {40, false, 20}, {-3, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    if (c.wholeLine)
      view.selectLine(c.line);
    else
      view.moveCaretToLine(c.line);
    const int line = std::clamp(c.line, 0, 29);
    EXPECT_EQ(view.caretLine(), line);
    EXPECT_EQ(view.topLine(), c.top);
    EXPECT_EQ(view.linesShown(), 10);
    // selectLine selects exactly the line's text, while moveCaretToLine leaves nothing selected;
    // both leave the anchor at column 0.
    EXPECT_EQ(view.selectedText(), c.wholeLine ? view.lineText(line) : QString());
    EXPECT_EQ(view.anchorColumn(), 0);
  }
  view.setTopLine(12);
  EXPECT_EQ(view.topLine(), 12);
  view.setTopLine(100);
  // The top is clamped to the line count less the rows shown: 30 - 10 = 20.
  EXPECT_EQ(view.topLine(), 20);
}

TEST_F(ListingViewTest, SelectingAWideLineKeepsTheViewAtTheLeftEdge) {
  QStringList l = smallListing();
  const QString wide = "$1040  8D 20 D0  STA $D020 " + QString(200, u'x');
  l[20] = wide;
  view.setListing(std::make_shared<const TextLines>(TextLines::fromLines(l)));
  QScrollBar* h = view.horizontalScrollBar();
  ASSERT_GT(h->maximum(), 0);
  // The caret at the line's end scrolls the view sideways, as the keys do...
  view.setCaret(20, static_cast<int>(wide.size()));
  ASSERT_GT(h->value(), 0);
  // ...but selecting the whole line shows where it begins, from wherever the view stood.
  for (int line : {20, 3, 20}) {
    // The horizontal bar is pushed to its far right before every call, so a value of 0 afterwards
    // shows that selectLine itself scrolled back.
    h->setValue(h->maximum());
    view.selectLine(line);
    EXPECT_EQ(h->value(), 0) << line;
    EXPECT_EQ(view.selectedText(), l[line]);
    EXPECT_EQ(view.caretColumn(), l[line].size());
    EXPECT_GE(line, view.topLine());
    EXPECT_LT(line, view.topLine() + view.linesShown());
  }
}

TEST_F(ListingViewTest, DoubleClickSelectsAWord) {
  struct Case {
    int line, column;
    const char* word;
  };
  const Case cases[] = {
      {3, 23, "$0801"}, {3, 22, "$0801"}, {3, 26, "$0801"}, {3, 21, ""},   {4, 24, "$0801"}, {4, 27, "X"},
      {2, 2, "L_JMP_"}, {2, 23, "OK"},    {2, 10, "$0801"},  {0, 0, "$1000"}, {0, 22, "#$00"}, {0, 5, ""},
      {1, 10, ""},      {0, 40, "#$00"}, {3, 40, ""}, {5, 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.line) + ":" + std::to_string(c.column));
    int doubles = 0;
    QString seen;
    // The handler records the selection at the moment the signal fires, which shows that the word
    // is selected before doubleClicked is emitted.
    auto conn = QObject::connect(&view, &ListingView::doubleClicked, [&] {
      ++doubles;
      seen = view.selectedText();
    });
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, cellCentre(c.line, c.column));
    QObject::disconnect(conn);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(seen, QString(c.word));  // selected before the double click is reported
    EXPECT_EQ(view.selectedText(), QString(c.word));
    EXPECT_EQ(view.caretLine(), c.line);
  }
}

TEST_F(ListingViewTest, ClickPlacesTheCaretDragSelects) {
  // A point one pixel in and two down from a cell's top left corner counts as that cell.
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.cellRect(2, 3).topLeft() + QPoint(1, 2));
  EXPECT_EQ(view.caretLine(), 2);
  EXPECT_EQ(view.caretColumn(), 3);
  EXPECT_FALSE(view.hasSelection());
  // Drag from line 3 column 17 to line 4 column 3.
  QTest::mousePress(view.viewport(), Qt::LeftButton, {}, view.cellRect(3, 17).topLeft() + QPoint(1, 2));
  // The move carries Qt::LeftButton among its buttons, so the view handles it as a drag, not a
  // hover.
  QMouseEvent move(QEvent::MouseMove, QPointF(view.cellRect(4, 3).topLeft() + QPoint(1, 2)),
                   view.viewport()->mapToGlobal(QPointF(view.cellRect(4, 3).topLeft())), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view.viewport(), &move);
  QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, view.cellRect(4, 3).topLeft() + QPoint(1, 2));
  EXPECT_EQ(view.selectedText(), "JMP ($0801)\n$10");
  // Shift+click extends from the anchor.
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, view.cellRect(3, 21).topLeft() + QPoint(1, 2));
  EXPECT_EQ(view.selectedText(), "JMP ");
  // Ctrl+A selects everything.
  QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(view.selectedText(), smallListing().join('\n'));
}

TEST_F(ListingViewTest, CopyPutsTheSelectionOnTheClipboard) {
  QClipboard* clip = QApplication::clipboard();
  clip->setText("kept");
  QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);  // nothing selected
  EXPECT_EQ(clip->text(), "kept");
  view.selectLine(3);
  QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clip->text(), "$1002  6C 01 08  JMP ($0801)");
  view.setCaret(0, 17);
  view.setCaret(2, 5, true);
  view.copySelection();
  EXPECT_EQ(clip->text(), "LDX #$00\n//------------------------------\nL_JMP");
}

// Each entry logs the top line and the caret line when the signal fires. keyDown and mouseDown
// fire before the view acts: Page Down logs 0,0 on the way down and 5,5 on the way up. clicked
// fires after the caret has moved, so it logs caret 7. The right button gives a press but no
// click, and the caret stays at 7.
TEST_F(ListingViewTest, EventsAreSeenBeforeAndAfterTheViewActs) {
  std::vector<std::string> log;
  auto at = [&](const char* what) { log.push_back(std::string(what) + std::to_string(view.topLine()) + "," +
                                                  std::to_string(view.caretLine())); };
  QObject::connect(&view, &ListingView::keyDown, [&](QKeyEvent*) { at("down "); });
  QObject::connect(&view, &ListingView::keyUp, [&](QKeyEvent*) { at("up "); });
  QObject::connect(&view, &ListingView::mouseDown, [&](QMouseEvent*) { at("press "); });
  QObject::connect(&view, &ListingView::clicked, [&] { at("click "); });
  QTest::keyClick(&view, Qt::Key_PageDown);
  QTest::keyClick(&view, Qt::Key_F5);  // a key the view does not use is still reported
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cellCentre(7, 0));
  QTest::mouseClick(view.viewport(), Qt::RightButton, {}, cellCentre(9, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"down 0,0", "up 5,5", "down 5,5", "up 5,5", "press 5,5", "click 5,7",
                                           "press 5,7"}));
}

TEST_F(ListingViewTest, RowHeightFollowsTheFontSize) {
  const int rows[] = {11, 12, 15, 16, 17, 18, 19, 20, 22};
  // The row height for each font size from 6 to 14 comes from the rows table; size 20 maps to 20.
  for (int size = 6; size <= 14; ++size) EXPECT_EQ(ListingView::rowHeightFor(size), rows[size - 6]) << size;
  EXPECT_EQ(ListingView::rowHeightFor(20), 20);
  struct Case {
    int size, row, pixels;
  };
  const int height = view.viewport()->height();  // 160
  for (const Case& c : {Case{6, 11, 8}, Case{9, 16, 12}, Case{14, 22, 19}}) {
    view.setFontSize(c.size);
    EXPECT_EQ(view.rowHeight(), c.row);
    EXPECT_EQ(view.font().pixelSize(), c.pixels);
    EXPECT_EQ(view.linesShown(), height / c.row);
    view.moveCaretToLine(29);
    EXPECT_EQ(view.topLine(), 30 - height / c.row);
    view.moveCaretToLine(0);
  }
}

TEST_F(ListingViewTest, GutterHookPaintsOverTheGutter) {
  QRect seenRect;
  int seenFirst = -1, seenRow = -1;
  view.setGutterColor(Qt::white);
  // The hook receives the gutter rectangle, the first visible line and the row height, and it
  // paints over the gutter colour.
  view.setGutterPainter([&](QPainter& p, const QRect& gutter, int first, int row) {
    seenRect = gutter;
    seenFirst = first;
    seenRow = row;
    // With a row height of 16 the band covers y from 32 to 47 and x from 0 to 119, which is what
    // the pixel checks below probe.
    p.fillRect(QRect(0, 2 * row, 120, row), Qt::red);  // the third row
  });
  view.setTopLine(7);
  const QImage shot = view.viewport()->grab().toImage();
  EXPECT_EQ(seenRect, QRect(0, 0, 124, view.viewport()->height()));
  EXPECT_EQ(seenFirst, 7);
  EXPECT_EQ(seenRow, 16);
  EXPECT_EQ(shot.pixel(10, 2 * 16 + 3) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(shot.pixel(10, 3), 0xFFFFFFFFu);   // the rest of the gutter keeps its colour
  EXPECT_EQ(shot.pixel(122, 40), 0xFFFFFFFFu);  // beside the painted marks area
  // Themes: gutter, background and text colours.
  view.setGutterPainter(nullptr);
  view.setGutterColor(QColor(0x003D5E));
  view.setColours(QColor(0x003D5E), Qt::white);
  const QImage themed = view.viewport()->grab().toImage();
  EXPECT_EQ(themed.pixel(10, 3) & 0xFFFFFF, 0x003D5Eu);
  EXPECT_EQ(themed.pixel(themed.width() - 3, themed.height() - 3) & 0xFFFFFF, 0x003D5Eu);
  bool white = false;
  // At least one pixel in the first text row to the right of the gutter must take the white text
  // colour.
  for (int x = 124; x < 300 && !white; ++x)
    for (int y = 0; y < 16 && !white; ++y) white = (themed.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
  EXPECT_TRUE(white);
}

// While the view is disabled, neither Ctrl+A nor a double click selects anything.
TEST_F(ListingViewTest, OwnTextAndDisabledState) {
  view.setText("???");
  view.setEnabled(false);
  EXPECT_EQ(view.lines().toStringList(), QStringList({"???"}));
  QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, cellCentre(0, 1));
  EXPECT_FALSE(view.hasSelection());
  view.setEnabled(true);
  view.setCaret(0, 2);
  // setText replaces the listing and puts the caret column and the top back to 0.
  view.setText("Please stand by...");
  EXPECT_EQ(view.lineCount(), 1);
  EXPECT_EQ(view.lineText(0), "Please stand by...");
  EXPECT_EQ(view.caretColumn(), 0);
  EXPECT_EQ(view.topLine(), 0);
}

TEST_F(ListingViewTest, CaretIsOnePixelAtTheLeftOfItsCellWhileFocused) {
  view.setColours(Qt::white, Qt::black);
  view.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  view.setFocus();
  ASSERT_TRUE(view.hasFocus());
  // After the text of two lines: nothing but the caret stands there.
  for (const QPoint at : {QPoint(0, 5), QPoint(21, 7)}) {
    view.setCaret(at.y(), at.x());
    const QRect cell = view.cellRect(at.y(), at.x());
    const QImage shot = view.viewport()->grab().toImage();
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
      EXPECT_EQ(shot.pixel(cell.left(), y) & 0xFFFFFF, 0x000000u) << at.y() << " " << y;
      EXPECT_EQ(shot.pixel(cell.left() + 1, y) & 0xFFFFFF, 0xFFFFFFu) << at.y() << " " << y;
      EXPECT_EQ(shot.pixel(cell.left() - 1, y) & 0xFFFFFF, 0xFFFFFFu) << at.y() << " " << y;
    }
  }
  // Without focus the caret is not drawn.
  view.clearFocus();
  const QRect cell = view.cellRect(7, 21);
  EXPECT_EQ(view.viewport()->grab().toImage().pixel(cell.left(), cell.top()) & 0xFFFFFF, 0xFFFFFFu);
}
