// The listing's tools in the shown disassembler window: Quicksearch, Copy, bookmarks, the jump
// menus, Disable to Data and the shakers, driven through the listing's selection and the
// menu entries.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "core/base.h"
#include "disassembler/diss.h"
#include "disassembler/diss_exclude.h"
#include "tests/support/fixtures.h"
#include "tests/support/windows.h"
#include "tests/disassembler/listing_window_fixture.h"

using namespace korv;
using namespace korv::test;

namespace {

// A program at $0FFF; the bytes below it and above it are not loaded.
const QByteArray kProgram = bytes({
    0x8D, 0x20, 0xD0,  // $0FFF STA $D020 (covers $1000)
    0xBD, 0x20, 0xD0,  // $1002 LDA $D020,X
    0xA5, 0x20,        // $1005 LDA $20
    0x6C, 0x14, 0x03,  // $1007 JMP ($0314)
    0x8D, 0x14, 0x03,  // $100A STA $0314
    0xD0, 0x05,        // $100D BNE $1014
    0xBD, 0x14, 0x03,  // $100F LDA $0314,X
    0xAD, 0x1F, 0x08,  // $1012 LDA $081F
    0x8D, 0x20, 0x08,  // $1015 STA $0820
    0x60,              // $1018 RTS
});

class DissToolsTest : public ListingWindowTest {
 protected:
  void loadAndRun(int address = 0x0FFF, const QByteArray& data = kProgram) {
    loadPrg(address, data);
    disassemble();
    ASSERT_TRUE(ui->errors.isEmpty());
  }
  // Selects the characters from (line1, col1) to (line2, col2).
  void select(int line1, int col1, int line2, int col2) {
    view()->setCaret(line1, col1);
    view()->setCaret(line2, col2, true);
  }
  // Selects the text at its first place in a line.
  void selectIn(int line, const QString& text) {
    const qsizetype at = view()->line(line).indexOf(text);
    ASSERT_GE(at, 0) << text.toStdString();
    select(line, static_cast<int>(at), line, static_cast<int>(at + text.size()));
    ASSERT_EQ(view()->selectedText(), text);
  }
  QStringList shown() const {
    QStringList out;
    for (int i = 0; i < Form_diss->ListBox1->count(); ++i) out << Form_diss->ListBox1->item(i)->text();
    return out;
  }
  QStringList preview() const { return Form_diss->SynEdit2->lines(); }
  QStringList excludeBox() const {
    QStringList out;
    for (int i = 0; i < Form_diss->ListBox2->count(); ++i) out << Form_diss->ListBox2->item(i)->text();
    return out;
  }
};

}  // namespace

TEST_F(DissToolsTest, RamAddressFillsTheQuicksearchList) {
  loadAndRun();
  selectIn(lineOf("$0FFF"), "$D020");
  Form_diss->MenuItem49->trigger();
  EXPECT_EQ(Form_diss->ComboBox1->currentIndex(), 27);
  EXPECT_EQ(shown(), QStringList({"$0FFF_STA $D020 ", "$1002_LDA $D020,X "}));
  EXPECT_EQ(QUICKSEARCH, shown());
  selectIn(lineOf("$100A"), "$0314");
  Form_diss->MenuItem49->trigger();
  EXPECT_EQ(shown(), QStringList({"$1007_JMP ($0314) ", "$100A_STA $0314 ", "$100F_LDA $0314,X "}));

  // Not an address selection: nothing changes.
  Form_diss->ComboBox1->setCurrentIndex(7);
  UPDATESEARCHLISTDISPLAY();
  for (const QString& refused : {QString("STA"), QString("$0FFF  8D")}) {
    selectIn(lineOf("$0FFF"), refused);
    Form_diss->MenuItem49->trigger();
    EXPECT_EQ(Form_diss->ComboBox1->currentIndex(), 7);
    EXPECT_EQ(QUICKSEARCH.size(), 3);
  }

  // The list stays across a new run until the next Quicksearch.
  Form_diss->ComboBox1->setCurrentIndex(27);
  loadAndRun(0x2000, bytes({0x60}));
  EXPECT_EQ(shown(), QStringList({"$1007_JMP ($0314) ", "$100A_STA $0314 ", "$100F_LDA $0314,X "}));
  // A search that finds nothing still empties the list and shows it.
  selectIn(lineOf("$2000"), "$2000");
  Form_diss->ComboBox1->setCurrentIndex(7);
  Form_diss->MenuItem49->trigger();
  EXPECT_EQ(Form_diss->ComboBox1->currentIndex(), 27);
  EXPECT_TRUE(shown().isEmpty());
}

TEST_F(DissToolsTest, RamRangeSearchesUpToTheLastSelectedLine) {
  loadAndRun();
  QGuiApplication::clipboard()->setText("before");
  const int first = lineOf("$0810"), last = lineOf("$0820");
  ASSERT_GT(first, 0);
  ASSERT_GT(last, first);
  select(first, 0, last, 5);
  const QString selected = view()->selectedText();
  Form_diss->MenuItem50->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), selected);
  EXPECT_EQ(Form_diss->ComboBox1->currentIndex(), 27);
  EXPECT_EQ(shown(), QStringList({"$1012_LDA $081F "}));

  // Selections that give no range leave the list and the selector alone; the clipboard holds
  // the selection all the same.
  Form_diss->ComboBox1->setCurrentIndex(7);
  UPDATESEARCHLISTDISPLAY();
  const int a = lineOf("$1002"), b = lineOf("$1005");
  const int label = lineOf("L_");  // the label of the branch into LDA $081F
  ASSERT_GT(label, 0);
  const struct {
    int line1, col1, line2, col2;
  } refused[] = {
      {first, 0, last, 0},          // ends at the very start of a line
      {first, 0, last, 3},          // ends before the fifth character
      {first, 2, last, 5},          // the first line's text does not begin with an address
      {label, 0, label + 3, 5},     // a label line first
  };
  for (std::size_t i = 0; i < std::size(refused); ++i) {
    const auto& c = refused[i];
    select(c.line1, c.col1, c.line2, c.col2);
    Form_diss->MenuItem50->trigger();
    EXPECT_EQ(Form_diss->ComboBox1->currentIndex(), 7) << i;
    EXPECT_EQ(QGuiApplication::clipboard()->text(), view()->selectedText()) << i;
  }
  // $1002 to $1005: the range $1002-$1004 holds no operand.
  select(a, 0, b, 5);
  Form_diss->MenuItem50->trigger();
  EXPECT_EQ(Form_diss->ComboBox1->currentIndex(), 27);
  EXPECT_TRUE(shown().isEmpty());
  // Two lines whose addresses differ by one: no range.
  Form_diss->ComboBox1->setCurrentIndex(7);
  loadAndRun(0x3000, bytes({0xEA, 0xEA, 0x60}));
  select(lineOf("$3000"), 0, lineOf("$3001"), 5);
  Form_diss->MenuItem50->trigger();
  EXPECT_EQ(Form_diss->ComboBox1->currentIndex(), 7);
  // No selection at all: the clipboard is not touched.
  QGuiApplication::clipboard()->setText("kept");
  view()->clearSelection();
  Form_diss->MenuItem50->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
}

TEST_F(DissToolsTest, CopyPutsTheSelectionOnTheClipboard) {
  loadAndRun();
  QGuiApplication::clipboard()->setText("kept");
  view()->clearSelection();
  Form_diss->MenuItem51->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
  const int l = lineOf("$1002");
  select(l, 0, l + 2, 5);
  Form_diss->MenuItem51->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            view()->lineText(l) + "\n" + view()->lineText(l + 1) + "\n" + view()->lineText(l + 2).left(5));
}

TEST_F(DissToolsTest, SetBookmarkTakesOnlyAnAddressSelection) {
  loadAndRun();
  const auto bookmarks = Form_diss->bookmarkSlots();
  selectIn(lineOf("$1002"), "$1002");
  Form_diss->MenuItem34->trigger();  // slot 3
  EXPECT_EQ(Form_diss->MenuItem34->text(), "$1002");
  EXPECT_EQ(Form_diss->MenuItem23->text(), "$1002");
  for (std::size_t k = 0; k < bookmarks.size(); ++k) {
    if (k == 2) continue;
    EXPECT_EQ(bookmarks[k].jump->text(), "<empty>") << k;
    EXPECT_EQ(bookmarks[k].set->text(), "<empty>") << k;
  }
  // Lower case, a trailing blank, no "$": the slot keeps its address.
  const int l = lineOf("$100A");
  for (const QString& refused : {QString("$0314 "), QString("0314"), QString("STA $0314")}) {
    selectIn(l, refused);
    Form_diss->MenuItem34->trigger();
    EXPECT_EQ(Form_diss->MenuItem34->text(), "$1002");
    EXPECT_EQ(Form_diss->MenuItem23->text(), "$1002");
  }
  // Setting again replaces the address in both captions.
  selectIn(lineOf("$100F"), "$0314");
  Form_diss->MenuItem34->trigger();
  EXPECT_EQ(Form_diss->MenuItem23->text(), "$0314");
  // Each Set entry fills its own slot.
  for (std::size_t k = 0; k < bookmarks.size(); ++k) {
    selectIn(lineOf("$1005"), "$1005");
    bookmarks[k].set->trigger();
    EXPECT_EQ(bookmarks[k].jump->text(), "$1005") << k;
  }
  // Lower case letters are refused too (the listing itself writes upper case only).
  view()->setText("$d020  $1000");
  selectIn(0, "$d020");
  Form_diss->MenuItem34->trigger();
  EXPECT_EQ(Form_diss->MenuItem34->text(), "$1005");
}

TEST_F(DissToolsTest, DisableToDataWithoutAutobusy) {
  loadAndRun();
  Form_diss->RadioButton11->setChecked(true);  // Autobusy No
  const QStringList before = view()->listing()->toStringList();
  const struct {
    QAction* entry;
    const char* address;
    const char* line;
  } cases[] = {
      {Form_diss->MenuItem44, "$1002", "$1002 - $1002   -> 1st Byte"},
      {Form_diss->MenuItem45, "$1005", "$1005 - $1006   -> 1st and 2nd Byte"},
      {Form_diss->MenuItem46, "$1007", "$1007 - $1009   -> 1st to 3rd Byte"},
  };
  QStringList expected = IGNORELIST;
  for (const auto& c : cases) {
    selectIn(lineOf(c.address), c.address);
    c.entry->trigger();
    expected << c.line;
  }
  korv::sortExcludeLines(expected);
  EXPECT_EQ(IGNORELIST, expected);
  EXPECT_EQ(excludeBox(), expected);
  // "selected Range" from the line of $100A down into the line of $100F.
  select(lineOf("$100A"), 0, lineOf("$100F"), 7);
  Form_diss->MenuItem47->trigger();
  EXPECT_TRUE(IGNORELIST.contains("$100A - $100E   -> Range Selection"));
  EXPECT_EQ(excludeBox(), IGNORELIST);
  EXPECT_EQ(view()->listing()->toStringList(), before);

  // Refused selections add nothing.
  const QStringList now = IGNORELIST;
  selectIn(lineOf("$1002"), "$1002  BD");
  for (QAction* a : {Form_diss->MenuItem44, Form_diss->MenuItem45, Form_diss->MenuItem46, Form_diss->MenuItem47})
    a->trigger();
  select(lineOf("$1005"), 0, lineOf("$1007"), 0);
  Form_diss->MenuItem47->trigger();
  EXPECT_EQ(IGNORELIST, now);
}

TEST_F(DissToolsTest, ShakersReplaceThePreview) {
  loadAndRun(0x1000, bytes({0xA9, 0x00, 0x8D, 0x20, 0xD0, 0xA7, 0x12}));
  const QStringList before = view()->listing()->toStringList();
  selectIn(lineOf("$1000"), "$1000");
  Form_diss->MenuItem42->trigger();
  const QStringList code = preview();
  ASSERT_EQ(code.size(), 3 * (3 + 11));
  EXPECT_EQ(code.mid(0, 5), QStringList({QString(29, '-'), "Shaking: Part one of three...", QString(29, '-'),
                                         "$1000  A9 00     LDA #$00", "$1002  8D 20 D0  STA $D020 "}));
  EXPECT_EQ(code[14 + 1], "Shaking: Part two of three...");
  EXPECT_EQ(code[14 + 3], "$1000  A9        .byte $A9");
  EXPECT_EQ(code[28 + 1], "Shaking: Part three of three...");
  EXPECT_EQ(code[28 + 5], "$1002  8D 20 D0  STA $D020 ");
  EXPECT_TRUE(code.contains("$1005  A7        .byte $A7"));
  Form_diss->MenuItem52->trigger();
  const QStringList illegal = preview();
  EXPECT_EQ(illegal[1], "Illegal: Part one of three...");
  EXPECT_TRUE(illegal.contains("$1005  A7 12     LAX $12  ILLEGAL"));
  // The listing, the entries and the exclude list stay as they were.
  EXPECT_EQ(view()->listing()->toStringList(), before);
  // A refused selection leaves the preview.
  selectIn(lineOf("$1000"), "$1000  A9");
  Form_diss->MenuItem42->trigger();
  EXPECT_EQ(preview(), illegal);
}

TEST_F(DissToolsTest, MenusBeforeTheFirstRunChangeNothing) {
  loadPrg(0x0FFF, kProgram);
  const QStringList excludes = IGNORELIST;
  QGuiApplication::clipboard()->setText("kept");
  for (QAction* a : Form_diss->PopupMenu2->findChildren<QAction*>()) a->trigger();
  EXPECT_EQ(view()->listing()->toStringList(), QStringList({"???"}));
  EXPECT_EQ(IGNORELIST, excludes);
  EXPECT_EQ(preview(), QStringList({"Preview:"}));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
  EXPECT_EQ(Form_diss->MenuItem21->text(), "<empty>");
  EXPECT_TRUE(ui->errors.isEmpty());
}

namespace {

// Records the first line the listing shows each time its text area is painted.
class PaintLog : public QObject {
 public:
  explicit PaintLog(ListingView* view) : view_(view) { view->viewport()->installEventFilter(this); }
  ~PaintLog() override { view_->viewport()->removeEventFilter(this); }
  QStringList firstLines;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) firstLines << view_->lineText(0);
    return false;
  }

 private:
  ListingView* view_;
};

}  // namespace

TEST_F(DissToolsTest, DisableToDataWithAutobusyRunsAgainAndReturns) {
  loadAndRun();
  ASSERT_TRUE(Form_diss->RadioButton12->isChecked());
  selectIn(lineOf("$1002"), "$1002");
  {
    PaintLog log(view());
    Form_diss->MenuItem44->trigger();
    // The waiting line was painted before the run's own repaints showed the new listing.
    ASSERT_FALSE(log.firstLines.isEmpty());
    EXPECT_EQ(log.firstLines.first(), "Please stand by...");
    EXPECT_NE(log.firstLines.last(), "Please stand by...") << log.firstLines.join("|").toStdString();
  }
  EXPECT_TRUE(ui->errors.isEmpty());
  EXPECT_TRUE(IGNORELIST.contains("$1002 - $1002   -> 1st Byte"));
  const int l = lineOf("$1002");
  ASSERT_GT(l, 0);
  EXPECT_EQ(view()->lineText(l), "$1002            .byte $BD");
  EXPECT_EQ(view()->caretLine(), l);
  EXPECT_TRUE(view()->hasSelection());
  EXPECT_EQ(NAVIBITMAP, "$1002");

  // "selected Range" returns to the range's first address.
  select(lineOf("$100A"), 0, lineOf("$100F"), 5);
  Form_diss->MenuItem47->trigger();
  EXPECT_TRUE(IGNORELIST.contains("$100A - $100E   -> Range Selection"));
  // The unknown byte at $1009 (the first re-run decoded $1003 to $1008 as two calls) now joins
  // the disabled bytes, so the jump lands on its line.
  const int joined = lineOf("$1009");
  EXPECT_EQ(view()->lineText(joined), "$1009            .byte $03,$8D,$14,$03,$D0,$05");
  EXPECT_EQ(NAVIBITMAP, "$100A");
  EXPECT_EQ(view()->caretLine(), joined);
}

TEST_F(DissToolsTest, FailedRerunKeepsTheWaitingLine) {
  loadAndRun();
  IGNORELIST << "$ZZZZ - $0000   damaged";
  NAVIBITMAP = "$0000";
  selectIn(lineOf("$1002"), "$1002");
  Form_diss->MenuItem45->trigger();
  ASSERT_EQ(ui->errors.size(), 1);
  EXPECT_TRUE(ui->errors[0].startsWith("\"$ZZZZ\" is an invalid integer."));
  EXPECT_EQ(view()->listing()->toStringList(), QStringList({"Please stand by..."}));
  EXPECT_EQ(NAVIBITMAP, "$0000");
  EXPECT_TRUE(IGNORELIST.contains("$1002 - $1003   -> 1st and 2nd Byte"));
}

TEST_F(DissToolsTest, DisableAtTheEndOfMemoryEndsAtFFFF) {
  QByteArray top(16, char(0xEA));
  loadAndRun(0xFFF0, top);
  const struct {
    QAction* entry;
    const char* address;
    const char* line;
  } cases[] = {
      {Form_diss->MenuItem46, "$FFFE", "$FFFE - $FFFF   -> 1st to 3rd Byte"},
      {Form_diss->MenuItem45, "$FFFF", "$FFFF - $FFFF   -> 1st and 2nd Byte"},
      {Form_diss->MenuItem46, "$FFFF", "$FFFF - $FFFF   -> 1st to 3rd Byte"},
  };
  for (const auto& c : cases) {
    selectIn(lineOf(c.address), c.address);
    c.entry->trigger();
    EXPECT_TRUE(IGNORELIST.contains(c.line)) << c.line;
    EXPECT_TRUE(ui->errors.isEmpty());
    // The re-run reads the line: the bytes are data now.
    EXPECT_EQ(view()->lineText(lineOf(c.address)), QString(c.address) + "            .byte $EA");
  }
}
