// The navigation bar drawn from the entries: column colours, scale, labels, markers, clicks.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <vector>

#include "core/base.h"
#include "platform/hexconv.h"
#include "disassembler/navigation.h"

using namespace korv;

namespace {

// Distinct colours, none of them black or white, so every rule shows.
const NaviPalette kPalette = {0x112233, 0x445566, 0x778899, 0xAABBCC, 0x102030};
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kWhite = 0xFFFFFF;

struct EntryRun {
  int32_t kind;
  int32_t count;
  int32_t bytes;  // BYTEAMOUNT of each entry
};

// Writes entries from address 0 on, one run after the other, and sets IDN.
void setEntries(const std::vector<EntryRun>& runs) {
  long i = 1;
  int32_t address = 0;
  for (const EntryRun& r : runs)
    for (int32_t n = 0; n < r.count; ++n) {
      TDISSENTRY& e = INTERNALDISS[i++];
      e = TDISSENTRY{};
      e.IDTYPE = r.kind;
      e.BYTEAMOUNT = r.bytes;
      e.MEMORYADDRESS = "$" + intToHex(address, 4);
      address += r.bytes;
    }
  IDN = static_cast<int32_t>(i);
}

QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

// The colour of a column, read on a row above the ticks.
QRgb column(const QImage& img, int x) { return at(img, x, 0); }

class Bar : public ::testing::Test {
 protected:
  void TearDown() override { IDN = 0; }
};

TEST_F(Bar, OneByteEntriesFillEveryColumn) {
  setEntries({{4, 65536, 1}});
  const QImage bar = navigationBarImage(kPalette);
  ASSERT_EQ(bar.size(), QSize(513, 50));
  // The last column uses the entries up and is drawn from them all the same.
  for (int x = 0; x <= 511; ++x) ASSERT_EQ(column(bar, x), kPalette.under120) << x;
  EXPECT_EQ(column(bar, 512), kBlack);
  // Rows 0 to 31 carry the colour, row 32 does not.
  EXPECT_EQ(at(bar, 5, 31), kPalette.under120);
  EXPECT_EQ(at(bar, 5, 24), kPalette.under120);
  EXPECT_EQ(at(bar, 511, 31), kPalette.under120);
  EXPECT_EQ(at(bar, 511, 32), kBlack);
}

// A whole image whose last block ($FF80-$FFFF) holds one kind of entry: column 511 takes that
// block's colour by the same rules as the others; the columns before it are as they always were.
struct LastColumnCase {
  const char* what;
  std::vector<EntryRun> lastBlock;  // the entries of $FF80-$FFFF
  QRgb colour;
};

void PrintTo(const LastColumnCase& c, std::ostream* os) { *os << c.what; }

class LastColumn : public ::testing::TestWithParam<LastColumnCase> {
 protected:
  void TearDown() override { IDN = 0; }
};

TEST_P(LastColumn, IsDrawnFromItsEntries) {
  const LastColumnCase& c = GetParam();
  std::vector<EntryRun> runs = {{3, 65408, 1}};
  runs.insert(runs.end(), c.lastBlock.begin(), c.lastBlock.end());
  setEntries(runs);
  const QImage bar = navigationBarImage(kPalette);
  for (int x = 0; x <= 510; ++x) ASSERT_EQ(column(bar, x), kPalette.from128) << c.what << ", column " << x;
  EXPECT_EQ(column(bar, 511), c.colour) << c.what;
  EXPECT_EQ(column(bar, 512), kBlack) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    FullImage, LastColumn,
    ::testing::Values(LastColumnCase{"code", {{3, 128, 1}}, kPalette.from128},
                      LastColumnCase{"three-byte code up to $FFFF", {{3, 42, 3}, {3, 1, 2}}, kPalette.from128},
                      LastColumnCase{"unknown bytes", {{4, 128, 1}}, kPalette.under120},
                      LastColumnCase{"excluded", {{2, 128, 1}}, kPalette.excluded},
                      LastColumnCase{"not loaded", {{0, 128, 1}}, kPalette.notLoaded},
                      LastColumnCase{"a single entry", {{4, 1, 128}}, kPalette.under120}));

struct ColumnCase {
  const char* what;
  std::vector<EntryRun> runs;
  std::vector<QRgb> columns;  // colours of columns 0, 1, ...
};

class Columns : public ::testing::TestWithParam<ColumnCase> {
 protected:
  void TearDown() override { IDN = 0; }
};

TEST_P(Columns, ColourRules) {
  const ColumnCase& c = GetParam();
  std::vector<EntryRun> runs = c.runs;
  runs.push_back({4, 4096, 1});  // more columns follow, so these are drawn
  setEntries(runs);
  const QImage bar = navigationBarImage(kPalette);
  for (std::size_t x = 0; x < c.columns.size(); ++x)
    EXPECT_EQ(column(bar, static_cast<int>(x)), c.columns[x]) << c.what << ", column " << x;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, Columns,
    ::testing::Values(
        ColumnCase{"unknown bytes only", {{4, 128, 1}}, {kPalette.under120}},
        ColumnCase{"120 code bytes", {{3, 120, 1}, {4, 8, 1}}, {kPalette.from120}},
        ColumnCase{"119 code bytes", {{3, 119, 1}, {4, 9, 1}}, {kPalette.under120}},
        ColumnCase{"128 code bytes", {{3, 128, 1}}, {kPalette.from128}},
        ColumnCase{"100 excluded and 28 not loaded", {{2, 100, 1}, {0, 28, 1}}, {kPalette.excluded}},
        ColumnCase{"80 excluded", {{2, 80, 1}, {3, 48, 1}}, {kPalette.under120}},
        ColumnCase{"81 not loaded beat 47 excluded", {{0, 81, 1}, {2, 47, 1}}, {kPalette.notLoaded}},
        ColumnCase{"81 not loaded beat 47 code", {{3, 47, 1}, {0, 81, 1}}, {kPalette.notLoaded}},
        ColumnCase{"excluded beat 128 code", {{2, 81, 1}, {3, 47, 1}, {3, 128, 1}},
                   {kPalette.excluded, kPalette.from128}},
        // 43 three-byte instructions stop at 129 bytes; the next entry lies at $0081 (remainder 1),
        // so nothing is stepped back over.
        ColumnCase{"three-byte code", {{3, 86, 3}}, {kPalette.from128, kPalette.from128}},
        // Column 0: 42 three-byte instructions and one of two bytes reach 128, the instruction at
        // $0080 brings 131. The next entry, $0083, has remainder 3: the column gives the $0080
        // instruction back, and column 1 counts it again, reaching its 120 code bytes only so.
        ColumnCase{"step back",
                   {{3, 42, 3}, {3, 1, 2}, {3, 1, 3}, {3, 117, 1}, {4, 8, 1}},
                   {kPalette.from128, kPalette.from120}},
        // Column 0 stops at its 128th entry with exactly 128 bytes: the one-byte entry at $0080
        // begins column 1, which holds the 128 code bytes of $0080-$00FF.
        ColumnCase{"128 entries leave the next block's first byte",
                   {{3, 128, 1}, {3, 1, 1}, {3, 127, 1}},
                   {kPalette.from128, kPalette.from128, kPalette.under120}},
        // 43 entries hold exactly 128 bytes; that is no stop, so column 0 takes the one-byte
        // entry at $0080 as well (129). The next entry, $0081, has remainder 1: nothing is given
        // back, and column 1 ($0081-$0100) holds only 127 code bytes.
        ColumnCase{"128 bytes in fewer entries take the next block's first byte",
                   {{3, 42, 3}, {3, 1, 2}, {3, 1, 1}, {3, 127, 1}},
                   {kPalette.from128, kPalette.from120, kPalette.under120}}));

TEST_F(Bar, StepBackStopsAtTheFirstEntry) {
  // Malformed entries whose remainders all lie in 2-9 are stepped back over no further than
  // the first entry.
  setEntries({{3, 200, 1}});
  for (long i = 1; i < IDN; ++i) INTERNALDISS[i].MEMORYADDRESS = "$0005";
  const QImage bar = navigationBarImage(kPalette);
  EXPECT_EQ(column(bar, 0), kPalette.from128);
}

TEST_F(Bar, BeforeAnyRunOnlyTheScaleOnBlack) {
  IDN = 0;
  const QImage bar = navigationBarImage(kPalette);
  for (int x = 0; x < 513; ++x)
    for (int y = 0; y < 25; ++y) ASSERT_EQ(at(bar, x, y), kBlack) << x << "," << y;
  for (int i = 0; i < 16; ++i)
    for (int y = 25; y <= 31; ++y) EXPECT_EQ(at(bar, 32 * i, y), kWhite) << i << "," << y;
  EXPECT_EQ(at(bar, 1, 25), kBlack);
  for (int x = 0; x <= 2; ++x) EXPECT_EQ(at(bar, x, 43), kWhite) << x;
  EXPECT_EQ(at(bar, 512, 43), kBlack);
  IDN = 1;  // a run that found no entries draws the same
  EXPECT_EQ(navigationBarImage(kPalette), bar);
}

TEST_F(Bar, TicksOverTheColumns) {
  setEntries({{3, 65536, 1}});
  const QImage bar = navigationBarImage(kPalette);
  EXPECT_EQ(at(bar, 32, 24), kPalette.from128);
  EXPECT_EQ(at(bar, 32, 25), kWhite);
  EXPECT_EQ(at(bar, 33, 25), kPalette.from128);
}

TEST_F(Bar, LabelsAreWhiteOnBlack) {
  IDN = 0;
  const QImage bar = navigationBarImage(kPalette);
  QFont font;
  font.setPointSize(7);
  const QFontMetrics fm(font, &bar);
  const int w = fm.horizontalAdvance("$1000"), h = fm.height();
  // The label of $1000 stands at (35, 32); inside its box only black and white.
  int white = 0;
  for (int x = 35; x < 35 + w; ++x)
    for (int y = 32; y < std::min(32 + h, 50); ++y) {
      const QRgb c = at(bar, x, y);
      ASSERT_TRUE(c == kBlack || c == kWhite) << x << "," << y;
      if (c == kWhite && y != 43) ++white;
    }
  EXPECT_GT(white, 10);
  EXPECT_LT(white, w * std::min(h, 18) / 2);  // on a black background
  // Nothing left of the first label's box but the tick.
  EXPECT_EQ(at(bar, 1, 35), kBlack);
  EXPECT_EQ(at(bar, 0, 35), kWhite);
}

// The marker shape around its tip: an 11-pixel black edge from row `top`, the inside one row
// lower and one column narrower on each side; every other pixel as it was before.
void expectMarker(const QImage& pic, const QImage& before, int tip, int top, QRgb inside) {
  for (int x = std::max(tip - 7, 0); x <= std::min(tip + 7, pic.width() - 1); ++x)
    for (int y = 0; y < pic.height(); ++y) {
      const int d = std::abs(x - tip);
      QRgb expected = at(before, x, y);
      if (d <= 5 && y >= top && y < top + 6 - d) expected = kBlack;
      if (d <= 4 && y >= top + 1 && y < top + 5 - d) expected = inside;
      ASSERT_EQ(at(pic, x, y), expected) << "column " << x << " row " << y;
    }
}

TEST_F(Bar, MarkersAtTheEnds) {
  setEntries({{3, 65536, 1}});
  const QImage before = barPictureOf(navigationBarImage(kPalette));
  ASSERT_EQ(before.size(), QSize(512, 50));
  QImage pic = before;
  drawPreviewMarker(pic, positionValue("$FF80"));
  drawPositionMarker(pic, positionValue("$0000"));
  expectMarker(pic, before, 0, 1, 0x00FFFF);
  expectMarker(pic, before, 511, 9, 0xFFFF00);
  // The tips: black, with the colour just above.
  EXPECT_EQ(at(pic, 0, 6), kBlack);
  EXPECT_EQ(at(pic, 0, 5), 0x00FFFF);
  EXPECT_EQ(at(pic, 0, 7), kPalette.from128);
  EXPECT_EQ(at(pic, 511, 14), kBlack);
  EXPECT_EQ(at(pic, 511, 13), 0xFFFF00);
}

TEST_F(Bar, MarkersInsideTheBar) {
  setEntries({{3, 65536, 1}});
  const QImage before = barPictureOf(navigationBarImage(kPalette));
  QImage pic = before;
  drawPositionMarker(pic, positionValue("$0810"));  // $0810 / 128 = 16
  expectMarker(pic, before, 16, 1, 0x00FFFF);
  const QImage withPosition = pic;
  drawPreviewMarker(pic, positionValue("$0FFF"));  // 31
  expectMarker(pic, withPosition, 31, 9, 0xFFFF00);
}

struct ClickCase {
  int32_t column;
  const char* position;
};

class Click : public ::testing::TestWithParam<ClickCase> {};

TEST_P(Click, PositionOfTheClickedColumn) {
  const ClickCase& c = GetParam();
  EXPECT_EQ(barClickPosition(c.column), QString(c.position));
  // Markers for any position stay inside the picture.
  QImage pic(512, 50, QImage::Format_RGB32);
  pic.fill(0);
  drawPositionMarker(pic, positionValue(c.position));
  drawPreviewMarker(pic, positionValue(c.position));
}

INSTANTIATE_TEST_SUITE_P(Bar, Click,
                         ::testing::Values(ClickCase{0, "$0000"}, ClickCase{1, "$0080"}, ClickCase{32, "$1000"},
                                           ClickCase{511, "$FF80"}, ClickCase{512, "$10000"},
                                           ClickCase{-1, "$FFFFFF80"}, ClickCase{-300, "$FFFF6A00"},
                                           ClickCase{5000, "$9C400"}));

TEST(BarClick, LeftOfTheBarTheMarkerShowsItsRightEdge) {
  QImage pic(512, 50, QImage::Format_RGB32);
  pic.fill(0xFF000000 | kPalette.from128);
  drawPositionMarker(pic, positionValue(barClickPosition(-1)));  // tip at column -1
  EXPECT_EQ(at(pic, 4, 1), kBlack);
  EXPECT_EQ(at(pic, 5, 1), kPalette.from128);
  EXPECT_EQ(at(pic, 0, 2), 0x00FFFF);
}

}  // namespace
