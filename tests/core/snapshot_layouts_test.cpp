// The snapshot loader against the layouts that the emulator's releases write: where the
// processor, CIA and VIC-II registers and the colour RAM are taken from.
#include <gtest/gtest.h>

#include "core/base.h"
#include "core/loaders.h"
#include "core/unit1.h"
#include "core/viewhex.h"
#include "tests/support/fixtures.h"
#include "tests/support/windows.h"

using namespace korv;
using namespace korv::test;

namespace {

class SnapshotLayoutTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    RESET_SHARED_STATE();
  }
  void loadVsf(const QByteArray& content) {
    ui->fileAnswers.push_back(dir.write("t.vsf", content));
    guarded([] { Form1->ToolButton2Click(); });
  }
  // Registers that a snapshot did not replace would still show these.
  static void dirtyRegisters() {
    VICE_AA = VICE_AX = VICE_AY = VICE_PLOW = VICE_PHIGH = 0x99;
    VICE_CIA1.fillAll(0x99);
    VICE_CIA2.fillAll(0x99);
    VICE_VICII_BASE.fillAll(0x99);
    VICE_VICII.fillAll(0x09);
  }
  TempDir dir;
};

SnapshotContent sample(SnapshotLayout layout) {
  SnapshotContent s;
  s.layout = layout;
  for (int i = 0; i < 65536; ++i) s.ram[i] = static_cast<char>((i * 7) & 0xFF);
  s.a = 0x12;
  s.x = 0x34;
  s.y = 0x56;
  s.pc = 0xE5CD;
  for (int i = 0; i < 16; ++i) {
    s.cia1Regs[i] = static_cast<char>(0x10 + i);
    s.cia2Regs[i] = static_cast<char>(0x20 + i);
  }
  for (int i = 0; i < 48; ++i) s.vicRegs[i] = static_cast<char>(0x80 + i);
  for (int i = 0; i < 1024; ++i) s.colorRam[i] = static_cast<char>((i * 5 + 3) & 0x0F);
  return s;
}

const QStringList SAMPLE_PAGE = {
    "CIA 1", "-----", "$DC00 10 11 12 13 14 15 16 17", "$DC08 18 19 1A 1B 1C 1D 1E 1F", "     ",
    "CIA 2", "-----", "$DD00 20 21 22 23 24 25 26 27", "$DD08 28 29 2A 2B 2C 2D 2E 2F", "     ",
    "VIC-II", "------", "$D000 80 81 82 83 84 85 86 87", "$D008 88 89 8A 8B 8C 8D 8E 8F",
    "$D010 90 91 92 93 94 95 96 97", "$D018 98 99 9A 9B 9C 9D 9E 9F", "$D020 A0 A1 A2 A3 A4 A5 A6 A7",
    "$D028 A8 A9 AA AB AC AD AE AF"};

// Index of the first colour RAM cell that differs from the snapshot's, or -1.
int colourRamMismatch(const QByteArray& colorRam) {
  for (int i = 0; i < 1024; ++i)
    if (VICE_VICII[i + 1] != static_cast<uint8_t>(colorRam[i])) return i;
  return -1;
}

}  // namespace

TEST_F(SnapshotLayoutTest, EachReleaseLayoutGivesItsRegistersAndColourRam) {
  struct Case {
    const char* what;
    SnapshotLayout layout;
    bool versionBlock, driveCias;
  };
  const Case cases[] = {
      {"3.0-3.5, fast VIC-II", SnapshotLayout::Vice30Fast, true, false},
      {"file without the version block", SnapshotLayout::Vice30Fast, false, false},
      {"3.0-3.5, cycle-exact VIC-II", SnapshotLayout::Vice30, true, false},
      {"3.6 on, fast VIC-II with frame", SnapshotLayout::Vice36Fast, true, false},
      {"3.6 on, cycle-exact VIC-II with frame", SnapshotLayout::Vice36, true, false},
      {"after 3.10", SnapshotLayout::Vice311, true, false},
      {"3.0-3.5 with drive CIAs", SnapshotLayout::Vice30, true, true},
      {"3.6 on with drive CIAs", SnapshotLayout::Vice36, true, true},
      {"after 3.10 with drive CIAs", SnapshotLayout::Vice311, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SnapshotContent s = sample(c.layout);
    s.versionBlock = c.versionBlock;
    s.driveCias = c.driveCias;
    const QByteArray file = makeSnapshot(s);
    ASSERT_LE(file.size(), VSF_LIMIT);
    dirtyRegisters();
    loadVsf(file);
    ASSERT_TRUE(ui->errors.isEmpty());
    EXPECT_EQ(Form1->logLines().value(3), "Accumulators(A/X/Y): 12 34 56 with CPU at: $E5CD");
    EXPECT_EQ(form_viewhex->registerPage(), SAMPLE_PAGE);
    EXPECT_EQ(colourRamMismatch(s.colorRam), -1);
    EXPECT_EQ(memAt(0x0000), 0x2F);
    EXPECT_EQ(memAt(0x0001), 0x37);
    EXPECT_EQ(memAt(0xFFFF), (0xFFFF * 7) & 0xFF);
  }
}

TEST_F(SnapshotLayoutTest, FileCutAtTheLimitStillReadsItsFramedVicII) {
  // A full PAL frame makes a 3.6 file longer than the limit; the module's own fields, before
  // the frame, are inside the bytes read.
  SnapshotContent s = sample(SnapshotLayout::Vice36);
  s.frameWidth = 504;
  s.frameHeight = 312;
  const QByteArray file = makeSnapshot(s);
  ASSERT_GT(file.size(), VSF_LIMIT);
  loadVsf(file);
  EXPECT_EQ(ui->messages, QStringList({"Filesize exceeds buffer. 199.000 Bytes will only be read."}));
  EXPECT_EQ(form_viewhex->registerPage(), SAMPLE_PAGE);
  EXPECT_EQ(colourRamMismatch(s.colorRam), -1);
}

TEST_F(SnapshotLayoutTest, TruncatedVicIIReadsZerosPastTheEnd) {
  struct Case {
    const char* what;
    SnapshotLayout layout;
    int colourAt;  // offset of the colour RAM in the module
  };
  const Case cases[] = {
      {"cycle-exact 1.1", SnapshotLayout::Vice30, 779},
      {"VIC-IISC", SnapshotLayout::Vice311, 783},
      {"fast 1.1", SnapshotLayout::Vice30Fast, 65},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SnapshotContent s = sample(c.layout);
    const QByteArray full = makeSnapshot(s);
    const int vic = static_cast<int>(full.indexOf("VIC-II"));
    ASSERT_GT(vic, 0);
    // The whole file first, so that the raw buffer holds its colour RAM behind the cut.
    loadVsf(full);
    ASSERT_EQ(colourRamMismatch(s.colorRam), -1);
    const int kept = 600;
    loadVsf(full.left(vic + c.colourAt + kept));
    for (int i = 0; i < 1024; ++i)
      ASSERT_EQ(VICE_VICII[i + 1], i < kept ? static_cast<uint8_t>(s.colorRam[i]) : 0) << i;
  }
}

namespace {

// A hand-laid snapshot: C64MEM at cell 1, no MAINCPU (so the later scans start at 65791), and
// a VIC-II module at cell 66000 with the given header, w and h at both layouts' places, and a
// marker byte at each place colour RAM or registers may start.
QByteArray vicFile(const char* name, int major, int minor, uint32_t size, uint32_t w, uint32_t h) {
  QByteArray raw(70000, '\0');
  raw.replace(0, 6, "C64MEM");
  const int m = 66000 - 1;
  raw.replace(m, static_cast<int>(strlen(name)), name);
  raw[m + 16] = static_cast<char>(major);
  raw[m + 17] = static_cast<char>(minor);
  auto putLong = [&](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) raw[m + at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  putLong(18, size);
  putLong(1259, w);
  putLong(1263, h);
  putLong(2081, w);
  putLong(2085, h);
  raw[m + 65] = 0x01;    // fast: colour RAM
  raw[m + 779] = 0x02;   // cycle-exact 1.1: colour RAM
  raw[m + 783] = 0x03;   // cycle-exact 1.3 on: colour RAM
  raw[m + 1141] = 0x11;  // fast: registers
  raw[m + 23] = 0x12;    // cycle-exact: registers
  return raw;
}

}  // namespace

TEST_F(SnapshotLayoutTest, VicIILayoutFollowsNameVersionAndSize) {
  struct Case {
    const char* what;
    const char* name;
    int major, minor;
    uint32_t size, w, h;
    int colour, registers;  // the markers expected in colour RAM cell 1 and register cell 1
  };
  const Case cases[] = {
      {"cycle-exact 1.1", "VIC-II", 1, 1, 2073, 0, 0, 0x02, 0x12},
      {"fast 1.1", "VIC-II", 1, 1, 1251, 0, 0, 0x01, 0x11},
      {"1.2 of size 2073", "VIC-II", 1, 2, 2073, 0, 0, 0x01, 0x11},
      {"cycle-exact 1.3", "VIC-II", 1, 3, 2093 + 384 * 292, 384, 288, 0x03, 0x12},
      {"cycle-exact 2.0", "VIC-II", 2, 0, 2093 + 384 * 292, 384, 288, 0x03, 0x12},
      {"1.3 one byte off", "VIC-II", 1, 3, 2093 + 384 * 292 + 1, 384, 288, 0x01, 0x11},
      {"fast 1.3", "VIC-II", 1, 3, 1271 + 384 * 292, 384, 288, 0x01, 0x11},
      {"1.3 without a frame", "VIC-II", 1, 3, 2093, 0, 0, 0x03, 0x12},
      {"1.3 with w and h too big to multiply", "VIC-II", 1, 3, 2093 + 4, 0xFFFFFFFF, 0xFFFFFFFF, 0x01, 0x11},
      {"VIC-IISC, any size", "VIC-IISC", 1, 4, 0, 0, 0, 0x03, 0x12},
      {"older version", "VIC-II", 1, 0, 2073, 0, 0, 0x01, 0x11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    loadVsf(vicFile(c.name, c.major, c.minor, c.size, c.w, c.h));
    ASSERT_TRUE(ui->errors.isEmpty());
    EXPECT_EQ(VICE_VICII[1], c.colour);
    EXPECT_EQ(VICE_VICII_BASE[1], c.registers);
  }
}

TEST_F(SnapshotLayoutTest, ProcessorRegistersFollowModuleVersion) {
  struct Case {
    const char* what;
    const char* name;
    int major, minor;
    bool longClock;
  };
  const Case cases[] = {
      {"1.0", "MAINCPU", 1, 0, false}, {"1.1", "MAINCPU", 1, 1, false},   {"1.2", "MAINCPU", 1, 2, true},
      {"2.0", "MAINCPU", 2, 0, true},  {"MAINC64CPU", "MAINC64CPU", 1, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QByteArray raw(70000, '\0');
    raw.replace(0, static_cast<int>(strlen(c.name)), c.name);
    raw[16] = static_cast<char>(c.major);
    raw[17] = static_cast<char>(c.minor);
    // Cells 27 to 36 (offsets 26 to 35): the short-clock registers overlap the long clock.
    for (int off = 26; off <= 35; ++off) raw[off] = static_cast<char>(0xA0 + off - 26);
    raw.replace(100, 6, "C64MEM");
    loadVsf(raw);
    const QString expected = c.longClock ? "Accumulators(A/X/Y): A4 A5 A6 with CPU at: $A9A8"
                                         : "Accumulators(A/X/Y): A0 A1 A2 with CPU at: $A5A4";
    EXPECT_EQ(Form1->logLines().value(3), expected);
  }
}

TEST_F(SnapshotLayoutTest, CiaNamesMustEndAfterFourCharacters) {
  QByteArray raw(70000, '\0');
  raw.replace(0, 6, "C64MEM");
  auto cia = [&](int cell, const char* name, int first) {
    raw.replace(cell - 1, static_cast<int>(strlen(name)), name);
    raw[cell - 1 + 22] = static_cast<char>(first);
  };
  cia(66000, "CIA1", 0x01);
  cia(66100, "CIA2", 0x02);
  cia(66200, "CIA1571D0", 0x03);
  cia(66300, "CIA1581D0", 0x04);
  cia(66400, "CIA2X", 0x05);
  loadVsf(raw);
  EXPECT_EQ(VICE_CIA1[1], 0x01);
  EXPECT_EQ(VICE_CIA2[1], 0x02);
}
