// Saves that fail half-way keep the file they were to replace; a script Load that cannot read
// its file keeps the typed script; a snapshot that ends early shows zeros, not old bytes.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "core/base.h"
#include "core/unit1.h"
#include "core/viewhex.h"
#include "tests/support/fixtures.h"
#include "tests/support/windows.h"

using namespace korv;
using namespace korv::test;

namespace {

// Checks that failing saves, loads and snapshot reads leave existing files, memory, the log and
// the script as they were. ripAll, runScript and loadVsf drive the ripper, a script Run and a VICE
// snapshot load, each answered from the file paths queued in ui, and dir holds every file. The
// save cases share one loop: each writes old.bin, runs the save under a 4096-byte size limit, then
// compares the old contents, the folder listing and the log. The snapshot tests cut a built file
// at chosen distances after the "C64MEM" name and read the count of missing bytes from the fifth
// log line.
class FileFaults : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    Form1->show();
  }
  // The full range $0000-$FFFF is 65536 bytes, far over the 4096-byte limit. RadioButton1 picks
  // PRG and RadioButton2 picks BIN, and Button1 starts the rip, which takes the next queued file
  // answer.
  static void ripAll(bool prg) {
    Form1->MaskEdit1->setText("0000");
    Form1->MaskEdit2->setText("FFFF");
    QTest::mouseClick(prg ? Form1->RadioButton1 : Form1->RadioButton2, Qt::LeftButton);
    Form1->MaskEdit3->setText("0801");
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
  }
  static void runScript(const QString& line) {
    form_viewhex->SynEdit1->setLines({line});
    QTest::mouseClick(form_viewhex->Button4, Qt::LeftButton);
  }
  // Queues the written file for the VICE load on ToolButton2.
  void loadVsf(const QByteArray& content) {
    ui->fileAnswers.push_back(dir.write("t.vsf", content));
    QTest::mouseClick(Form1->ToolButton2, Qt::LeftButton);
  }
  TempDir dir;
};

// Pairs a name, used in failure output, with the action that starts a save to the given path.
struct Save {
  const char* name;
  // Starts the save; the file name is the target's.
  std::function<void(const QString&)> start;
};

}  // namespace

TEST_F(FileFaults, SaveFailingHalfWayKeepsTheEarlierFile) {
  const Save saves[] = {
      {"ripper BIN",
       [this](const QString& f) {
         ui->fileAnswers = {f};
         ripAll(false);
       }},
      {"ripper PRG",
       [this](const QString& f) {
         ui->fileAnswers = {f};
         ripAll(true);
       }},
      {"script Save",
       [this](const QString& f) {
         // 1000 lines of 20 characters plus their line ends come to about 21000 bytes, so the
         // write stops partway.
         form_viewhex->SynEdit1->setLines(QStringList(1000, "FILL $C000 $C001 $AA"));
         ui->fileAnswers = {f};
         QTest::mouseClick(form_viewhex->Button2, Qt::LeftButton);
       }},
      {"SAVE BINARY", [](const QString& f) { runScript("SAVE BINARY $0000 $FFFF #" + f); }},
      {"SAVE PROGRAM", [](const QString& f) { runScript("SAVE PROGRAM $0000 $FFFF $0801 #" + f); }},
  };
  const QByteArray old(1000, 'o');
  for (const Save& s : saves) {
    // Rewritten on every pass so each case starts from the same 1000-byte file.
    const QString target = dir.write("old.bin", old);
    const QStringList logBefore = Form1->logLines();
    ui->errors.clear();
    {
      // Scoped so the limit is lifted before the checks read any files.
      const FileSizeLimit limit(4096);
      s.start(target);
    }
    ASSERT_EQ(ui->errors.size(), 1) << s.name;
    EXPECT_EQ(ui->errors[0], errorBoxText("Unable to create file \"" + target + "\"")) << s.name;
    EXPECT_EQ(readFile(target), old) << s.name;
    // Only old.bin remains, so no partial or side file is left behind.
    EXPECT_EQ(dir.entries(), QStringList({"old.bin"})) << s.name;
    // A failed save adds no log line.
    EXPECT_EQ(Form1->logLines(), logBefore) << s.name;
  }
}

TEST_F(FileFaults, RipperOnAFullDeviceIsReported) {
  // Every write to /dev/full fails for lack of space, and the ripper reports this as a failed
  // create.
  ui->fileAnswers = {"/dev/full"};
  ripAll(false);
  ASSERT_EQ(ui->errors.size(), 1);
  EXPECT_EQ(ui->errors[0], errorBoxText("Unable to create file \"/dev/full\""));
}

TEST_F(FileFaults, ScriptLoadThatCannotReadKeepsTheTypedScript) {
  const QStringList typed = {"BROV 0.1", "FILL $C000 $C0FF $EA"};
  form_viewhex->SynEdit1->setLines(typed);
  const QString missing = dir.path("gone.brov");
  ui->fileAnswers = {missing};
  QTest::mouseClick(form_viewhex->Button1, Qt::LeftButton);
  ASSERT_EQ(ui->errors.size(), 1);
  EXPECT_EQ(ui->errors[0], errorBoxText("Unable to open file \"" + missing + "\""));
  // The failed open leaves the typed lines in the editor.
  EXPECT_EQ(form_viewhex->SynEdit1->lines(), typed);
  // A file that can be read still replaces the lines.
  ui->fileAnswers = {dir.write("ok.brov", "REM*** one\r\nFILL $C000 $C001 $01\r\n")};
  QTest::mouseClick(form_viewhex->Button1, Qt::LeftButton);
  EXPECT_EQ(form_viewhex->SynEdit1->lines(), QStringList({"REM*** one", "FILL $C000 $C001 $01"}));
}

TEST_F(FileFaults, SnapshotEndingEarlyShowsZerosAndSaysSo) {
  SnapshotContent full;
  full.ram = QByteArray(65536, static_cast<char>(0xAA));
  loadVsf(makeSnapshot(full));
  // A complete snapshot leaves the log at four lines, which is the baseline for the count of five
  // below.
  EXPECT_EQ(Form1->logLines().size(), 4);  // a whole snapshot adds no line
  EXPECT_EQ(memAt(0x03E8), 0xAA);

  SnapshotContent part;
  part.ram = QByteArray(65536, static_cast<char>(0x55));
  // C64MEM's RAM starts 26 bytes after its name (header and port bytes): keep 1000 RAM bytes.
  const QByteArray whole = makeSnapshot(part);
  // The RAM starts 26 bytes after the name, so exactly 1000 RAM bytes remain, $0000-$03E7, leaving
  // 65536 - 1000 = 64536 missing, the figure the log reports.
  const QByteArray cut = whole.left(whole.indexOf("C64MEM") + 26 + 1000);
  loadVsf(cut);
  EXPECT_TRUE(ui->errors.isEmpty());
  EXPECT_EQ(memAt(0x03E7), 0x55);
  for (long a : {0x03E8L, 0x1000L, 0xFFFFL}) EXPECT_EQ(memAt(a), 0) << a;
  // Raw buffer entries past the end of the file hold zeros, not the $AA left by the complete
  // snapshot.
  for (long c = cut.size() + 1; c <= MYBUFFER.high; ++c) ASSERT_EQ(MYBUFFER[c], 0) << c;
  // The grids come from the raw buffer and agree with the image: $03E7 then $03E8.
  EXPECT_EQ(form_viewhex->Grid1->cell(8, 0x3E0 / 16 + 1), "55");
  EXPECT_EQ(form_viewhex->Grid1->cell(9, 0x3E0 / 16 + 1), "00");
  EXPECT_EQ(form_viewhex->Grid1->cell(16, 4096), "00");
  const QStringList log = Form1->logLines();
  ASSERT_EQ(log.size(), 5);
  EXPECT_EQ(log[2], "RAM-Range: $0000-$FFFF");
  EXPECT_EQ(log[4], "Snapshot ends early: 64536 Bytes of the memory image are not in the file.");
}

TEST_F(FileFaults, SnapshotEndingEarlyCountsAtMostTheWholeImage) {
  SnapshotContent part;
  part.ram = QByteArray(65536, static_cast<char>(0x55));
  const QByteArray whole = makeSnapshot(part);
  const qsizetype name = whole.indexOf("C64MEM");
  ASSERT_GE(name, 0);
  struct Cut {
    qsizetype keep;  // bytes kept after the module name's first character
    int missing;
  };
  // Inside the module's header, at its port bytes, right before and inside the RAM bytes.
  for (const Cut& c : {Cut{6, 65536}, Cut{20, 65536}, Cut{23, 65536}, Cut{26, 65536}, Cut{27, 65535},
                       Cut{26 + 65535, 1}}) {
    // Keeping 6 bytes ends right after the name and keeping 26 ends right before the RAM; both
    // report all 65536 missing. Keeping 27 holds one RAM byte, giving 65535, and 26 + 65535 leaves
    // only 1 missing.
    loadVsf(whole.left(name + c.keep));
    const QStringList log = Form1->logLines();
    ASSERT_EQ(log.size(), 5) << c.keep;
    EXPECT_EQ(log[4], "Snapshot ends early: " + QString::number(c.missing) +
                          " Bytes of the memory image are not in the file.")
        << c.keep;
  }
}

TEST_F(FileFaults, AFifoWithoutAWriterIsRefusedAndChangesNothing) {
  // A program, a script and its log in place before each try.
  ui->fileAnswers.push_back(dir.write("p.prg", makePrg(0x0801, QByteArray(100, char(0x42)))));
  // Loads p.prg so that $0801 holds $42 and the log has lines to compare against after each
  // attempt.
  QTest::mouseClick(Form1->ToolButton1, Qt::LeftButton);
  const QStringList typed = {"BROV 0.1", "FILL $C000 $C0FF $EA"};
  form_viewhex->SynEdit1->setLines(typed);
  const QStringList log = Form1->logLines();
  const std::pair<const char*, std::function<void()>> loads[] = {
      {".PRG", [] { QTest::mouseClick(Form1->ToolButton1, Qt::LeftButton); }},
      {"VICE", [] { QTest::mouseClick(Form1->ToolButton2, Qt::LeftButton); }},
      {"script Load", [] { QTest::mouseClick(form_viewhex->Button1, Qt::LeftButton); }},
  };
  for (const auto& [name, load] : loads) {
    // Each load gets its own fifo, named after the load.
    Fifo fifo(dir.path(QString("%1.fifo").arg(name)));
    ui->errors.clear();
    ui->fileAnswers = {fifo.path()};
    // guard and stopGuard bracket the load, and neededAWriter then tells whether the load blocked
    // waiting for a writer.
    fifo.guard();
    load();
    fifo.stopGuard();
    EXPECT_FALSE(fifo.neededAWriter) << name << ": the load waited for a writer";
    ASSERT_EQ(ui->errors.size(), 1) << name;
    EXPECT_EQ(ui->errors[0], errorBoxText("Unable to open file \"" + fifo.path() + "\"")) << name;
    // The refused open leaves memory, IAMVICE, the log and the script exactly as they were before.
    EXPECT_EQ(memAt(0x0801), 0x42) << name;
    EXPECT_EQ(IAMVICE, 0) << name;
    EXPECT_EQ(Form1->logLines(), log) << name;
    EXPECT_EQ(form_viewhex->SynEdit1->lines(), typed) << name;
  }
}
