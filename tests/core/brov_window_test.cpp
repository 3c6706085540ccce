// The BROV tab of the hex window: typing and running a script, the message pane, the grid
// refresh, Load, Save and Clear.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "core/base.h"
#include "core/viewhex.h"
#include "tests/support/fixtures.h"
#include "tests/support/windows.h"

using namespace korv;
using namespace korv::test;

namespace {

// Drives the BROV page of the hex window with simulated keys and clicks, then checks memory
// through memAt, the message pane SynEdit2, the two grids and the error box that ui records. SetUp
// loads a three-byte program at $0801, opens the window on the BROV page and empties the dialog
// records. Each test then types or sets script lines and presses Run (Button4), Update Grids
// (Button3) or Clear (Button5), or presses Load (Button1) or Save (Button2). Those two dialogs are
// answered from ui->fileAnswers in queue order, and an empty queue works as a cancel.
class BrovWindowTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    Form1->show();
    // The queued answer goes to the .PRG load on ToolButton1, so memory holds 1, 2, 3 at
    // $0801-$0803 while $0800 stays unloaded; several tests rely on these bytes.
    ui->fileAnswers.push_back(dir.write("a.prg", makePrg(0x0801, bytes({1, 2, 3}))));
    QTest::mouseClick(Form1->ToolButton1, Qt::LeftButton);
    QTest::mouseClick(Form1->ToolButton4, Qt::LeftButton);
    form_viewhex->PageControl1->setCurrentWidget(form_viewhex->TabSheet4);
    // Dropping the program dialog's records means the counts checked at the end of
    // LoadAndSaveKeepTheLineEnds see only the BROV dialogs.
    ui->fileFilters.clear();
    ui->fileDefaultExts.clear();
  }
  // Types lines at the end of the editor, each on a new line.
  static void typeLines(const QStringList& lines) {
    TextPane* ed = form_viewhex->SynEdit1;
    ed->setFocus();
    ed->moveCursor(QTextCursor::End);
    for (const QString& l : lines) {
      QTest::keyClick(ed, Qt::Key_Return);
      QTest::keyClicks(ed, l);
    }
  }
  static void run() { QTest::mouseClick(form_viewhex->Button4, Qt::LeftButton); }
  TempDir dir;
};

}  // namespace

TEST_F(BrovWindowTest, TabAtStart) {
  Tform_viewhex* w = form_viewhex;
  EXPECT_EQ(w->PageControl1->tabText(3), "BROV");
  EXPECT_EQ(w->SynEdit1->lines(), QStringList({"BROV 0.1"}));
  EXPECT_EQ(w->SynEdit2->lines(), QStringList({"Messages"}));
  EXPECT_TRUE(w->SynEdit1->showsLineNumbers());
  QStringList captions;
  // The list is in left-to-right screen order, not number order; the y check puts all five buttons
  // on one row.
  for (QPushButton* b : {w->Button1, w->Button2, w->Button4, w->Button3, w->Button5}) {
    captions << b->text();
    EXPECT_EQ(b->y(), w->Button1->y());
  }
  EXPECT_EQ(captions, QStringList({"Load", "Save", "Run", "Update Grids", "Clear"}));
  EXPECT_LT(w->Button1->x(), w->Button2->x());
  EXPECT_LT(w->Button2->x(), w->Button4->x());
  EXPECT_LT(w->Button4->x(), w->Button3->x());
  EXPECT_LT(w->Button3->x(), w->Button5->x());
  EXPECT_LT(w->SynEdit1->y(), w->Button1->y());
  EXPECT_GT(w->SynEdit2->y(), w->Button1->y());
}

TEST_F(BrovWindowTest, TypedScriptRunsAndTheGridsShowItOnlyAfterARefresh) {
  typeLines({"FILL $0800 $0801 $AB", "INJECT $0803 $02 $41 $C1"});
  ASSERT_EQ(form_viewhex->SynEdit1->lines(),
            QStringList({"BROV 0.1", "FILL $0800 $0801 $AB", "INJECT $0803 $02 $41 $C1"}));
  const QStringList script = form_viewhex->SynEdit1->lines();
  // FILL includes both ends, so $0800 and $0801 get $AB; INJECT writes two bytes, $41 and $C1, to
  // $0803-$0804, and $0802 keeps the loaded 2.
  run();
  EXPECT_EQ(memAt(0x0800), 0xAB);
  EXPECT_EQ(memAt(0x0801), 0xAB);
  EXPECT_EQ(memAt(0x0802), 2);
  EXPECT_EQ(memAt(0x0803), 0x41);
  EXPECT_EQ(memAt(0x0804), 0xC1);
  EXPECT_EQ(form_viewhex->SynEdit1->lines(), script);  // running leaves the text alone
  EXPECT_EQ(form_viewhex->SynEdit2->lines(), QStringList({"Messages"}));
  // Marks and raw buffer stay as the load left them.
  EXPECT_EQ(MYC64BUFFERTYPE[0x0800 + 1], 0);
  EXPECT_EQ(MYC64BUFFERTYPE[0x0801 + 1], 1);
  EXPECT_EQ(MYC64BUFFER[0x0804 + 1], 0xC1);
  EXPECT_EQ(MYBUFFER[3], 1);

  StringGrid& g16 = *form_viewhex->Grid1;
  StringGrid& g32 = *form_viewhex->Grid2;
  EXPECT_EQ(g16.cell(1, 129), "??");  // $0800
  EXPECT_EQ(g16.cell(2, 129), "01");
  EXPECT_EQ(g32.cell(1, 65), "??");
  QTest::mouseClick(form_viewhex->Button3, Qt::LeftButton);  // Update Grids
  EXPECT_EQ(g16.cell(1, 129), "AB");
  EXPECT_EQ(g16.cell(2, 129), "AB");
  EXPECT_EQ(g16.cell(3, 129), "02");
  EXPECT_EQ(g16.cell(5, 129), "C1");
  // Column 18 holds the text form of the row, here its first five bytes.
  EXPECT_EQ(g16.cell(18, 129).left(5), "++bAA");  // $AB shows as "+"
  EXPECT_EQ(g32.cell(1, 65), "AB");
  EXPECT_EQ(g32.cell(5, 65), "C1");
}

TEST_F(BrovWindowTest, UpdateGridsInTheScriptRefreshesWhereItStands) {
  typeLines({"FILL $C000 $C000 $11", "UPDATE GRIDS", "FILL $C001 $C001 $22"});
  run();
  // $C000 / 16 + 1 = 3073 for Grid1 and $C000 / 32 + 1 = 1537 for Grid2.
  const int row16 = 0xC000 / 16 + 1, row32 = 0xC000 / 32 + 1;
  EXPECT_EQ(form_viewhex->Grid1->cell(1, row16), "11");
  // The refresh ran between the two FILLs, so the second write reaches memory but not the grid.
  EXPECT_EQ(form_viewhex->Grid1->cell(2, row16), "00");  // written after the refresh
  EXPECT_EQ(form_viewhex->Grid2->cell(1, row32), "11");
  // Row 4096, column 16 is $FFFF; the refresh fills every cell, including bytes the load never
  // set.
  EXPECT_EQ(form_viewhex->Grid1->cell(16, 4096), "00");  // no "??" left
  EXPECT_EQ(memAt(0xC001), 0x22);
}

TEST_F(BrovWindowTest, FailedRunsAddOneMessageLineEach) {
  typeLines({"FILL $C000 $C000 $11", "FILL $c001 $c001 $22", "FILL $C002 $C002 $33"});
  run();
  EXPECT_EQ(form_viewhex->SynEdit2->lines(), QStringList({"Messages", "Bad Value Error In Script Line: 3"}));
  EXPECT_EQ(memAt(0xC000), 0x11);
  EXPECT_EQ(memAt(0xC002), 0x00);
  // The new line follows the failing one, so the second run stops at the same line and adds
  // another identical message instead of replacing the first.
  typeLines({"SAVE BINARY $0800 $0900 #a"});
  run();
  EXPECT_EQ(form_viewhex->SynEdit2->lines(), QStringList({"Messages", "Bad Value Error In Script Line: 3",
                                                          "Bad Value Error In Script Line: 3"}));
  form_viewhex->SynEdit1->setLines({"SAVE BINARY $0800 $0900 #a"});
  run();
  EXPECT_EQ(form_viewhex->SynEdit2->lines().last(), "Missing Parameter In Script Line: 1");
  const QStringList before = form_viewhex->SynEdit2->lines();
  // A clean run adds nothing to the pane and leaves the earlier messages in place; script failures
  // go to the pane, never to the ui error or message boxes.
  form_viewhex->SynEdit1->setLines({"BROV 0.1", "FILL $C003 $C003 $44"});
  run();
  EXPECT_EQ(form_viewhex->SynEdit2->lines(), before);
  EXPECT_EQ(memAt(0xC003), 0x44);
  EXPECT_TRUE(ui->errors.isEmpty());
  EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(BrovWindowTest, RefusedRangeIsReportedAndWritesNothing) {
  typeLines({"FILL $FFF0 $FFF0 $11", "MOVE RAM $0801 $0803 $FFFE"});
  run();
  EXPECT_EQ(form_viewhex->SynEdit2->lines().last(), "Bad Value Error In Script Line: 3");
  EXPECT_EQ(memAt(0xFFF0), 0x11);
  EXPECT_EQ(memAt(0xFFFE), 0);
  EXPECT_EQ(memAt(0xFFFF), 0);
  EXPECT_TRUE(ui->errors.isEmpty());
}

TEST_F(BrovWindowTest, SaveFailureReachesTheErrorBoxWithoutAMessageLine) {
  const QString target = dir.path("missing/x.bin");
  // The parent folder does not exist, so creating the file fails. That failure goes to the error
  // box, not the pane, and the FILL before it keeps its effect.
  form_viewhex->SynEdit1->setLines({"FILL $C000 $C000 $11", "SAVE BINARY $0801 $0803 #" + target});
  run();
  ASSERT_EQ(ui->errors.size(), 1);
  EXPECT_TRUE(ui->errors[0].startsWith("Unable to create file \"" + target + "\"."));
  EXPECT_EQ(form_viewhex->SynEdit2->lines(), QStringList({"Messages"}));
  EXPECT_EQ(memAt(0xC000), 0x11);
}

TEST_F(BrovWindowTest, SaveCommandWritesRelativeToTheWorkingDirectory) {
  const QString old = QDir::currentPath();
  // The relative name "#demo.prg" resolves against the process working directory, which is
  // restored right after the run so nothing later depends on it.
  ASSERT_TRUE(QDir::setCurrent(dir.path(".")));
  form_viewhex->SynEdit1->setLines({"SAVE PROGRAM $0801 $0803 $0801 #demo.prg"});
  run();
  QDir::setCurrent(old);
  // The load address $0801 comes first, low byte first, followed by the contents of $0801-$0803.
  EXPECT_EQ(readFile(dir.path("demo.prg")), bytes({0x01, 0x08, 1, 2, 3}));
}

TEST_F(BrovWindowTest, ClearEmptiesOnlyTheEditor) {
  form_viewhex->SynEdit2->addLine("Bad Value Error In Script Line: 1");
  QTest::mouseClick(form_viewhex->Button5, Qt::LeftButton);
  EXPECT_EQ(form_viewhex->SynEdit1->lineCount(), 0);
  EXPECT_EQ(form_viewhex->SynEdit1->toPlainText(), "");
  EXPECT_EQ(form_viewhex->SynEdit2->lineCount(), 2);
  // An empty editor runs without adding a message line.
  run();  // nothing to run
  EXPECT_EQ(form_viewhex->SynEdit2->lineCount(), 2);
}

TEST_F(BrovWindowTest, LoadAndSaveKeepTheLineEnds) {
  struct Case {
    const char* name;
    QByteArray file;
    QStringList lines;
    QByteArray saved;
  };
  // Any CR LF pair in the loaded file makes Save end every line with CR LF; otherwise LF is used,
  // and a lone CR still splits lines. Save adds an end to the last line, and an empty file loads
  // no lines and saves zero bytes.
  const Case cases[] = {
      {"CR LF", "BROV 0.1\r\nFILL $C000 $C001 $AA\r\n", {"BROV 0.1", "FILL $C000 $C001 $AA"},
       "BROV 0.1\r\nFILL $C000 $C001 $AA\r\n"},
      {"LF without a last end", "BROV 0.1\nREM*** x", {"BROV 0.1", "REM*** x"}, "BROV 0.1\nREM*** x\n"},
      {"CR only", "a\rb\r", {"a", "b"}, "a\nb\n"},
      {"one CR LF among others", "a\nb\r\nc\rd", {"a", "b", "c", "d"}, "a\r\nb\r\nc\r\nd\r\n"},
      {"8-bit text and blanks", "x \xE9 \n", {QString::fromLatin1("x \xE9 ")}, "x \xE9 \n"},
      {"empty file", "", {}, ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString in = dir.write(QString("in%1").arg(n), c.file);
    const QString out = dir.path(QString("out%1").arg(n++));
    ui->fileAnswers = {in};
    QTest::mouseClick(form_viewhex->Button1, Qt::LeftButton);
    EXPECT_EQ(form_viewhex->SynEdit1->lineCount(), c.lines.size());
    // The empty case is checked by line count alone.
    if (!c.lines.isEmpty()) {
      EXPECT_EQ(form_viewhex->SynEdit1->lines(), c.lines);
    }
    ui->fileAnswers = {out};
    QTest::mouseClick(form_viewhex->Button2, Qt::LeftButton);
    EXPECT_EQ(readFile(out), c.saved);
    // Save creates the file even when it writes zero bytes.
    EXPECT_TRUE(QFile::exists(out));
  }
  // Both dialogs come without filter or default extension.
  EXPECT_EQ(ui->fileFilters, QStringList(2 * n, QString()));
  EXPECT_EQ(ui->fileDefaultExts, QStringList(2 * n, QString()));
  EXPECT_TRUE(ui->errors.isEmpty());
}

TEST_F(BrovWindowTest, ClearKeepsTheLineEndOfTheLastLoad) {
  // Clear empties the lines but keeps the CR LF choice from this load, so the lines typed
  // afterwards save with CR LF.
  ui->fileAnswers = {dir.write("crlf", "A\r\n")};
  QTest::mouseClick(form_viewhex->Button1, Qt::LeftButton);
  QTest::mouseClick(form_viewhex->Button5, Qt::LeftButton);
  form_viewhex->SynEdit1->setFocus();
  QTest::keyClicks(form_viewhex->SynEdit1, "REM*** typed");
  QTest::keyClick(form_viewhex->SynEdit1, Qt::Key_Return);
  QTest::keyClicks(form_viewhex->SynEdit1, "IFDO");
  ui->fileAnswers = {dir.path("typed")};
  QTest::mouseClick(form_viewhex->Button2, Qt::LeftButton);
  EXPECT_EQ(readFile(dir.path("typed")), QByteArray("REM*** typed\r\nIFDO\r\n"));
}

TEST_F(BrovWindowTest, TypedScriptSavedWithLineFeeds) {
  typeLines({"FILL $C000 $C001 $AA"});
  ui->fileAnswers = {dir.path("s.brov")};
  QTest::mouseClick(form_viewhex->Button2, Qt::LeftButton);
  // No file has been loaded, so Save uses LF.
  EXPECT_EQ(readFile(dir.path("s.brov")), QByteArray("BROV 0.1\nFILL $C000 $C001 $AA\n"));
}

TEST_F(BrovWindowTest, CancelledAndFailedDialogs) {
  const QStringList start = {"BROV 0.1"};
  // With no answer queued the dialog returns nothing: the editor and the disk stay untouched and
  // no error is shown.
  QTest::mouseClick(form_viewhex->Button1, Qt::LeftButton);  // cancelled
  EXPECT_EQ(form_viewhex->SynEdit1->lines(), start);
  QTest::mouseClick(form_viewhex->Button2, Qt::LeftButton);  // cancelled
  EXPECT_TRUE(ui->errors.isEmpty());

  // The folder "nodir" is never created, so Save fails to create the file and Load fails to open
  // it.
  const QString bad = dir.path("nodir/x");
  ui->fileAnswers = {bad};
  QTest::mouseClick(form_viewhex->Button2, Qt::LeftButton);
  ASSERT_EQ(ui->errors.size(), 1);
  EXPECT_TRUE(ui->errors[0].startsWith("Unable to create file \"" + bad + "\"."));
  EXPECT_EQ(form_viewhex->SynEdit1->lines(), start);

  ui->fileAnswers = {bad};
  QTest::mouseClick(form_viewhex->Button1, Qt::LeftButton);
  ASSERT_EQ(ui->errors.size(), 2);
  EXPECT_TRUE(ui->errors[1].startsWith("Unable to open file \"" + bad + "\"."));
  EXPECT_EQ(form_viewhex->SynEdit1->lines(), start);  // the file was read first: nothing lost
}
