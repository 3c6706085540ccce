// The little ripper driven through the main window: field checks, the two file formats, the
// dialog, the log and the caret.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <optional>

#include "core/base.h"
#include "core/brov.h"
#include "core/ripfile.h"
#include "core/unit1.h"
#include "core/viewhex.h"
#include "tests/support/fixtures.h"
#include "tests/support/windows.h"

using namespace korv;
using namespace korv::test;

namespace {

// The fixture writes known bytes at $0801-$0803 and $FFFE-$FFFF. The ripper reads them from the
// image, not from the grids.
class RipperTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    Form1->show();
    memAt(0x0801) = 0x11;
    memAt(0x0802) = 0x22;
    memAt(0x0803) = 0x33;
    memAt(0xFFFE) = 0xAB;
    memAt(0xFFFF) = 0xCD;
  }
  // Fills the fields, picks the mode and presses "Export" with one file answer queued.
  void exportWith(const QString& start, const QString& end, bool prg, const QString& save, const QString& file) {
    Form1->MaskEdit1->setText(start);
    Form1->MaskEdit2->setText(end);
    // The mode is picked by a click, so the save field gets enabled or disabled as it would for a
    // user. The save text is set after the mode.
    QTest::mouseClick(prg ? Form1->RadioButton1 : Form1->RadioButton2, Qt::LeftButton);
    Form1->MaskEdit3->setText(save);
    // A refused export never opens the dialog, so this answer stays queued; ExportCases therefore
    // clears the queue before each case.
    ui->fileAnswers.push_back(file);
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
  }
  TempDir dir;
};

// The log's first line at start, which the ripper only appends after.
const QString kStartLine = "awaiting file input...";

}  // namespace

TEST_F(RipperTest, ControlsAtStartAndModeSwitch) {
  EXPECT_EQ(Form1->MaskEdit1->text(), "0000");
  EXPECT_EQ(Form1->MaskEdit2->text(), "0000");
  EXPECT_EQ(Form1->MaskEdit3->text(), "0000");
  EXPECT_EQ(Form1->MaskEdit1->editMask(), "$aaaa;0;_");
  EXPECT_TRUE(Form1->RadioButton2->isChecked());
  EXPECT_EQ(Form1->RadioButton2->text(), "BIN");
  EXPECT_EQ(Form1->RadioButton1->text(), "PRG");
  EXPECT_EQ(Form1->Button1->text(), "Export");
  // The save address is only used in PRG mode, so its field starts disabled while BIN is selected.
  EXPECT_FALSE(Form1->MaskEdit3->isEnabled());
  QTest::mouseClick(Form1->RadioButton1, Qt::LeftButton);
  EXPECT_TRUE(Form1->RadioButton1->isChecked());
  EXPECT_TRUE(Form1->MaskEdit3->isEnabled());
  QTest::mouseClick(Form1->RadioButton2, Qt::LeftButton);
  EXPECT_FALSE(Form1->MaskEdit3->isEnabled());
}

TEST_F(RipperTest, TabOrderOfTheGroupBox) {
  // The box's controls in the window's focus chain: PRG (never reached by Tab), BIN, start,
  // end, Export, save address.
  QList<QWidget*> chain;
  // The loop walks the window's whole focus chain and keeps only the group box's children, so the
  // list follows chain order.
  for (QWidget* w = Form1->nextInFocusChain(); w != Form1; w = w->nextInFocusChain())
    if (w->parentWidget() == Form1->GroupBox1) chain << w;
  const QList<QWidget*> expected = {Form1->RadioButton1, Form1->RadioButton2, Form1->MaskEdit1,
                                    Form1->MaskEdit2,    Form1->Button1,      Form1->MaskEdit3};
  EXPECT_EQ(chain, expected);
  EXPECT_FALSE(Form1->RadioButton1->focusPolicy() & Qt::TabFocus);

  // The Tab key walks it, passing over PRG and the save address while that is disabled.
  QTest::mouseClick(Form1->RadioButton1, Qt::LeftButton);  // PRG: save address enabled
  // Key presses move focus only in the active window, so the test waits for activation before
  // pressing Tab.
  Form1->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  Form1->RadioButton2->setFocus();
  QList<QWidget*> walked{QApplication::focusWidget()};
  // Four Tabs from BIN reach the save address only because PRG was clicked above and enabled it.
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    walked << QApplication::focusWidget();
  }
  EXPECT_EQ(walked, QList<QWidget*>({Form1->RadioButton2, Form1->MaskEdit1, Form1->MaskEdit2, Form1->Button1,
                                     Form1->MaskEdit3}));
}

TEST_F(RipperTest, ExportCases) {
  struct Case {
    const char* name;
    QString start, end;
    bool prg;
    QString save;
    std::optional<QString> message;  // refused with this text, no dialog
    QByteArray file;                 // written otherwise
    QString modeLine;
  };
  const QString badMem = "Please enter a valid memory address.";
  const QString badRange = "Check save range.";
  const QString badSave = "Please enter a valid save address.";
  // Ranges are inclusive, so $0801-$0803 gives three bytes. A PRG file begins with the save
  // address, low byte first ($C000 gives 00 C0). An empty file value means the whole 65536-byte
  // image, checked by its size and one byte. Both addresses are checked first, then the range (the
  // end must be above the start), and the save address only in PRG mode.
  const Case cases[] = {
      {"start equal to end", "0801", "0801", false, "0000", badRange, {}, {}},
      {"end below start", "0803", "0801", false, "0000", badRange, {}, {}},
      {"BIN $0801-$0803", "0801", "0803", false, "0000", {}, bytes({0x11, 0x22, 0x33}), "Mode: Binary"},
      {"PRG $0801-$0803 to $C000", "0801", "0803", true, "C000", {}, bytes({0x00, 0xC0, 0x11, 0x22, 0x33}),
       "Mode: Progam - Saveaddress: $C000"},
      {"PRG save address bytes", "0801", "0802", true, "12AB", {}, bytes({0xAB, 0x12, 0x11, 0x22}),
       "Mode: Progam - Saveaddress: $12AB"},
      {"last two bytes", "FFFE", "FFFF", false, "0000", {}, bytes({0xAB, 0xCD}), "Mode: Binary"},
      {"whole image", "0000", "FFFF", false, "0000", {}, {}, "Mode: Binary"},
      {"start blank inside", "08 1", "0803", false, "0000", badMem, {}, {}},
      {"start blank at end", "080", "0803", false, "0000", badMem, {}, {}},
      {"start empty", "", "0803", false, "0000", badMem, {}, {}},
      {"start with G", "G801", "0803", false, "0000", badMem, {}, {}},
      {"end blank inside", "0801", "0 03", false, "0000", badMem, {}, {}},
      {"end blank at end", "0801", "080", false, "0000", badMem, {}, {}},
      {"end empty", "0801", "", false, "0000", badMem, {}, {}},
      {"end with G", "0801", "080G", false, "0000", badMem, {}, {}},
      {"both fields bad: one message", "G801", "G803", false, "0000", badMem, {}, {}},
      {"range checked before save address", "0803", "0801", true, "G000", badRange, {}, {}},
      {"save blank inside", "0801", "0803", true, "C 00", badSave, {}, {}},
      {"save blank at end", "0801", "0803", true, "C00", badSave, {}, {}},
      {"save empty", "0801", "0803", true, "", badSave, {}, {}},
      {"save with G", "0801", "0803", true, "G000", badSave, {}, {}},
      {"save address unchecked in BIN mode", "0801", "0803", false, "G0 ", {}, bytes({0x11, 0x22, 0x33}),
       "Mode: Binary"},
  };
  // n gives each case its own output file, so a refused case can be checked by the file not
  // existing.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui->messages.clear();
    ui->fileFilters.clear();
    ui->fileAnswers.clear();
    const QStringList logBefore = Form1->logLines();
    const QString path = dir.path(QString("out%1").arg(n++));
    exportWith(c.start, c.end, c.prg, c.save, path);
    if (c.message) {
      EXPECT_EQ(ui->messages, QStringList({*c.message}));
      EXPECT_TRUE(ui->fileFilters.isEmpty());
      // A refused export opens no dialog, writes no file and adds no log lines.
      EXPECT_FALSE(QFile::exists(path));
      EXPECT_EQ(Form1->logLines(), logBefore);
      continue;
    }
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_EQ(ui->fileFilters, QStringList({c.prg ? "Program Files|*.prg" : "Binary Files|*.bin"}));
    const QByteArray written = readFile(path);
    if (c.file.isEmpty()) {
      EXPECT_EQ(written.size(), 65536);
      EXPECT_EQ(static_cast<uint8_t>(written.at(0x0802)), 0x22);
    } else {
      EXPECT_EQ(written, c.file);
    }
    // A successful export appends four lines: the heading, the range as typed, the mode line and
    // the path the dialog returned.
    EXPECT_EQ(Form1->logLines(), logBefore + QStringList({"Saving Data to File: ",
                                                           "RAM-Range: $" + c.start + "-$" + c.end, c.modeLine, path}));
    // After appending, the caret sits on the last log line.
    EXPECT_EQ(Form1->SynMemo1->caretLine(), Form1->SynMemo1->lineCount() - 1);
  }
  EXPECT_EQ(Form1->logLines().first(), kStartLine);  // the log is never emptied
}

TEST_F(RipperTest, TypedFieldsAndNameUsedAsReturned) {
  // Selecting all and then moving the cursor to 0 makes the typed characters overwrite the mask
  // from its first position.
  for (korv::MaskEdit* m : {Form1->MaskEdit1, Form1->MaskEdit2}) {
    m->selectAll();
    m->setCursorPosition(0);
  }
  Form1->MaskEdit1->setFocus();
  QTest::keyClicks(Form1->MaskEdit1, "0801");
  QTest::keyClicks(Form1->MaskEdit2, "0803");
  ASSERT_EQ(Form1->MaskEdit1->text(), "0801");
  ASSERT_EQ(Form1->MaskEdit2->text(), "0803");
  const QString path = dir.path("noext");
  ui->fileAnswers.push_back(path);
  QTest::mouseClick(Form1->Button1, Qt::LeftButton);
  EXPECT_EQ(readFile(path), bytes({0x11, 0x22, 0x33}));
  // The returned name is used as it is: no ".bin" is added, and the dialog gets an empty default
  // extension.
  EXPECT_FALSE(QFile::exists(path + ".bin"));
  EXPECT_EQ(ui->fileDefaultExts, QStringList({QString()}));
}

TEST_F(RipperTest, CancelledDialogWritesAndLogsNothing) {
  Form1->MaskEdit2->setText("0803");
  // With no answer queued the dialog counts as cancelled, but it was still opened once, as the
  // single recorded filter shows.
  QTest::mouseClick(Form1->Button1, Qt::LeftButton);  // no answer queued: cancelled
  EXPECT_EQ(ui->fileFilters.size(), 1);
  EXPECT_EQ(Form1->logLines(), QStringList({kStartLine}));
  EXPECT_TRUE(ui->errors.isEmpty());
}

TEST_F(RipperTest, FileThatCannotBeCreatedReachesTheErrorBoxWithoutLogLines) {
  const QString path = dir.path("missing/dir/x.bin");
  exportWith("0801", "0803", false, "0000", path);
  ASSERT_EQ(ui->errors.size(), 1);
  // The create failure reaches the error box, and the log is unchanged because the log lines are
  // only added after a successful write.
  EXPECT_TRUE(ui->errors[0].startsWith("Unable to create file \"" + path + "\"."));
  EXPECT_EQ(Form1->logLines(), QStringList({kStartLine}));
}

TEST_F(RipperTest, SavesTheImageAsTheScriptLeftIt) {
  // The grids still show the old bytes; the ripper reads the image.
  form_viewhex->SynEdit1->setLines({"BROV 0.1", "FILL $0801 $0802 $5A", "INJECT $0803 $01 $EE"});
  // Button4 runs the script on the memory image without refreshing the grids.
  QTest::mouseClick(form_viewhex->Button4, Qt::LeftButton);
  const QString path = dir.path("changed.prg");
  exportWith("0800", "0803", true, "0800", path);
  // $0800-$0803 gives four bytes after the 00 08 header: $0800 is still 00, FILL gives 5A 5A, and
  // INJECT puts EE at $0803.
  EXPECT_EQ(readFile(path), bytes({0x00, 0x08, 0x00, 0x5A, 0x5A, 0xEE}));
  EXPECT_EQ(Form1->logLines().at(3), "Mode: Progam - Saveaddress: $0800");
}

TEST(RipperFile, BuiltWithoutWidgets) {
  memAt(0x1000) = 7;
  memAt(0x1001) = 8;
  // BUILD_RIP_FILE reads only the image and the given range, with both ends included.
  EXPECT_EQ(BUILD_RIP_FILE({0x1000, 0x1001}, false, 0), bytes({7, 8}));
  EXPECT_EQ(BUILD_RIP_FILE({0x1000, 0x1001}, true, 0xC000), bytes({0x00, 0xC0, 7, 8}));
  // A reversed range gives no data bytes, but PRG mode still writes the two save-address bytes.
  EXPECT_EQ(BUILD_RIP_FILE({0x1001, 0x1000}, false, 0), QByteArray());
  EXPECT_EQ(BUILD_RIP_FILE({0x1001, 0x1000}, true, 0x0801), bytes({0x01, 0x08}));
  // An end of $10000 lies past the image and throws IndexError instead of being clamped.
  EXPECT_THROW(BUILD_RIP_FILE({0xFFFF, 0x10000}, false, 0), korv::IndexError);
  // RIP_LOG_LINES builds the same four log lines from plain values, with no widgets involved.
  EXPECT_EQ(RIP_LOG_LINES({0x0801, 0x0803}, true, 0xC000, "f.prg"),
            QStringList({"Saving Data to File: ", "RAM-Range: $0801-$0803", "Mode: Progam - Saveaddress: $C000",
                         "f.prg"}));
}
