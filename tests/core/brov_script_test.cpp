// The BROV interpreter without a window: the parser routines, the commands line by line, the
// refused ranges, and the script file line ends.
#include <gtest/gtest.h>

#include <QDir>
#include <optional>
#include <vector>

#include "core/base.h"
#include "core/brov.h"
#include "tests/support/fixtures.h"
#include "tests/support/scripted_ui.h"

using namespace korv;
using namespace korv::test;

namespace {

// A byte for every address, so that copies and untouched bytes can be told apart.
uint8_t pattern(int a) { return static_cast<uint8_t>((a * 7 + 3) & 0xFF); }

// Writes pattern(a) to all 65536 addresses; for example, 0x1000 gets (28672 + 3) & 0xFF = 0x03.
void fillPattern() {
  for (int a = 0; a <= 0xFFFF; ++a) memAt(a) = pattern(a);
}

// Both ends are inclusive; the result is empty when last is below first.
QByteArray patternBytes(int first, int last) {
  QByteArray b;
  for (int a = first; a <= last; ++a) b.append(static_cast<char>(pattern(a)));
  return b;
}

// Snapshot registers with values that differ from one another and from the image.
void fillRegisters() {
  // The arrays start at index 1, and a transfer from offset o reads entry o + 1. Colour RAM
  // transfers read VICE_VICII, so offset 0 gives 0x81 and offset 0x3FF gives 0x80. VIC transfers
  // read the base array (offset 0 gives 0xC1). CIA1 offset 0 gives 0x11 and offset 15 gives 0x20.
  // CIA2 offset 4 gives 0x25.
  for (long i = 1; i <= 1024; ++i) VICE_VICII[i] = static_cast<uint8_t>(0x80 + i % 16);
  for (long i = 1; i <= 48; ++i) VICE_VICII_BASE[i] = static_cast<uint8_t>(0xC0 + i);
  for (long i = 1; i <= 16; ++i) VICE_CIA1[i] = static_cast<uint8_t>(0x10 + i);
  for (long i = 1; i <= 16; ++i) VICE_CIA2[i] = static_cast<uint8_t>(0x20 + i);
}

// A script of this one line.
const QStringList one(const char* line) { return QStringList({QString::fromLatin1(line)}); }

}  // namespace

// When a line holds several keywords, the one that comes later in the command table wins, not the
// earlier one in the line. So "REM*** then FILL" is a FILL line (10), and "IFDO SAVE BINARY" stays
// IFDO (12).
TEST(BrovParser, CommandRecognition) {
  struct Case {
    const char* line;
    int32_t id;
  };
  const Case cases[] = {
      {"", 0},
      {"BROV 0.1", 0},
      {"fill $0400 $07E7 $20", 0},  // keywords are case-sensitive
      {"Fill $0400 $07E7 $20", 0},
      {"SAVE BINARY $0800 $0900 #a", 1},
      {"SAVE PROGRAM $0801 $08FF $0801 #demo.prg", 2},
      {"REM*** a comment", 3},
      {"REM** not a comment", 0},
      {"  INJECT $C000 $01 $EA", 4},
      {"xxMOVE RAMxx", 5},
      {"TRANSFER COLORRAM", 6},
      {"TRANSFER VIC", 7},
      {"TRANSFER CIA1", 8},
      {"TRANSFER CIA2", 9},
      {"TRANSFER CIA3", 0},
      {"FILL", 10},
      {"UPDATE GRIDS", 11},
      {"IFDO", 12},
      {"REM*** then FILL", 10},  // the latest keyword of the table wins
      {"FILL $C000 $C001 $AA UPDATE GRIDS", 11},
      {"IFDO SAVE BINARY $0800 $0900 #ab", 12},
      {"SAVE BINARY SAVE PROGRAM", 2},
  };
  // The second argument is the line's index in the script; any index outside the script reads as
  // an empty line with id 0.
  for (const Case& c : cases) EXPECT_EQ(GET_CMD_ID(one(c.line), 0), c.id) << c.line;
  EXPECT_EQ(GET_CMD_ID(one("FILL"), 1), 0);  // a line outside the script is empty
  EXPECT_EQ(GET_CMD_ID(one("FILL"), -1), 0);
}

// Positions are 1-based. "$" markers are counted from the left and "#" markers from the right. A
// marker in the second-to-last place is refused, the last character is never examined, and a count
// of 0 or more markers than exist gives -1.
TEST(BrovParser, Markers) {
  struct Case {
    const char* line;
    int32_t n;
    char marker;
    int32_t pos;
  };
  const Case cases[] = {
      {"$1 $2 $3", 1, '$', 1},
      {"$1 $2 $3", 2, '$', 4},
      {"$1 $2 $3", 3, '$', -1},       // third "$" second to last: refused
      {"$12 $34 $56", 3, '$', 9},
      {"$12 $34 $56", 4, '$', -1},    // fewer markers than asked for
      {"X $", 1, '$', -1},            // the last character is never examined
      {"$$", 1, '$', -1},             // position 1 is second to last
      {"$12", 0, '$', -1},
      {"SAVE BINARY $0800 $0900 #a", 1, '#', -1},  // "#" second to last
      {"SAVE BINARY $0800 $0900 #ab", 1, '#', 25},
      {"#a#bc", 1, '#', 3},           // searched from the right
      {"#a#bc", 2, '#', 1},
      {"#a#bc", 3, '#', -1},
      {"ab#", 1, '#', -1},            // last character not examined
      {"a#b#", 1, '#', 2},
      {"x #a#", 1, '#', 3},
      {"#", 1, '#', -1},
      {"", 1, '$', -1},
      {"SAVE PROGRAM $0801 $0802 #x$C000", 3, '$', 28},  // a "$" inside the file name counts
  };
  // For example, in "#a#bc" the first "#" from the right sits at index 2 and so reports position
  // 3.
  for (const Case& c : cases)
    EXPECT_EQ(GET_PARAMETER(one(c.line), c.n, 0, QChar(c.marker)), c.pos) << c.line << " n=" << c.n;
}

// GET_VALUE reads the four characters after the marker and GET_VALUESMALL reads the first two of
// them; only upper-case hexadecimal digits count. A line that ends too early or holds a bad digit
// gives -1, as does marker position -1.
TEST(BrovParser, ValuesAndFileName) {
  struct Case {
    const char* line;
    int32_t pos;
    int32_t value;  // four digits
    int32_t small;  // two digits
  };
  const Case cases[] = {
      {"$0801", 1, 0x0801, 0x08},
      {"$FFFF", 1, 0xFFFF, 0xFF},
      {"$0020", 1, 0x0020, 0x00},  // a byte written with four digits gives its first two
      {"$A9", 1, -1, 0xA9},
      {"$a9", 1, -1, -1},          // lower case is invalid
      {"$c000", 1, -1, -1},
      {"$08G0", 1, -1, 0x08},
      {"$080", 1, -1, 0x08},       // the line ends before the digits do
      {"$0801xyz", 1, 0x0801, 0x08},
      {"$ 801", 1, -1, -1},
      {"$0801", -1, -1, -1},
      {"FILL $C000", 6, 0xC000, 0xC0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GET_VALUE(one(c.line), 0, c.pos), c.value) << c.line;
    EXPECT_EQ(GET_VALUESMALL(one(c.line), 0, c.pos), c.small) << c.line;
  }
  const QStringList script = {"BROV 0.1", "SAVE PROGRAM $0801 $0802 #x$C000", "x #a#", "SAVE BINARY $0800 $0801 #my file"};
  EXPECT_EQ(GET_VALUE(script, 1, GET_PARAMETER(script, 3, 1, '$')), 0xC000);
  EXPECT_EQ(GET_VALUETEXT(script, 1, GET_PARAMETER(script, 1, 1, '#')), "x$C000");
  EXPECT_EQ(GET_VALUETEXT(script, 2, GET_PARAMETER(script, 1, 2, '#')), "a#");  // last "#" included
  EXPECT_EQ(GET_VALUETEXT(script, 3, GET_PARAMETER(script, 1, 3, '#')), "my file");
  EXPECT_EQ(GET_VALUETEXT(script, 3, -1), "");
}

// SCRIPT_LINE drops trailing blanks and tabs but keeps leading ones, and every parser routine sees
// the line as it reads after that.
TEST(BrovParser, TrailingBlanksAreDropped) {
  const QStringList script = {"SAVE BINARY $0800 $0801 #ab  \t ", "SAVE BINARY $0800 $0801 #a   ", "  FILL  "};
  EXPECT_EQ(SCRIPT_LINE(script, 0), "SAVE BINARY $0800 $0801 #ab");
  EXPECT_EQ(SCRIPT_LINE(script, 2), "  FILL");
  EXPECT_EQ(GET_VALUETEXT(script, 0, GET_PARAMETER(script, 1, 0, '#')), "ab");
  EXPECT_EQ(GET_PARAMETER(script, 1, 1, '#'), -1);  // "#a" ends the line once the blanks are gone
  // A line index past the end of the script reads as empty.
  EXPECT_EQ(SCRIPT_LINE(script, 3), "");
}

namespace {

// An inclusive address range and the byte that every address in it must hold.
struct Bytes {
  int first, last;
  int value;  // -1: the pattern, untouched
};

// The listed files are all the files expected: the run's directory listing must match their names
// exactly.
struct ScriptCase {
  const char* name;
  QStringList script;
  QString message;             // empty: every line ran
  std::vector<Bytes> image;    // expected image bytes
  std::vector<std::pair<QString, QByteArray>> files;  // exactly the files written
  bool registers = false;      // snapshot registers filled before the run
};

// Each case makes a temporary directory current, so the working directory is restored after every
// test.
class BrovScriptTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = QDir::currentPath(); }
  void TearDown() override { QDir::setCurrent(saved_); }
  QString saved_;
};

}  // namespace

TEST_F(BrovScriptTest, CommandsLineByLine) {
  // Error texts end in the script line's number, counted from 1.
  const QString bad = "Bad Value Error In Script Line: ";
  const QString missing = "Missing Parameter In Script Line: ";
  // pattern(0x1000) is 0x03; the overlapping move expects it in every byte from $1000 to $1100,
  // which shows the copy runs upward and re-reads bytes it has just written.
  const uint8_t first = pattern(0x1000);
  // A missing or invalid INJECT data byte is written as $FF. A range whose end is below its start
  // writes nothing and raises no error, and a save of such a range still writes a file (for SAVE
  // PROGRAM, just its two load-address bytes). Targets that would pass $FFFF are refused, but a
  // move of $80 bytes to $FF80 ends exactly at $FFFF and is accepted. Colour RAM offsets run from
  // $0000 to $03FF, VIC offsets from $0000 to $002F, and CIA offsets from $0000 to $000F.
  const ScriptCase cases[] = {
      {"lower-case keyword passed over", {"fill $0400 $07E7 $20"}, "", {{0x0400, 0x07E7, -1}}, {}},
      {"four-digit fill byte", {"FILL $0400 $07E7 $0020"}, "",
       {{0x03FF, 0x03FF, -1}, {0x0400, 0x07E7, 0x00}, {0x07E8, 0x07E8, -1}}, {}},
      {"fill byte", {"FILL $0400 $07E7 $20"}, "", {{0x0400, 0x07E7, 0x20}}, {}},
      {"lower-case digits", {"BROV 0.1", "FILL $c000 $c3e7 $20"}, bad + "2", {{0xC000, 0xC3E7, -1}}, {}},
      {"comment holding FILL", {"REM*** then FILL"}, bad + "1", {}, {}},
      {"comment alone", {"REM*** FILL is a keyword only in capitals: fill"}, bad + "1", {}, {}},
      {"comment line", {"REM*** nothing here", "REM*** $C000 $C001 $AA"}, "", {}, {}},
      {"comment holding INJECT", {"REM*** INJECT $C000 $01 $42"}, "", {{0xC000, 0xC000, 0x42}}, {}},
      {"inject with missing data value", {"INJECT $C000 $03 $A9 $00"}, "",
       {{0xC000, 0xC000, 0xA9}, {0xC001, 0xC001, 0x00}, {0xC002, 0xC002, 0xFF}, {0xC003, 0xC003, -1}}, {}},
      {"inject with invalid data value", {"INJECT $C000 $03 $A9 $zz $01"}, "",
       {{0xC000, 0xC000, 0xA9}, {0xC001, 0xC001, 0xFF}, {0xC002, 0xC002, 0x01}}, {}},
      {"inject without first data value", {"INJECT $C000 $00"}, bad + "1", {{0xC000, 0xC000, -1}}, {}},
      {"inject count zero", {"INJECT $C000 $00 $EA"}, "", {{0xBFFF, 0xC001, -1}}, {}},
      {"inject at the last address", {"INJECT $FFFF $01 $42"}, "", {{0xFFFF, 0xFFFF, 0x42}}, {}},
      {"move over an overlapping target", {"MOVE RAM $1000 $10FF $1001"}, "",
       {{0x1000, 0x1100, first}, {0x1101, 0x1101, -1}}, {}},
      {"move end below start", {"MOVE RAM $1001 $1000 $2000"}, "", {{0x2000, 0x2001, -1}}, {}},
      {"fill end below start", {"FILL $1001 $1000 $AA"}, "", {{0x1000, 0x1001, -1}}, {}},
      {"transfer end below start", {"TRANSFER CIA1 $0020 $0010 $C000"}, "", {{0xC000, 0xC010, -1}}, {}, true},
      {"save program", {"SAVE PROGRAM $0801 $08FF $0801 #demo.prg"}, "", {},
       {{"demo.prg", QByteArray("\x01\x08", 2) + patternBytes(0x0801, 0x08FF)}}},
      {"save binary, second-to-last #", {"SAVE BINARY $0800 $0900 #a"}, missing + "1", {}, {}},
      {"save binary", {"SAVE BINARY $0800 $0900 #ab"}, "", {}, {{"ab", patternBytes(0x0800, 0x0900)}}},
      {"bad value before missing name", {"SAVE BINARY $08G0 $0900"}, bad + "1", {}, {}},
      {"save program without load address", {"SAVE PROGRAM $0801 $08FF #p.prg"}, bad + "1", {}, {}},
      {"save program without name", {"SAVE PROGRAM $0801 $08FF $0801"}, missing + "1", {}, {}},
      {"save binary end below start", {"SAVE BINARY $0801 $0800 #empty"}, "", {}, {{"empty", QByteArray()}}},
      {"save program end below start", {"SAVE PROGRAM $0801 $0800 $C000 #two"}, "", {},
       {{"two", QByteArray("\x00\xC0", 2)}}},
      {"load address taken from the name", {"SAVE PROGRAM $0801 $0802 #x$C000"}, "", {},
       {{"x$C000", QByteArray("\x00\xC0", 2) + patternBytes(0x0801, 0x0802)}}},
      {"name after the rightmost #", {"SAVE BINARY $0801 $0801 #a#bc"}, "", {}, {{"bc", patternBytes(0x0801, 0x0801)}}},
      {"name with trailing blanks", {"SAVE BINARY $0801 $0801 #ab   "}, "", {}, {{"ab", patternBytes(0x0801, 0x0801)}}},
      {"name cut to one character by trailing blanks", {"SAVE BINARY $0801 $0801 #a   "}, missing + "1", {}, {}},
      {"script changes are saved", {"FILL $0801 $0802 $EA", "SAVE BINARY $0800 $0803 #ff"}, "", {},
       {{"ff", QByteArray(1, static_cast<char>(pattern(0x0800))) + "\xEA\xEA" +
                  QByteArray(1, static_cast<char>(pattern(0x0803)))}}},
      {"transfer VIC before any snapshot", {"TRANSFER VIC $0000 $002F $C000"}, "",
       {{0xC000, 0xC02F, 0x00}, {0xC030, 0xC030, -1}}, {}},
      {"transfer VIC", {"TRANSFER VIC $0000 $002F $C000"}, "",
       {{0xBFFF, 0xBFFF, -1}, {0xC000, 0xC000, 0xC1}, {0xC021, 0xC021, 0xC1 + 0x21}, {0xC02F, 0xC02F, 0xC1 + 0x2F},
        {0xC030, 0xC030, -1}}, {}, true},
      {"transfer colour RAM", {"TRANSFER COLORRAM $03FE $03FF $C000"}, "",
       {{0xC000, 0xC000, 0x80 + 1023 % 16}, {0xC001, 0xC001, 0x80 + 1024 % 16}, {0xC002, 0xC002, -1}}, {}, true},
      {"transfer CIA1", {"TRANSFER CIA1 $0000 $000F $C000"}, "",
       {{0xC000, 0xC000, 0x11}, {0xC00F, 0xC00F, 0x20}, {0xC010, 0xC010, -1}}, {}, true},
      {"transfer CIA2", {"TRANSFER CIA2 $0004 $0005 $C000"}, "", {{0xC000, 0xC000, 0x25}, {0xC001, 0xC001, 0x26}}, {},
       true},
      {"error in the third line", {"BROV 0.1", "REM*** ok", "MOVE RAM $1000 $10FF"}, bad + "3", {}, {}},
      {"run ends at the bad line", {"FILL $C000 $C000 $11", "FILL $C001 $C001 $zz", "FILL $C002 $C002 $33"},
       bad + "2", {{0xC000, 0xC000, 0x11}, {0xC001, 0xC002, -1}}, {}},
      {"IFDO does nothing", {"IFDO FILL $C000 $C001 $AA"}, "", {{0xC000, 0xC001, -1}}, {}},
      {"empty and keyword-free lines", {"", "BROV 0.1", "   ", "$C000 $C001"}, "", {}, {}},
      {"marker second to last", {"FILL $C000 $C001 $2"}, bad + "1", {{0xC000, 0xC001, -1}}, {}},
      // Ranges that would leave the image or the snapshot array: refused, nothing written.
      {"inject past $FFFF", {"INJECT $FFFF $02 $01 $02"}, bad + "1", {{0xFFFF, 0xFFFF, -1}}, {}},
      {"move target past $FFFF", {"MOVE RAM $1000 $10FF $FF80"}, bad + "1", {{0xFF80, 0xFFFF, -1}}, {}},
      {"move target ending at $FFFF", {"MOVE RAM $1000 $107F $FF80"}, "",
       {{0xFF80, 0xFF80, pattern(0x1000)}, {0xFFFF, 0xFFFF, pattern(0x107F)}}, {}},
      {"move whole image onto itself", {"MOVE RAM $0000 $FFFF $0000"}, "", {{0x0000, 0xFFFF, -1}}, {}},
      {"colour RAM offset past its end", {"TRANSFER COLORRAM $0000 $0400 $C000"}, bad + "1", {{0xC000, 0xC400, -1}},
       {}, true},
      {"whole colour RAM", {"TRANSFER COLORRAM $0000 $03FF $FC00"}, "",
       {{0xFC00, 0xFC00, 0x81}, {0xFFFF, 0xFFFF, 0x80}}, {}, true},
      {"colour RAM target past $FFFF", {"TRANSFER COLORRAM $0000 $03FF $FC01"}, bad + "1", {{0xFC01, 0xFFFF, -1}}, {},
       true},
      {"VIC offset past its end", {"TRANSFER VIC $0000 $0030 $C000"}, bad + "1", {{0xC000, 0xC030, -1}}, {}, true},
      {"VIC first offset past its end", {"TRANSFER VIC $0030 $0031 $C000"}, bad + "1", {{0xC000, 0xC001, -1}}, {},
       true},
      {"CIA1 offset past its end", {"TRANSFER CIA1 $0000 $0010 $C000"}, bad + "1", {{0xC000, 0xC010, -1}}, {}, true},
      {"CIA2 offset past its end", {"TRANSFER CIA2 $000F $0010 $C000"}, bad + "1", {{0xC000, 0xC001, -1}}, {}, true},
      {"CIA1 last register at the last address", {"TRANSFER CIA1 $000F $000F $FFFF"}, "",
       {{0xFFFF, 0xFFFF, 0x20}}, {}, true},
      {"CIA2 target past $FFFF", {"TRANSFER CIA2 $0000 $0001 $FFFF"}, bad + "1", {{0xFFFF, 0xFFFF, -1}}, {}, true},
      {"lines before a refused range stay", {"FILL $C000 $C000 $11", "INJECT $FFFE $03 $01 $02 $03", "FILL $C001 $C001 $22"},
       bad + "2", {{0xC000, 0xC000, 0x11}, {0xC001, 0xC001, -1}, {0xFFFE, 0xFFFF, -1}}, {}},
  };
  // Every case starts from reset shared state, the address pattern, optionally filled registers
  // and an empty current directory.
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.name);
    RESET_SHARED_STATE();
    fillPattern();
    if (c.registers) fillRegisters();
    TempDir dir;
    ASSERT_TRUE(QDir::setCurrent(dir.path(".")));
    int grids = 0;
    // No case here holds UPDATE GRIDS, so the callback must never run.
    EXPECT_EQ(RUN_BROV_SCRIPT(c.script, [&] { ++grids; }), c.message);
    EXPECT_EQ(grids, 0);
    // LINE_COUNT is the script's length even when the run stops at an earlier line.
    EXPECT_EQ(LINE_COUNT, c.script.size());
    for (const Bytes& b : c.image)
      for (int a = b.first; a <= b.last; ++a) {
        const int want = b.value < 0 ? pattern(a) : b.value;
        // Only the first wrong byte of each range is reported.
        if (memAt(a) != want) {
          ADD_FAILURE() << "byte at $" << std::hex << a << " is $" << int(memAt(a)) << ", expected $" << want;
          break;
        }
      }
    QStringList names;
    for (const auto& f : c.files) {
      names << f.first;
      EXPECT_EQ(readFile(f.first), f.second) << f.first.toStdString();
    }
    names.sort();
    // The listing includes hidden files and is sorted by name, so any file beyond the expected
    // ones makes the comparison fail.
    EXPECT_EQ(QDir(".").entryList(QDir::Files | QDir::Hidden, QDir::Name), names);
    // Only the image changes: no load marks, no raw buffer bytes.
    for (long i = 1; i <= 100000; ++i)
      if (MYC64BUFFERTYPE[i] != 0) {
        // Cells are counted from 1.
        ADD_FAILURE() << "load mark set at cell " << i;
        break;
      }
    for (long i = 1; i <= 200000; ++i)
      if (MYBUFFER[i] != 0) {
        ADD_FAILURE() << "raw buffer changed at cell " << i;
        break;
      }
  }
}

// The PARA_ values are shared state that keeps the last parsed values. A "#" as the last character
// leaves the name missing, with PARA_SAVENAMEINT -1. In the second run, values that a line does
// not set keep what an earlier line or run left.
TEST_F(BrovScriptTest, ParsedValuesStayAfterTheRun) {
  EXPECT_EQ(RUN_BROV_SCRIPT({"SAVE PROGRAM $0801 $0802 $C000 #", "FILL $1000 $1001 $AB"}, {}),
            "Missing Parameter In Script Line: 1");
  EXPECT_EQ(PARA_START, 0x0801);  // the failed line's values stay; the second line never ran
  EXPECT_EQ(PARA_ENDE, 0x0802);
  EXPECT_EQ(PARA_TARGET, 0xC000);
  EXPECT_EQ(PARA_SAVENAMEINT, -1);
  EXPECT_EQ(memAt(0x1000), 0);
  EXPECT_EQ(RUN_BROV_SCRIPT({"INJECT $C000 $02 $A9 $EA", "FILL $1000 $1001 $AB"}, {}), "");
  EXPECT_EQ(PARA_START, 0x1000);
  EXPECT_EQ(PARA_ENDE, 0x1001);
  EXPECT_EQ(PARA_AMOUNT, 0x02);
  EXPECT_EQ(PARA_WHAT, 0xAB);
  EXPECT_EQ(PARA_TARGET, 0xC000);
  EXPECT_EQ(LINE_COUNT, 2);
}

// The callback runs once for each UPDATE GRIDS line, and an empty callback is accepted.
TEST_F(BrovScriptTest, UpdateGridsIsCalledWhereTheScriptHoldsIt) {
  int grids = 0;
  EXPECT_EQ(RUN_BROV_SCRIPT({"UPDATE GRIDS", "REM***", "UPDATE GRIDS"}, [&] { ++grids; }), "");
  EXPECT_EQ(grids, 2);
  EXPECT_EQ(RUN_BROV_SCRIPT({"UPDATE GRIDS"}, {}), "");  // no grids to refresh
}

// A file that cannot be created throws FileError instead of returning an error text. The first
// line's fill has already happened, and the third line never runs.
TEST_F(BrovScriptTest, SaveThatCannotCreateItsFileRaisesAfterEarlierLines) {
  TempDir dir;
  ASSERT_TRUE(QDir::setCurrent(dir.path(".")));
  const QStringList script = {"FILL $C000 $C000 $11", "SAVE BINARY $0800 $0801 #nodir/x", "FILL $C001 $C001 $22"};
  EXPECT_THROW(RUN_BROV_SCRIPT(script, {}), FileError);
  EXPECT_EQ(memAt(0xC000), 0x11);
  EXPECT_EQ(memAt(0xC001), 0x00);
}

// Called directly, each command returns -1 for out-of-range arguments, writes no byte and creates
// no file. The final loop checks all 65536 addresses, and a range that ends exactly at $FFFF is
// still accepted, returning 0.
TEST(BrovCommands, RefusedRangesChangeNothing) {
  fillPattern();
  struct Case {
    const char* name;
    std::function<int32_t()> run;
  };
  const Case cases[] = {
      {"fill past $FFFF", [] { return DO_FILL(0xFFFF, 0x10000, 1); }},
      {"fill below $0000", [] { return DO_FILL(-1, 2, 1); }},
      {"fill byte too big", [] { return DO_FILL(0, 2, 0x100); }},
      {"move source past $FFFF", [] { return DO_MOVE_RAM(0xFFFF, 0x10000, 0); }},
      {"move target below $0000", [] { return DO_MOVE_RAM(0, 1, -1); }},
      {"inject past $FFFF", [] { return DO_INJECT({"INJECT $FFFF $02 $01 $02"}, 0xFFFF, 2, 0); }},
      {"colour RAM negative offset", [] { return DO_TRANSFER_COLORRAM(-1, 0, 0); }},
      {"VIC past its end", [] { return DO_TRANSFER_VIC(0, 48, 0); }},
      {"CIA1 past its end", [] { return DO_TRANSFER_CIA1(15, 16, 0); }},
      {"CIA2 past its end", [] { return DO_TRANSFER_CIA2(0, 16, 0); }},
      {"save binary past $FFFF", [] { return DO_SAVE_BINARY(0xFFFF, 0x10000, "never"); }},
      {"save program load address", [] { return DO_SAVE_PROGRAM(0, 1, 0x10000, "never"); }},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.run(), -1) << c.name;
    EXPECT_FALSE(QFile::exists("never"));
  }
  for (int a = 0; a <= 0xFFFF; ++a) ASSERT_EQ(memAt(a), pattern(a)) << a;
  EXPECT_EQ(DO_FILL(0xFFFE, 0xFFFF, 0x42), 0);
  EXPECT_EQ(memAt(0xFFFE), 0x42);
}

// "\n", "\r\n" and "\r" all end a line, and a final line end adds no empty line. The flag becomes
// true when any "\r\n" appears, even among other line ends. Bytes are read as Latin-1.
TEST(BrovFiles, LineEnds) {
  struct Case {
    QByteArray text;
    QStringList lines;
    bool crlf;
  };
  const Case cases[] = {
      {"", {}, false},
      {"BROV 0.1", {"BROV 0.1"}, false},
      {"a\nb\n", {"a", "b"}, false},
      {"a\r\nb\r\n", {"a", "b"}, true},
      {"a\rb\r", {"a", "b"}, false},
      {"a\r\rb", {"a", "", "b"}, false},
      {"a\n\r\nb", {"a", "", "b"}, true},
      {"a\nb\r\nc\rd", {"a", "b", "c", "d"}, true},
      {"\n", {""}, false},
      {"a \t\n", {"a \t"}, false},  // kept as typed; only the interpreter ignores trailing blanks
      {"\xE9t\xE9", {QString::fromLatin1("\xE9t\xE9")}, false},
  };
  for (const Case& c : cases) {
    // Starts opposite to the expected value, so each call is seen to set the flag.
    bool crlf = !c.crlf;
    EXPECT_EQ(SPLIT_SCRIPT_TEXT(c.text, crlf), c.lines) << c.text.toStdString();
    EXPECT_EQ(crlf, c.crlf) << c.text.toStdString();
  }
  // Every line gets a line end, the last one included; an empty list gives no bytes, and
  // characters are written as Latin-1.
  EXPECT_EQ(JOIN_SCRIPT_LINES({"a", "", "b"}, false), QByteArray("a\n\nb\n"));
  EXPECT_EQ(JOIN_SCRIPT_LINES({"a", "", "b"}, true), QByteArray("a\r\n\r\nb\r\n"));
  EXPECT_EQ(JOIN_SCRIPT_LINES({}, true), QByteArray());
  EXPECT_EQ(JOIN_SCRIPT_LINES({QString::fromLatin1("\xE9")}, false), QByteArray("\xE9\n"));
}
