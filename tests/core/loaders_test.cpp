/*
 * Drives the PRG and snapshot loaders through the main window's buttons, each with a file path
 * queued as the dialog's answer, then checks the memory image, its per-address type marks, the
 * PRG_* globals, the log lines, the register page and both hex grids. A PRG file begins with a
 * two-byte load address, and the checks show the image and type arrays indexed one past the C64
 * address. Snapshots are built either with makeSnapshot or by hand with rawSnapshot, which places
 * module names at chosen one-based cells to probe where each scan starts and what is read past the
 * end of the file. Refused, cancelled and unreadable files and the screen-code mapping are covered
 * as well.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "core/base.h"
#include "core/loaders.h"
#include "core/unit1.h"
#include "core/viewhex.h"
#include "tests/support/fixtures.h"
#include "tests/support/windows.h"

using namespace korv;
using namespace korv::test;

namespace {

// Each load queues one file answer and then runs the click handler inside guarded, so an Error
// raised by the loader goes to the test's error box and does not end the test.
class LoaderTest : public WindowsTest {
 protected:
  void loadPrg(const QByteArray& content) {
    ui->fileAnswers.push_back(dir.write("t.prg", content));
    guarded([] { Form1->ToolButton1Click(); });
  }
  void loadVsf(const QByteArray& content) {
    ui->fileAnswers.push_back(dir.write("t.vsf", content));
    guarded([] { Form1->ToolButton2Click(); });
  }
  QString cell16(int col, int row) { return form_viewhex->Grid1->cell(col, row); }
  TempDir dir;
};

}  // namespace

TEST_F(LoaderTest, PrgPlacesBytesAndReports) {
  loadPrg(makePrg(0x0801, bytes({0x0B, 0x08, 0x0A})));
  EXPECT_EQ(memAt(0x0801), 0x0B);
  EXPECT_EQ(memAt(0x0803), 0x0A);
  // The type mark for address $0801 sits at index $0801 + 1; only the loaded addresses are marked
  // 1 and their neighbours stay 0.
  EXPECT_EQ(MYC64BUFFERTYPE[0x0801 + 1], 1);
  EXPECT_EQ(MYC64BUFFERTYPE[0x0800 + 1], 0);
  EXPECT_EQ(MYC64BUFFERTYPE[0x0804 + 1], 0);
  // PRG_SIZE counts the whole file, 2 address bytes + 3 data bytes = 5, and PRG_END is $0801 + 5 -
  // 3 = $0803.
  EXPECT_EQ(PRG_SIZE, 5);
  EXPECT_EQ(PRG_START, 0x0801);
  EXPECT_EQ(PRG_END, 0x0803);
  EXPECT_EQ(IAMVICE, 0);
  const QString name = dir.path("t.prg");
  EXPECT_EQ(Form1->logLines(), QStringList({"Using PRG File: ", name, "RAM-Range: $0801-$0803"}));
  EXPECT_EQ(form_viewhex->registerPage(), QStringList({"Information unavailable."}));
  EXPECT_EQ(ui->fileFilters, QStringList({"ProgrammFiles|*.prg"}));
  EXPECT_TRUE(Form1->ToolButton4->isEnabled());
  EXPECT_TRUE(Form1->ToolButton9->isEnabled());
  // Row 129 holds $0800-$080F: "??" before and after the three bytes.
  EXPECT_EQ(cell16(0, 129), "$0800");
  EXPECT_EQ(cell16(1, 129), "??");
  EXPECT_EQ(cell16(2, 129), "0B");
  EXPECT_EQ(cell16(4, 129), "0A");
  EXPECT_EQ(cell16(5, 129), "??");
  EXPECT_EQ(cell16(16, 129), "??");
  // $0B, $08 and $0A as screen codes give "khj". Row 128 holds no loaded byte, so its text cell
  // stays empty.
  EXPECT_EQ(cell16(18, 129), "khj");
  EXPECT_EQ(cell16(18, 128), "");
  EXPECT_EQ(cell16(1, 130), "??");
  // Grid 2 row 65 covers $0800-$081F, because 1 + $0800 / 32 = 65.
  EXPECT_EQ(form_viewhex->Grid2->cell(2, 65), "0B");
  EXPECT_EQ(form_viewhex->Grid2->cell(4, 65), "0A");
  EXPECT_EQ(form_viewhex->Grid2->cell(0, 65), "$0800");
}

TEST_F(LoaderTest, TwoBytePrgPlacesNothing) {
  loadPrg(makePrg(0x0801, {}));
  for (long c = 1; c <= 65536; ++c) {
    ASSERT_EQ(MYC64BUFFER[c], 0);
    ASSERT_EQ(MYC64BUFFERTYPE[c], 0);
  }
  // With no data bytes the reported end falls one below the start.
  EXPECT_EQ(Form1->logLines().value(2), "RAM-Range: $0801-$0800");
  for (int r = 1; r <= 4096; r += 97)
    for (int c = 1; c <= 16; ++c) ASSERT_EQ(cell16(c, r), "??");
  EXPECT_EQ(cell16(18, 129), "");
}

TEST_F(LoaderTest, LastByteAtFFFFFillsLastRow) {
  // 16 bytes from $FFF0 end exactly at $FFFF, so there is no overflow line and the log keeps three
  // lines.
  loadPrg(makePrg(0xFFF0, QByteArray(16, '\x41')));
  EXPECT_EQ(memAt(0xFFFF), 0x41);
  EXPECT_EQ(PRG_END, 0xFFFF);
  EXPECT_EQ(cell16(16, 4096), "41");
  EXPECT_EQ(cell16(18, 4096), "AAAAAAAAAAAAAAAA");
  EXPECT_EQ(form_viewhex->Grid2->cell(32, 2048), "41");
  EXPECT_EQ(Form1->logLines().size(), 3);
}

TEST_F(LoaderTest, OverLimitReadsLimitAndKeepsWithinImage) {
  // With the two load-address bytes the file totals 99001 bytes, one more than the 99000-byte
  // limit.
  QByteArray data(99001 - 2, '\0');
  for (int i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i & 0xFF);
  // This marker sits one cell past the limit; keeping 0x5A afterwards shows the extra file byte
  // was never written into the read buffer.
  MYBUFFER[99001] = 0x5A;
  loadPrg(makePrg(0x0000, data));
  EXPECT_EQ(ui->messages, QStringList({"Filesize exceeds buffer. 99.000 Bytes will only be read."}));
  // The read buffer is one-based with the load address in cells 1 and 2, so cell 99000 holds data
  // byte 99000 - 3.
  EXPECT_EQ(MYBUFFER[99000], static_cast<uint8_t>((99000 - 3) & 0xFF));
  EXPECT_EQ(MYBUFFER[99001], 0x5A);
  // Only what has a C64 address is placed: $0000-$FFFF, nothing in the spare cells.
  EXPECT_EQ(memAt(0xFFFF), 0xFF);
  EXPECT_EQ(MYC64BUFFERTYPE[65537], 0);
  EXPECT_EQ(MYC64BUFFER[65537], 0);
  EXPECT_EQ(PRG_END, 0xFFFF);
  const QStringList log = Form1->logLines();
  ASSERT_EQ(log.size(), 4);
  EXPECT_EQ(log[2], "RAM-Range: $0000-$FFFF");
  // 99000 bytes read - 2 address bytes - 65536 placed bytes = 33462 bytes left over.
  EXPECT_EQ(log[3], "Data beyond $FFFF not loaded: 33462 Bytes.");
  EXPECT_EQ(cell16(16, 4096), "FF");
  EXPECT_TRUE(ui->errors.isEmpty());
}

TEST_F(LoaderTest, PrgPastFFFFLoadsWhatFits) {
  // From $FFFE only two of the four bytes fit; the other two are only reported in the log and
  // raise no error.
  loadPrg(makePrg(0xFFFE, bytes({1, 2, 3, 4})));
  EXPECT_EQ(memAt(0xFFFE), 1);
  EXPECT_EQ(memAt(0xFFFF), 2);
  EXPECT_EQ(MYC64BUFFER[65537], 0);
  EXPECT_EQ(Form1->logLines().value(3), "Data beyond $FFFF not loaded: 2 Bytes.");
  EXPECT_TRUE(ui->errors.isEmpty());
}

TEST_F(LoaderTest, RefusedFilesChangeNothing) {
  struct Case {
    const char* what;
    bool snapshot;
    QByteArray content;
  };
  const Case cases[] = {
      {"empty prg", false, QByteArray()},
      {"one-byte prg", false, bytes({0x01})},
      {"snapshot without C64MEM", true, QByteArray(300, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This sentinel is set before each attempt, so finding it afterwards proves the refused load
    // left the image alone.
    memAt(0x1000) = 0x77;
    ui->messages.clear();
    c.snapshot ? loadVsf(c.content) : loadPrg(c.content);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_TRUE(ui->messages[0].endsWith("Nothing was loaded."));
    EXPECT_EQ(memAt(0x1000), 0x77);
    EXPECT_EQ(Form1->logLines(), QStringList({"awaiting file input..."}));
    EXPECT_FALSE(Form1->ToolButton4->isEnabled());
    // The read buffer's first cell stays zero, so a refused file leaves none of its bytes there.
    EXPECT_EQ(MYBUFFER[1], 0);
  }
}

TEST_F(LoaderTest, CancelAndUnreadableFile) {
  // With no answer queued the dialog counts as cancelled, and neither the log nor the error box
  // changes.
  guarded([] { Form1->ToolButton1Click(); });  // no answer queued: cancelled
  EXPECT_EQ(Form1->logLines(), QStringList({"awaiting file input..."}));
  ui->fileAnswers.push_back(dir.path("missing.prg"));
  guarded([] { Form1->ToolButton1Click(); });
  ASSERT_EQ(ui->errors.size(), 1);
  EXPECT_EQ(ui->errors[0], "Unable to open file \"" + dir.path("missing.prg") +
                               "\".\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.");
  EXPECT_EQ(ui->errorTitles[0], "Korvadin");
  EXPECT_EQ(Form1->logLines(), QStringList({"awaiting file input..."}));
}

TEST_F(LoaderTest, SnapshotFillsImageRegistersAndReport) {
  SnapshotContent s;
  for (int i = 0; i < 65536; ++i) s.ram[i] = static_cast<char>((i * 7) & 0xFF);
  s.portData = 0x37;
  s.portDir = 0x2F;
  s.a = 0x12;
  s.x = 0x34;
  s.y = 0x56;
  s.pc = 0xE5CD;
  for (int i = 0; i < 16; ++i) {
    s.cia1Regs[i] = static_cast<char>(0x10 + i);
    s.cia2Regs[i] = static_cast<char>(0x20 + i);
  }
  for (int i = 0; i < 48; ++i) s.vicRegs[i] = static_cast<char>(0x80 + i);
  for (int i = 0; i < 1024; ++i) s.colorRam[i] = static_cast<char>(i & 0x0F);
  loadVsf(makeSnapshot(s));
  EXPECT_EQ(IAMVICE, 1);
  // ram[0] and ram[1] would give 0 and 7; the image instead holds the port direction at $0000 and
  // the port data at $0001.
  EXPECT_EQ(memAt(0x0000), 0x2F);
  EXPECT_EQ(memAt(0x0001), 0x37);
  EXPECT_EQ(memAt(0x1234), (0x1234 * 7) & 0xFF);
  // A snapshot marks every address as loaded, from cell 1 ($0000) to cell 65536 ($FFFF).
  EXPECT_EQ(MYC64BUFFERTYPE[1], 1);
  EXPECT_EQ(MYC64BUFFERTYPE[65536], 1);
  // The register and colour arrays are one-based: index 34 holds vicRegs[33] = $80 + 33, and
  // VICE_VICII[1024] holds colorRam[1023] = 1023 & $0F = $0F.
  EXPECT_EQ(VICE_VICII_BASE[34], 0x80 + 33);
  EXPECT_EQ(VICE_VICII[1024], 0x0F);
  EXPECT_EQ(cell16(1, 1), "2F");
  EXPECT_EQ(cell16(2, 1), "37");
  EXPECT_EQ(form_viewhex->Grid2->cell(2, 1), "37");
  EXPECT_EQ(cell16(18, 1).size(), 16);
  EXPECT_EQ(cell16(18, 4096).size(), 16);
  EXPECT_EQ(form_viewhex->Grid2->cell(34, 2048).size(), 32);
  const QString name = dir.path("t.vsf");
  EXPECT_EQ(Form1->logLines(), QStringList({"Using VICE-Snapshot: ", name, "RAM-Range: $0000-$FFFF",
                                            "Accumulators(A/X/Y): 12 34 56 with CPU at: $E5CD"}));
  // Each 16-byte CIA block is printed as two rows of 8 from $DC00 or $DD00, and the 48 VIC-II
  // bytes as six rows of 8 from $D000.
  EXPECT_EQ(form_viewhex->registerPage(),
            QStringList({"CIA 1", "-----", "$DC00 10 11 12 13 14 15 16 17", "$DC08 18 19 1A 1B 1C 1D 1E 1F", "     ",
                         "CIA 2", "-----", "$DD00 20 21 22 23 24 25 26 27", "$DD08 28 29 2A 2B 2C 2D 2E 2F", "     ",
                         "VIC-II", "------", "$D000 80 81 82 83 84 85 86 87", "$D008 88 89 8A 8B 8C 8D 8E 8F",
                         "$D010 90 91 92 93 94 95 96 97", "$D018 98 99 9A 9B 9C 9D 9E 9F",
                         "$D020 A0 A1 A2 A3 A4 A5 A6 A7", "$D028 A8 A9 AA AB AC AD AE AF"}));
  EXPECT_EQ(ui->fileFilters, QStringList({"VICE Snapshot|*.vsf"}));

  // A program file afterwards keeps the snapshot's registers and colour RAM.
  loadPrg(makePrg(0xC000, bytes({0xEA})));
  // Loading a PRG clears IAMVICE but leaves the register and colour arrays as the snapshot set
  // them; only the register page stops showing them.
  EXPECT_EQ(IAMVICE, 0);
  EXPECT_EQ(VICE_VICII_BASE[34], 0x80 + 33);
  EXPECT_EQ(VICE_VICII[1024], 0x0F);
  EXPECT_EQ(VICE_CIA1[1], 0x10);
  EXPECT_EQ(cell16(1, 1), "??");
  EXPECT_EQ(cell16(1, 0xC000 / 16 + 1), "EA");
  EXPECT_EQ(form_viewhex->registerPage(), QStringList({"Information unavailable."}));
}

namespace {
// A raw snapshot laid out by hand: C64MEM at cell 1 and names placed at chosen cells.
QByteArray rawSnapshot(int size, std::initializer_list<std::pair<int, const char*>> names) {
  // The zeroed buffer holds "C64MEM" at cell 1, and each name goes at index cell - 1.
  QByteArray raw(size, '\0');
  raw.replace(0, 6, "C64MEM");
  for (auto [cell, name] : names) raw.replace(cell - 1, static_cast<int>(strlen(name)), name);
  return raw;
}
}  // namespace

TEST_F(LoaderTest, SnapshotWithoutMainCpuScansFrom65791) {
  // This value is set before loading; with no MAINCPU module it is kept and appears as A in the
  // log line.
  VICE_AA = 0x99;
  // Without MAINCPU the later scans start at 65791 (CIA2, VIC-II) and 65792 (CIA1).
  QByteArray raw = rawSnapshot(70000, {{65791, "CIA1"}, {65791 + 40, "CIA2"}});
  // The index is the name's cell - 1 + 22, which the test data places as the module's first
  // register.
  raw[65791 - 1 + 22] = 0x11;         // would be CIA1's first register, not taken
  raw[65791 + 40 - 1 + 22] = 0x22;    // CIA2's first register
  loadVsf(raw);
  EXPECT_EQ(VICE_CIA1[1], 0);
  EXPECT_EQ(VICE_CIA2[1], 0x22);
  EXPECT_EQ(VICE_AA, 0x99);
  EXPECT_EQ(Form1->logLines().value(3), "Accumulators(A/X/Y): 99 00 00 with CPU at: $0000");

  // The same module moved one cell later is found by the CIA1 scan.
  QByteArray raw2 = rawSnapshot(70000, {{65792, "CIA1"}});
  raw2[65792 - 1 + 22] = 0x33;
  loadVsf(raw2);
  EXPECT_EQ(VICE_CIA1[1], 0x33);
}

TEST_F(LoaderTest, LaterCia1ModuleWins) {
  // Both copies are matched, and the later one's registers overwrite the earlier's.
  QByteArray raw = rawSnapshot(70000, {{66000, "CIA1"}, {67000, "CIA1"}});
  raw[66000 - 1 + 22] = 0x01;
  raw[67000 - 1 + 22] = 0x02;
  loadVsf(raw);
  EXPECT_EQ(VICE_CIA1[1], 0x02);
}

TEST_F(LoaderTest, ModuleDataBeyondTheBufferReadsZero) {
  // The VIC-II name at the last cell the scan reaches: its registers would lie past the raw
  // buffer's last cell.
  const int n = 199000;
  QByteArray raw = rawSnapshot(n, {{n - 100, "VIC-II"}});
  raw[n - 100 - 1 + 65] = 0x07;  // first colour RAM byte, inside the file
  // This sentinel turns to zero, which shows the register past the end of the file was still read
  // and stored as zero, with no error.
  VICE_VICII_BASE[48] = 0x55;
  loadVsf(raw);
  EXPECT_TRUE(ui->errors.isEmpty());
  EXPECT_EQ(VICE_VICII[1], 0x07);
  EXPECT_EQ(VICE_VICII_BASE[48], 0);
}

TEST(ScreenCodes, TextColumnMapping) {
  struct Case {
    int byte;
    char ch;
  };
  // The top bit is ignored ($80 acts as $00 and $C1 as $41). $00-$1A give '@' and 'a'-'z', $1B and
  // $1D give '[' and ']', $20-$3F give the same ASCII characters, $41-$5A give 'A'-'Z', and every
  // other code in the table gives '.'.
  const Case cases[] = {{0x00, '@'}, {0x01, 'a'}, {0x1A, 'z'}, {0x1B, '['}, {0x1C, '.'}, {0x1D, ']'},
                        {0x1E, '.'}, {0x1F, '.'}, {0x20, ' '}, {0x30, '0'}, {0x3F, '?'}, {0x40, '.'},
                        {0x41, 'A'}, {0x5A, 'Z'}, {0x5B, '.'}, {0x7F, '.'}, {0x80, '@'}, {0x81, 'a'},
                        {0xC1, 'A'}, {0xFF, '.'}};
  for (const Case& c : cases) EXPECT_EQ(SCREENCODE_CHAR(static_cast<uint8_t>(c.byte)), QChar(c.ch)) << c.byte;
}
