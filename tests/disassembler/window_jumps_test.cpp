// The listing's events, the double-click preview, the result-list jumps, the jump menus and
// the bookmark jumps in the shown disassembler window, driven by real key and mouse events
// where their order matters.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QTest>

#include "core/base.h"
#include "disassembler/diss.h"
#include "tests/support/fixtures.h"
#include "tests/support/windows.h"
#include "tests/disassembler/listing_window_fixture.h"

using namespace korv;
using namespace korv::test;

namespace {

// At $0000: two NOPs, the second the target of three jumps (one label block of three lines
// right below the first line), then RTS and its separator.
const QByteArray kTopProgram = bytes({
    0xEA,              // $0000 NOP
    0xEA,              // $0001 NOP
    0x4C, 0x01, 0x00,  // $0002 JMP $0001
    0x4C, 0x01, 0x00,  // $0005 JMP $0001
    0x20, 0x01, 0x00,  // $0008 JSR $0001
    0x60,              // $000B RTS
});

// At $2000: a jump onto a byte that is no opcode (a JAM verdict), a store to the border colour.
const QByteArray kJamProgram = bytes({
    0x4C, 0x08, 0x20,  // $2000 JMP $2008
    0x8D, 0x20, 0xD0,  // $2003 STA $D020
    0x60,              // $2006 RTS
    0xEA,              // $2007 NOP
    0x02,              // $2008 (JAM)
});

class DissJumpsTest : public ListingWindowTest {
 protected:
  void loadAndRun(int address, const QByteArray& data) {
    loadPrg(address, data);
    disassemble();
    ASSERT_TRUE(ui->errors.isEmpty());
  }
  // The program at $0000 would lie in the default list's zero page.
  void clearExcludeList() {
    IGNORELIST.clear();
    Form_diss->refillExcludeBox();
  }
  // The address of the nearest line at or above index `from` down to index 1 that begins
  // with one; empty when there is none.
  QString addressAtOrAbove(int from) const {
    for (int i = std::min(from, view()->lineCount() - 1); i >= 1; --i) {
      const QStringView l = view()->line(i);
      if (l.size() >= 5 && l[0] == u'$') return l.left(5).toString();
    }
    return {};
  }
  // The line whose address is the highest from `address` - 8 to `address`: the line that holds it.
  int lineHolding(int address) const {
    int found = -1, best = -1;
    for (int i = 1; i < view()->lineCount(); ++i) {
      const QStringView l = view()->line(i);
      if (l.size() < 5 || l[0] != u'$') continue;
      bool ok = false;
      const int v = l.mid(1, 4).toInt(&ok, 16);
      if (ok && v <= address && v >= address - 8 && v > best) best = v, found = i;
    }
    return found;
  }
  QPoint cellCentre(int line, int column) const { return view()->cellRect(line, column).center(); }
  void doubleClick(int line, int column) {
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, cellCentre(line, column));
  }
  // Whether the line stands about mid-window, as the jumps leave it.
  bool midWindow(int line) const {
    const int row = line - view()->topLine();
    const int shown = view()->linesShown();
    return row >= shown / 2 - 2 && row <= shown / 2 + 1;
  }
  QStringList preview() const { return Form_diss->SynEdit2->lines(); }
};

}  // namespace

TEST_F(DissJumpsTest, KeysFollowTheViewAsItStoodBeforeTheKey) {
  clearExcludeList();
  loadAndRun(0x0000, kTopProgram);
  ASSERT_TRUE(view()->line(0).startsWith(u"$0000"));
  ASSERT_TRUE(view()->line(1).startsWith(u"//"));
  ASSERT_TRUE(view()->line(4).startsWith(u"L_"));
  ASSERT_TRUE(view()->line(5).startsWith(u"$0001"));
  view()->setFocus();

  // At the top the fifth line shown is a label, and no address line lies between it and the
  // second line: nothing is drawn and the position stays.
  NAVIBITMAP = "$1234";
  const qint64 bar = Form_diss->Image1->picture().cacheKey();
  QTest::keyClick(view(), Qt::Key_PageDown);
  EXPECT_EQ(NAVIBITMAP, "$1234");
  EXPECT_EQ(Form_diss->Image1->picture().cacheKey(), bar);
  ASSERT_GT(view()->topLine(), 0);  // the view's own scrolling went on

  // Further down: the position is the address at or above the fifth line of the view as it
  // stood before the key scrolled it.
  for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Up}) {
    const QString expected = addressAtOrAbove(view()->topLine() + 4);
    const int top = view()->topLine();
    const qint64 before = Form_diss->Image1->picture().cacheKey();
    QTest::keyClick(view(), key);
    EXPECT_EQ(NAVIBITMAP, expected) << key << " from top " << top;
    EXPECT_NE(Form_diss->Image1->picture().cacheKey(), before);  // the bar and its markers anew
  }

  // A separator as the fifth line shown: the address line above it.
  view()->setTopLine(lineOf("$000B") - 3);
  view()->setCaret(view()->topLine() + 1, 0);
  ASSERT_TRUE(view()->line(view()->topLine() + 4).startsWith(u"//"));
  QTest::keyClick(view(), Qt::Key_Down);
  EXPECT_EQ(NAVIBITMAP, "$000B");

  // Other keys leave the position.
  NAVIBITMAP = "$4321";
  for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_A, Qt::Key_Shift})
    QTest::keyClick(view(), key);
  EXPECT_EQ(NAVIBITMAP, "$4321");
}

TEST_F(DissJumpsTest, EveryMouseButtonMovesThePosition) {
  clearExcludeList();
  loadAndRun(0x0000, kTopProgram);
  const int top = lineOf("$000B") - 3;
  for (Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton, Qt::MiddleButton}) {
    view()->setTopLine(top);
    NAVIBITMAP = "$1234";
    QTest::mouseClick(view()->viewport(), button, {}, cellCentre(top + 2, 3));
    EXPECT_EQ(NAVIBITMAP, "$000B") << button;
  }
  // Near the top no address line lies at or above the fifth line shown but the first.
  view()->setTopLine(0);
  NAVIBITMAP = "$1234";
  QTest::mouseClick(view()->viewport(), Qt::RightButton, {}, cellCentre(2, 3));
  EXPECT_EQ(NAVIBITMAP, "$1234");
}

TEST_F(DissJumpsTest, DoubleClickOnAnAddressFillsThePreview) {
  loadAndRun(0x2000, kJamProgram);
  const QString beforePreview = NAVIBITMAPPREVIEW;
  // A mnemonic: nothing happens.
  const int sta = lineOf("$2003");
  view()->setTopLine(sta - 3);
  const int top = view()->topLine();
  doubleClick(sta, 18);
  EXPECT_EQ(view()->selectedText(), "STA");
  EXPECT_EQ(preview(), QStringList({"Preview:"}));
  EXPECT_EQ(NAVIBITMAPPREVIEW, beforePreview);

  // The operand of the store: the joined data line that holds $D020 fills the preview.
  doubleClick(sta, 22);
  ASSERT_EQ(view()->selectedText(), "$D020");
  const int h = lineHolding(0xD020);
  ASSERT_GT(h, 0);
  QStringList p = preview();
  ASSERT_EQ(p.size(), 101);
  EXPECT_EQ(p[0], "Preview:");
  EXPECT_EQ(p[5], view()->lineText(h));
  EXPECT_EQ(p[1], view()->lineText(h - 4));
  EXPECT_EQ(NAVIBITMAPPREVIEW, view()->line(h).left(5).toString());
  // The listing neither moves nor loses its selection.
  EXPECT_EQ(view()->topLine(), top);
  EXPECT_EQ(view()->selectedText(), "$D020");

  // An address near the top: empty lines stand for the indices before the first line.
  view()->setTopLine(0);
  doubleClick(1, 2);
  ASSERT_EQ(view()->selectedText(), "$0008");
  p = preview();
  EXPECT_EQ(p.mid(1, 4), QStringList({"", "", "", view()->lineText(0)}));
  EXPECT_EQ(p[5], view()->lineText(1));
  EXPECT_EQ(NAVIBITMAPPREVIEW, "$0008");

  // An address that only the first line holds: nothing changes.
  doubleClick(0, 2);
  ASSERT_EQ(view()->selectedText(), "$0000");
  EXPECT_EQ(preview(), p);
  EXPECT_EQ(NAVIBITMAPPREVIEW, "$0008");
}

TEST_F(DissJumpsTest, ResultListEntriesAndTheSwitch) {
  loadAndRun(0x2000, kJamProgram);
  TForm_diss* f = Form_diss;
  // "JUMP JAMs" with Target: the line of the jump's target.
  QTest::mouseClick(f->RadioButton4, Qt::LeftButton);
  ASSERT_TRUE(f->RadioButton4->isChecked());
  f->ComboBox1->setCurrentIndex(0);
  UPDATESEARCHLISTDISPLAY();
  ASSERT_EQ(f->ListBox1->count(), 1);
  QListWidget* list = f->ListBox1;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  EXPECT_EQ(NAVIBITMAP, "$2008");
  EXPECT_EQ(view()->caretLine(), lineOf("$2008"));
  // Switching to Source jumps to the entry's own address.
  QTest::mouseClick(f->RadioButton3, Qt::LeftButton);
  EXPECT_EQ(NAVIBITMAP, "$2000");
  EXPECT_EQ(view()->caretLine(), lineOf("$2000"));
  QTest::mouseClick(f->RadioButton4, Qt::LeftButton);
  EXPECT_EQ(NAVIBITMAP, "$2008");

  // A list after the first separator with Target checked: the switch goes back to Source,
  // whose own change handling makes the jump inside the choice's.
  f->ComboBox1->setCurrentIndex(19);  // Graphics
  UPDATESEARCHLISTDISPLAY();
  ASSERT_GE(list->count(), 1);
  ASSERT_TRUE(list->item(0)->text().startsWith("$2003_"));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  EXPECT_TRUE(f->RadioButton3->isChecked());
  EXPECT_EQ(NAVIBITMAP, "$2003");
  EXPECT_EQ(view()->caretLine(), lineOf("$2003"));
  EXPECT_TRUE(midWindow(lineOf("$2003")));

  // The switch with no entry selected: only the redraw.
  UPDATESEARCHLISTDISPLAY();
  ASSERT_EQ(list->currentRow(), -1);
  NAVIBITMAP = "$1234";
  const int caret = view()->caretLine();
  QTest::mouseClick(f->RadioButton4, Qt::LeftButton);
  QTest::mouseClick(f->RadioButton3, Qt::LeftButton);
  EXPECT_EQ(NAVIBITMAP, "$1234");
  EXPECT_EQ(view()->caretLine(), caret);
}

TEST_F(DissJumpsTest, JumpToRam) {
  // A program at $0801: $0000-$07FF not loaded, joined eight to a line.
  loadAndRun(0x0801, bytes({0xA9, 0x00, 0x60}));
  Form_diss->MenuItem4->trigger();  // RAM $0000
  EXPECT_EQ(view()->caretLine(), 1);
  EXPECT_TRUE(view()->line(1).startsWith(u"$0008"));
  EXPECT_TRUE(view()->hasSelection());
  EXPECT_EQ(NAVIBITMAP, "$0008");

  // An instruction at $0FFF covers $1000; "RAM $E000" lies inside joined data.
  loadAndRun(0x0FFF, bytes({0x8D, 0x20, 0xD0, 0x60}));
  Form_diss->MenuItem5->trigger();  // RAM $1000
  EXPECT_EQ(view()->caretLine(), lineOf("$0FFF"));
  EXPECT_TRUE(midWindow(lineOf("$0FFF")));
  EXPECT_EQ(NAVIBITMAP, "$1000");
  Form_diss->MenuItem18->trigger();  // RAM $E000
  const QStringView at = view()->line(view()->caretLine());
  const int lineAddress = at.mid(1, 4).toInt(nullptr, 16);
  EXPECT_LE(lineAddress, 0xE000);
  EXPECT_GE(lineAddress, 0xE000 - 7);
  EXPECT_EQ(NAVIBITMAP, "$E000");
  // Every entry passes its own address.
  const auto entries = Form_diss->ramJumpEntries();
  for (std::size_t i = 1; i < entries.size(); ++i) {
    entries[i]->trigger();
    EXPECT_EQ(NAVIBITMAP, QString("$") + QString::number(i, 16).toUpper() + "000");
  }
}

TEST_F(DissJumpsTest, BookmarksJumpToTheirAddress) {
  loadAndRun(0x0FFF, bytes({0x8D, 0x20, 0xD0, 0xBD, 0x20, 0xD0, 0x60}));
  const auto bookmarks = Form_diss->bookmarkSlots();
  // An empty slot does nothing at all.
  NAVIBITMAP = "$1234";
  const int caret = view()->caretLine();
  Form_diss->MenuItem23->trigger();
  EXPECT_EQ(NAVIBITMAP, "$1234");
  EXPECT_EQ(view()->caretLine(), caret);

  const int l = lineOf("$1002");
  view()->setCaret(l, 0);
  view()->setCaret(l, 5, true);
  Form_diss->MenuItem34->trigger();  // Set, slot 3
  view()->moveCaretToLine(0);
  Form_diss->MenuItem23->trigger();  // Jump, slot 3
  EXPECT_EQ(view()->caretLine(), l);
  EXPECT_TRUE(midWindow(l));
  EXPECT_EQ(NAVIBITMAP, "$1002");

  // A caption changed to anything else names no address: nothing happens.
  for (const QString& caption : {QString("$FFFFFF"), QString("$1"), QString("1002"), QString(""), QString("$ZZZZ")}) {
    bookmarks[4].jump->setText(caption);
    bookmarks[4].jump->trigger();
    EXPECT_EQ(NAVIBITMAP, "$1002");
    EXPECT_EQ(view()->caretLine(), l);
  }
  EXPECT_TRUE(ui->errors.isEmpty());
}
