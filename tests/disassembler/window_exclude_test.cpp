/*
 * Tests the exclude-memory list of the shown disassembler window: adding a line from the start,
 * end and comment fields, the sort that follows, deleting the selected entry, Reset, and loading
 * and saving `.exl` files. Load and save queue the file name in `ui->fileAnswers` before the
 * click, so the dialog returns it. Every check compares the global `IGNORELIST` with the list box
 * rows and expects no row selected afterwards. `splitExcludeText` and `joinExcludeText` are
 * checked directly for line ends, and `FileSizeLimit` makes a save fail part way through.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "disassembler/diss.h"
#include "disassembler/diss_exclude.h"
#include "tests/support/fixtures.h"
#include "tests/support/windows.h"

using namespace korv;
using namespace korv::test;

namespace {

// The six lines the list holds after creation and after Reset, each "$start - $end", three spaces,
// then the comment.
const QStringList kDefaults = {"$0000 - $00FF   Zeropage",  "$0100 - $03FF   extended Zeropage",
                               "$0400 - $07FF   Screen",    "$A000 - $BFFF   Basic-ROM",
                               "$D000 - $DFFF   CIA, VIC, SID", "$E000 - $FFFF   Kernal-ROM"};

class ExcludeListTest : public WindowsTest {
 protected:
  // Shows the form before each test so the clicks and selections below act on a shown window.
  void SetUp() override {
    WindowsTest::SetUp();
    Form_diss->show();
  }
  QStringList boxLines() const {
    QStringList out;
    for (int i = 0; i < Form_diss->ListBox2->count(); ++i) out << Form_diss->ListBox2->item(i)->text();
    return out;
  }
  // The global list, the box and the empty selection must all agree, so each change is seen to
  // refill the box without leaving a row selected.
  void expectShown(const QStringList& lines) {
    EXPECT_EQ(IGNORELIST, lines);
    EXPECT_EQ(boxLines(), lines);
    EXPECT_TRUE(Form_diss->ListBox2->selectedItems().isEmpty());
  }
  // The fields are taken as typed, so the new line is "$" + start + " - $" + end + three spaces +
  // comment, as the cases below show.
  void add(const QString& start, const QString& end, const QString& comment) {
    Form_diss->MaskEdit1->setText(start);
    Form_diss->MaskEdit2->setText(end);
    Form_diss->Edit1->setText(comment);
    QTest::mouseClick(Form_diss->Button3, Qt::LeftButton);
  }
  void select(int row) { Form_diss->ListBox2->item(row)->setSelected(true); }
  void deleteEntry() { Form_diss->MenuItem1->trigger(); }
  // The answer must be queued before the click, because the click opens the dialog that takes it.
  void load(const QString& file) {
    ui->fileAnswers.push_back(file);
    QTest::mouseClick(Form_diss->Button5, Qt::LeftButton);
  }
  void save(const QString& file) {
    ui->fileAnswers.push_back(file);
    QTest::mouseClick(Form_diss->Button6, Qt::LeftButton);
  }
  TempDir dir;
};

}  // namespace

TEST_F(ExcludeListTest, StartsWithTheSixDefaults) { expectShown(kDefaults); }

TEST_F(ExcludeListTest, AddBuildsTheLineAndSortsTheWholeList) {
  struct Case {
    QString start, end, comment, line;
    int row;
  };
  // Row is where the new line lands among the defaults after sorting. "$C000 - $BFFF" and "$C0 -
  // $0000" both land at row 4, after "$A000" and before "$D000", because start and end are neither
  // checked against each other nor padded.
  const Case cases[] = {
      {"0000", "0000", "Little Comment", "$0000 - $0000   Little Comment", 0},
      {"C000", "BFFF", "backwards", "$C000 - $BFFF   backwards", 4},
      {"C000", "CFFF", "", "$C000 - $CFFF   ", 4},
      {"C0", "0000", "half", "$C0 - $0000   half", 4},
  };
  for (const Case& c : cases) {
    // Each case starts again from the six defaults, so only one added line differs.
    IGNORELISTRESET();
    add(c.start, c.end, c.comment);
    QStringList expected = kDefaults;
    expected.insert(c.row, c.line);
    expectShown(expected);
  }
}

TEST_F(ExcludeListTest, SortIgnoresCaseAndKeepsDuplicates) {
  // The preset lines are unsorted, so the first Add is seen to sort the whole list. "abc", "ABD"
  // and "Zed" order as if case were ignored, and the second "b" line stays as a duplicate.
  IGNORELIST = {"$2000 - $2FFF   b", "$1000 - $1FFF   Zed", "$1000 - $1FFF   abc"};
  add("1000", "1FFF", "ABD");
  add("2000", "2FFF", "b");
  expectShown({"$1000 - $1FFF   abc", "$1000 - $1FFF   ABD", "$1000 - $1FFF   Zed", "$2000 - $2FFF   b",
               "$2000 - $2FFF   b"});

  QStringList lowerFirst = {"$10AB - $10AB   x", "$10aa - $10aa   x"};
  sortExcludeLines(lowerFirst);
  EXPECT_EQ(lowerFirst, QStringList({"$10aa - $10aa   x", "$10AB - $10AB   x"}));
}

TEST_F(ExcludeListTest, DeleteNeedsASelectionAndResetRestores) {
  // With no row selected, Delete changes nothing.
  deleteEntry();
  expectShown(kDefaults);
  select(2);
  deleteEntry();
  QStringList expected = kDefaults;
  expected.removeAt(2);
  expectShown(expected);
  // Five deletes of row 0 empty the five remaining lines, and one more delete on the empty list
  // does nothing.
  for (int i = 0; i < 5; ++i) {
    select(0);
    deleteEntry();
  }
  expectShown({});
  deleteEntry();
  expectShown({});
  QTest::mouseClick(Form_diss->Button4, Qt::LeftButton);
  expectShown(kDefaults);
  // Delete does not sort what Load brought in.
  IGNORELIST = {"$9000 - $9FFF   b", "$8000 - $8FFF   a", "$7000 - $7FFF   c"};
  // `refillExcludeBox` copies the list into the box unsorted, so deleting row 0 leaves "$8000"
  // before "$7000".
  Form_diss->refillExcludeBox();
  select(0);
  deleteEntry();
  expectShown({"$8000 - $8FFF   a", "$7000 - $7FFF   c"});
}

TEST_F(ExcludeListTest, SaveWritesCrLfAfterEveryLineAndLoadReadsItBack) {
  add("C000", "CFFF", "");
  const QString file = dir.path("list.exl");
  save(file);
  EXPECT_EQ(ui->fileFilters, QStringList({"Exclude List|*.exl"}));
  EXPECT_EQ(ui->fileDefaultExts, QStringList({".exl"}));
  QByteArray expected;
  for (const QString& l : IGNORELIST) expected += l.toUtf8() + "\r\n";
  EXPECT_EQ(readFile(file), expected);
  const QStringList saved = IGNORELIST;

  // Reset first, so that Load is seen to bring the saved lines back rather than leave them in
  // place.
  QTest::mouseClick(Form_diss->Button4, Qt::LeftButton);
  load(file);
  expectShown(saved);
  EXPECT_EQ(ui->fileFilters.last(), "Exclude List|*.exl");
  EXPECT_EQ(ui->fileDefaultExts.last(), ".exl");
  EXPECT_TRUE(ui->errors.isEmpty());
}

TEST_F(ExcludeListTest, LoadTakesEveryLineEndAndKeepsTheFileOrder) {
  struct Case {
    QByteArray content;
    QStringList lines;
  };
  // CR LF, LF and a lone CR each end one line. A final line end adds no empty line, an empty file
  // gives an empty list, and the bytes are read as UTF-8.
  const Case cases[] = {
      {"$9000 - $9FFF   b\n$1000 - $1FFF   a\n", {"$9000 - $9FFF   b", "$1000 - $1FFF   a"}},
      {"$9000 - $9FFF   b\r$1000 - $1FFF   a", {"$9000 - $9FFF   b", "$1000 - $1FFF   a"}},
      {"one\r\n\r\ntwo\n\nthree", {"one", "", "two", "", "three"}},
      {"a\r\n\r\n", {"a", ""}},
      {"\n", {""}},
      {"", {}},
      {"$C000 - $C0FF   K\xC3\xA4se\r\n", {QString::fromUtf8("$C000 - $C0FF   K\xC3\xA4se")}},
  };
  for (const Case& c : cases) {
    load(dir.write("in.exl", c.content));
    expectShown(c.lines);
  }
  // A file with LF ends is saved back with CR LF.
  load(dir.write("lf.exl", "x\ny\n"));
  save(dir.path("out.exl"));
  EXPECT_EQ(readFile(dir.path("out.exl")), QByteArray("x\r\ny\r\n"));
  // An empty list saves an empty file.
  load(dir.write("empty.exl", ""));
  save(dir.path("empty2.exl"));
  EXPECT_TRUE(QFile::exists(dir.path("empty2.exl")));
  EXPECT_EQ(readFile(dir.path("empty2.exl")), QByteArray());
}

// No answer is queued, so both dialogs come back empty. The two new filter entries show that both
// dialogs were still opened.
TEST_F(ExcludeListTest, CancelledDialogsChangeNothing) {
  QTest::mouseClick(Form_diss->Button5, Qt::LeftButton);
  QTest::mouseClick(Form_diss->Button6, Qt::LeftButton);
  expectShown(kDefaults);
  EXPECT_EQ(ui->fileFilters.size(), 2);
  EXPECT_TRUE(ui->errors.isEmpty());
}

TEST_F(ExcludeListTest, FileErrorsReachTheErrorBoxAndKeepTheList) {
  const QString missing = dir.path("missing.exl");
  load(missing);
  ASSERT_EQ(ui->errors.size(), 1);
  // The box text comes from `errorBoxText`, and it begins with the message followed by a full stop
  // and a line break.
  EXPECT_EQ(ui->errors[0], errorBoxText("Unable to open file \"" + missing + "\""));
  EXPECT_TRUE(ui->errors[0].startsWith("Unable to open file \"" + missing + "\".\n"));
  expectShown(kDefaults);

  const QString noFolder = dir.path("no/such/folder/list.exl");
  save(noFolder);
  ASSERT_EQ(ui->errors.size(), 2);
  EXPECT_EQ(ui->errors[1], errorBoxText("Unable to create file \"" + noFolder + "\""));
  expectShown(kDefaults);
}

TEST(ExcludeText, SplitAndJoin) {
  EXPECT_EQ(splitExcludeText("a\r\nb\nc\rd"), QStringList({"a", "b", "c", "d"}));
  EXPECT_EQ(splitExcludeText("\r\n\r\n"), QStringList({"", ""}));
  // LF then CR gives two empty lines, so a CR after an LF is not taken as one pair.
  EXPECT_EQ(splitExcludeText("\n\r"), QStringList({"", ""}));
  // CR LF follows every line, the last one included, which is why `split(join(x))` gives `x` back.
  EXPECT_EQ(joinExcludeText({"a", "", "b"}), QByteArray("a\r\n\r\nb\r\n"));
  EXPECT_EQ(joinExcludeText({}), QByteArray());
  EXPECT_EQ(splitExcludeText(joinExcludeText(defaultExcludeLines())), defaultExcludeLines());
}

TEST_F(ExcludeListTest, SaveFailingHalfWayKeepsTheEarlierFile) {
  const QByteArray old("$C000 - $C0FF   kept\r\n");
  const QString target = dir.write("old.exl", old);
  {
    // The limit holds only inside this block. The six default lines need more than 64 bytes, so
    // the write fails part way through.
    const FileSizeLimit limit(64);  // the six default lines need more
    save(target);
  }
  ASSERT_EQ(ui->errors.size(), 1);
  EXPECT_EQ(ui->errors[0], errorBoxText("Unable to create file \"" + target + "\""));
  // The old file keeps its bytes and no other file is left in the folder.
  EXPECT_EQ(readFile(target), old);
  EXPECT_EQ(dir.entries(), QStringList({"old.exl"}));
  expectShown(kDefaults);
}
