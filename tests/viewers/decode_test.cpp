// The decoders on their own: bytes of the memory image and plain colours in, pictures out.
#include <gtest/gtest.h>

#include <QFont>
#include <QPainter>

#include "core/base.h"
#include "core/loaders.h"
#include "tests/support/fixtures.h"
#include "tests/viewers/helpers.h"
#include "viewers/bitmaps.h"
#include "viewers/frame.h"
#include "viewers/screens.h"
#include "viewers/sprites.h"

using namespace korv;
using namespace korv::test;
using namespace korv::viewers;

namespace {

// These colours are distinct and opaque, so each decoded pixel shows which input colour produced
// it.
constexpr QRgb BG = 0xFF102030u, FG = 0xFFA0B0C0u;
constexpr QRgb C0 = 0xFF110000u, C1 = 0xFF002200u, C2 = 0xFF000033u, C3 = 0xFF444444u;
const HiresColors kHires{BG, FG};
// kHires is built background first, then foreground. kMulti is indexed by a pixel's two-bit value,
// as the multicolour check below shows.
const MultiColors kMulti{C0, C1, C2, C3};

// Every pixel of the w x h block at (x, y) has colour c.
::testing::AssertionResult blockIs(const QImage& img, int x, int y, int w, int h, QRgb c) {
  // Stops at the first mismatch and reports its coordinates and value in hex; an empty block
  // always passes.
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (px(img, x + i, y + j) != c)
        return ::testing::AssertionFailure() << "pixel (" << x + i << ", " << y + j << ") is " << std::hex
                                             << px(img, x + i, y + j) << ", not " << c;
  return ::testing::AssertionSuccess();
}

}  // namespace

// Only the low eight bits count, so 0x1C6 gives the same string as 0xC6, and -1 gives all ones.
TEST(ViewerFrame, IntToBinGivesTheLowEightBitsBit7First) {
  EXPECT_EQ(INTTOBIN(0xC6), "11000110");
  EXPECT_EQ(INTTOBIN(0), "00000000");
  EXPECT_EQ(INTTOBIN(0x1C6), "11000110");
  EXPECT_EQ(INTTOBIN(-1), "11111111");
  EXPECT_EQ(INTTOBIN(1), "00000001");
}

// memSpan returns a pointer into the same storage memAt writes and nullptr for an empty run. It
// throws IndexError for a negative start or for a run past the table's last cell.
TEST(ViewerFrame, MemSpanReadsTheImageAndRefusesRunsOutsideTheTable) {
  memAt(0x1234) = 0x5A;
  memAt(0x1236) = 0xA5;
  const uint8_t* run = memSpan(0x1234, 3);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run[0], 0x5A);
  EXPECT_EQ(run[2], 0xA5);
  EXPECT_EQ(memSpan(0xFFFF, 1), &memAt(0xFFFF));
  EXPECT_EQ(memSpan(0x1234, 0), nullptr);
  EXPECT_THROW(memSpan(-1, 2), IndexError);
  EXPECT_THROW(memSpan(MYC64BUFFER.high - 2, 3), IndexError);  // one cell past the table's end
  // A run that ends exactly on the last cell is accepted.
  EXPECT_NO_THROW(memSpan(MYC64BUFFER.high - 3, 3));
}

// Every byte is checked at scale 2. A hires bit gives two equal pixels, leftmost bit first. A
// multicolour pair, first bit worth 2, picks kMulti's entry, also doubled, so 0xC6 ("11000110")
// gives C3, C0, C1, C2.
TEST(ViewerFrame, PixelDecodingMatchesTheBitStrings) {
  for (int b = 0; b < 256; ++b) {
    const QString bits = INTTOBIN(b);
    QRgb hires[16], multi[8];
    decodeHires(static_cast<uint8_t>(b), kHires, 2, hires);
    decodeMulti(static_cast<uint8_t>(b), kMulti, 2, multi);
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(hires[2 * i], bits[i] == '1' ? FG : BG);
      EXPECT_EQ(hires[2 * i + 1], hires[2 * i]);
    }
    for (int k = 0; k < 4; ++k) {
      const int pair = (bits[2 * k] == '1' ? 2 : 0) + (bits[2 * k + 1] == '1' ? 1 : 0);
      EXPECT_EQ(multi[2 * k], kMulti[static_cast<std::size_t>(pair)]);
      EXPECT_EQ(multi[2 * k + 1], multi[2 * k]);
    }
  }
}

// Copying a 441x388 work bitmap into a 441x387 picture keeps the picture's size and drops the
// extra row.
TEST(ViewerFrame, WorkBitmapIsCutToThePicture) {
  QImage picture = newWorkBitmap(441, 387);
  QImage work = newWorkBitmap(441, 388);
  work.fill(FG);
  copyToPicture(picture, work);
  EXPECT_EQ(picture.size(), QSize(441, 387));
  EXPECT_TRUE(blockIs(picture, 0, 0, 441, 387, FG));
}

// Sprite cells start at (49, 43) in an area's grid, and each bit is drawn 2 by 2. So 0xC6 fills x
// = 49..64 of rows 43 and 44.
TEST(SpriteDecoding, RowStartingWithC6InHiresAndMulticolour) {
  poke(0x1000, {0xC6});  // area 1, sprite 1, row 0, first byte
  const QImage mono = sprites::renderMonoArea(1, kHires);
  const int expected[8] = {1, 1, 0, 0, 0, 1, 1, 0};
  for (int x = 0; x < 8; ++x) EXPECT_TRUE(blockIs(mono, 49 + 2 * x, 43, 2, 2, expected[x] ? FG : BG)) << x;
  EXPECT_TRUE(blockIs(mono, 49 + 16, 43, 32, 42, BG));  // the rest of the sprite is zero bits
  EXPECT_TRUE(blockIs(mono, 49, 45, 16, 40, BG));

  const QImage multi = sprites::renderMultiArea(1, kMulti);
  // At scale 2 a multicolour pair is 4 pixels wide, so the four pairs of 0xC6 fill x = 49..64.
  const QRgb pairs[4] = {C3, C0, C1, C2};  // %11, %00, %01, %10
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(blockIs(multi, 49 + 4 * k, 43, 4, 2, pairs[k])) << k;
  EXPECT_TRUE(blockIs(multi, 49 + 16, 43, 32, 42, C0));
}

TEST(SpriteDecoding, SpritesFillTheirGridCells) {
  // Sprite 10 (second row, second column) all set bits; its neighbours stay background.
  for (int i = 0; i < 63; ++i) memAt(0x3000 + 64 * 9 + i) = 0xFF;
  const QImage img = sprites::renderMonoArea(3, kHires);
  // Cells are 49 pixels apart across and 43 down, eight per row. Sprite 10 therefore fills 48x42
  // at (98, 86), and the lines around it at x 97 and 146 and y 85 and 128 stay grey.
  EXPECT_TRUE(blockIs(img, 98, 86, 48, 42, FG));
  EXPECT_EQ(px(img, 97, 100), clMedGray);
  EXPECT_EQ(px(img, 146, 100), clMedGray);
  EXPECT_EQ(px(img, 120, 85), clMedGray);
  EXPECT_EQ(px(img, 120, 128), clMedGray);
  EXPECT_TRUE(blockIs(img, 49, 86, 48, 42, BG));
}

TEST(SpriteDecoding, GridBorderLinesAndLabels) {
  const QImage img = sprites::renderMonoArea(0, kHires);
  // Nine columns of 49 give 441; nine rows of 43 give 387, plus one row that is never drawn.
  ASSERT_EQ(img.size(), QSize(441, 388));
  for (int x : {0, 100, 440}) {
    EXPECT_EQ(px(img, x, 0), clMedGray) << x;
    EXPECT_EQ(px(img, x, 386), clMedGray) << x;
    EXPECT_EQ(px(img, x, 387), clBlack) << x;  // the row under the field is never drawn
  }
  for (int y : {1, 200, 385}) {
    EXPECT_EQ(px(img, 0, y), clMedGray) << y;
    EXPECT_EQ(px(img, 440, y), clMedGray) << y;
  }
  for (int i = 1; i <= 8; ++i) {
    // Grid lines fall on the last pixel of each 49 or 43 step.
    EXPECT_EQ(px(img, 20, 43 * i - 1), clMedGray) << i;  // horizontal lines
    EXPECT_EQ(px(img, 49 * i - 1, 30), clMedGray) << i;  // vertical lines
    EXPECT_EQ(px(img, 20, 43 * i), clSilver) << i;  // first row of a sprite cell
  }
  EXPECT_EQ(px(img, 30, 30), clSilver);  // the empty corner cell
  EXPECT_EQ(px(img, 49 * 8, 5), clSilver);
  // The heads are written in a dark pen on the silver field.
  const auto hasInk = [&img](int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x)
        if (qGray(px(img, x, y)) < 100) return true;
    return false;
  };
  EXPECT_TRUE(hasInk(59, 14, 38, 20));   // "$0000" over the first column
  EXPECT_TRUE(hasInk(10, 57, 38, 20));   // "$0000" before the first row
  // The corner cell, above the row heads and left of the column heads, holds no text.
  EXPECT_FALSE(hasInk(1, 1, 46, 12));
}

namespace {

// A head's text as the grid writes it: black, top-left at (x, y), on the silver field.
QImage headDrawn(int x, int y, const QString& text, int pixelSize) {
  // Uses the same size and silver field as a sprite grid, so crops match pixel for pixel when font
  // and text agree.
  QImage img = newWorkBitmap(441, 388);
  img.fill(clSilver);
  QPainter p(&img);
  QFont font = p.font();
  font.setPixelSize(pixelSize);
  p.setFont(font);
  p.setPen(QColor(Qt::black));
  p.drawText(QRect(x, y, 200, 40), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
  return img;
}

// The box of a head: from its top-left corner to just before the next grid line.
constexpr int kHeadWidth = 38, kHeadHeight = 20;

// Compares the 38x20 boxes at (x, y) in both images for exact pixel equality.
bool sameHead(const QImage& a, const QImage& b, int x, int y) {
  return a.copy(x, y, kHeadWidth, kHeadHeight) == b.copy(x, y, kHeadWidth, kHeadHeight);
}

}  // namespace

TEST(SpriteDecoding, RowHeadsReadTheAddressOfTheirFirstSprite) {
  // The font size is the grid's own: found on the first column's head, "$0000" in every area.
  const QImage area0 = sprites::renderMonoArea(0, kHires);
  int size = 0;
  // The first size from 6 to 24 that draws the grid's column head exactly wins; the loop stops
  // once size is set.
  for (int s = 6; s <= 24 && size == 0; ++s)
    if (sameHead(area0, headDrawn(59, 14, "$0000", s), 59, 14)) size = s;
  ASSERT_NE(size, 0) << "no font size draws the column head";
  struct Case {
    int area, row;  // rows counted from 1
    const char* text;
  };
  // A row of 8 sprites of 64 bytes spans 0x200 and an area spans 0x1000. So area 15, row 8 reads
  // 0xF000 + 7 * 0x200 = $FE00.
  const Case cases[] = {{0, 1, "$0000"}, {0, 2, "$0200"}, {0, 8, "$0E00"},
                        {1, 1, "$1000"}, {1, 8, "$1E00"}, {15, 8, "$FE00"}};
  for (const Case& c : cases) {
    const QImage grid = sprites::renderMultiArea(c.area, kMulti);
    // Row heads sit at x 10, 14 pixels into the row's 43-pixel step; row 2 gives y 100.
    const int y = 43 * c.row + 14;
    EXPECT_TRUE(sameHead(grid, headDrawn(10, y, c.text, size), 10, y)) << "area " << c.area << " row " << c.row;
  }
  // The comparison tells the texts apart.
  EXPECT_FALSE(sameHead(area0, headDrawn(10, 100, "$0400", size), 10, 100));
}

TEST(SpriteDecoding, SixtyFourthByteIsNeverDrawn) {
  // Fills all 64 bytes of area 2's first sprite, then changes only the last one; neither the grid
  // nor the sheet may change.
  for (int i = 0; i < 64; ++i) memAt(0x2000 + i) = static_cast<uint8_t>(i * 7);
  const QImage before = sprites::renderMultiArea(2, kMulti);
  QImage sheetBefore = newWorkBitmap(192, 168);
  sprites::SAVEMONODRAWAREA(sheetBefore, 2, kHires);
  memAt(0x2000 + 63) = 0xAA;
  EXPECT_EQ(sprites::renderMultiArea(2, kMulti), before);
  QImage sheetAfter = newWorkBitmap(192, 168);
  sprites::SAVEMONODRAWAREA(sheetAfter, 2, kHires);
  EXPECT_EQ(sheetAfter, sheetBefore);
}

TEST(SpriteDecoding, LastAreaReadsUpToFFFE) {
  memAt(0xFFFE) = 0x01;  // sprite 64, row 20, last byte, last bit
  memAt(0xFFFF) = 0xFF;
  MYC64BUFFER[65537] = 0xFF;  // spare cell after the image
  // Area 15 starts at 0xF000, so sprite 64 starts at 0xFFC0 and its last drawn byte is 0xFFC0 + 62
  // = 0xFFFE. Neither 0xFFFF nor the cell after the image may show.
  const QImage img = sprites::renderMonoArea(15, kHires);
  // Sprite 64 is column 8, row 8 of the grid, so its cell starts at (392, 344).
  const int x0 = 49 + 49 * 7, y0 = 43 + 43 * 7;
  EXPECT_TRUE(blockIs(img, x0 + 46, y0 + 40, 2, 2, FG));
  // Everything left of the last 2-pixel column stays background across all 42 rows.
  EXPECT_TRUE(blockIs(img, x0, y0, 46, 42, BG));
}

// The sheet draws 8 sprites of 24x21 per row at one pixel per bit. Sprite 9 starts at (0, 21) and
// sprite 64 at (168, 147), with its last pixel at (191, 167).
TEST(SpriteSheet, SpritesSitAtTheirSheetPlaces) {
  poke(0x4000 + 64 * 8, {0x80});       // sprite 9: top-left pixel
  poke(0x4000 + 64 * 63, {0x80});      // sprite 64: top-left pixel
  poke(0x4000 + 64 * 63 + 62, {0x01}); // sprite 64: bottom-right pixel
  QImage sheet = newWorkBitmap(192, 168);
  sprites::SAVEMONODRAWAREA(sheet, 4, kHires);
  EXPECT_EQ(px(sheet, 0, 21), FG);
  EXPECT_EQ(px(sheet, 1, 21), BG);
  EXPECT_EQ(px(sheet, 0, 20), BG);
  EXPECT_EQ(px(sheet, 168, 147), FG);
  EXPECT_EQ(px(sheet, 167, 147), BG);
  EXPECT_EQ(px(sheet, 191, 167), FG);
  int fg = 0;
  for (int y = 0; y < 168; ++y)
    for (int x = 0; x < 192; ++x) fg += px(sheet, x, y) == FG;
  EXPECT_EQ(fg, 3);  // everything else is background: the sprites cover the whole sheet

  poke(0x5000, {0xC6});
  QImage multi = newWorkBitmap(192, 168);
  sprites::SAVEMULTIDRAWAREA(multi, 5, kMulti);
  const QRgb pairs[4] = {C3, C0, C1, C2};
  // On the multicolour sheet a pair is 2 pixels wide and 1 high.
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(blockIs(multi, 2 * k, 0, 2, 1, pairs[k])) << k;
  EXPECT_TRUE(blockIs(multi, 0, 1, 192, 167, C0));
}

// A byte at 0x2000 + 320*row + 8*cell + line holds pixel row 8*row + line, starting at x = 8*cell.
// For example, {12, 20, 3} is 0x2FA3, drawn at (160, 99).
TEST(BitmapDecoding, HiresAndMulticolourBytesLandInTheirCells) {
  struct Case {
    int row, cell, line;
  };
  const Case cases[] = {{0, 0, 0}, {0, 39, 7}, {12, 20, 3}, {24, 39, 7}};
  for (const Case& c : cases) memAt(0x2000 + 320 * c.row + 8 * c.cell + c.line) = 0xC6;
  const QImage mono = bitmaps::renderMonoBitmap(1, kHires);
  const QImage multi = bitmaps::renderMultiBitmap(1, kMulti);
  ASSERT_EQ(mono.size(), QSize(320, 200));
  const int bits[8] = {1, 1, 0, 0, 0, 1, 1, 0};
  const QRgb pairs[4] = {C3, C0, C1, C2};
  for (const Case& c : cases) {
    const int x = 8 * c.cell, y = 8 * c.row + c.line;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(px(mono, x + i, y), bits[i] ? FG : BG) << c.row << "/" << c.cell;
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(blockIs(multi, x + 2 * k, y, 2, 1, pairs[k]));
  }
  int fg = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) fg += px(mono, x, y) == FG;
  EXPECT_EQ(fg, 4 * 4);
}

// Slot 7 starts at 0xE000, so its last byte is 0xE000 + 7999 = 0xFF3F, the bottom-right 8 pixels;
// 0xFF40 lies past it.
TEST(BitmapDecoding, LastSlotReadsUpToFF3F) {
  memAt(0xFF3F) = 0xFF;
  memAt(0xFF40) = 0xFF;
  const QImage img = bitmaps::renderMonoBitmap(7, kHires);
  EXPECT_TRUE(blockIs(img, 312, 199, 8, 1, FG));
  EXPECT_TRUE(blockIs(img, 0, 0, 320, 199, BG));
}

// Bitmap slot 2 is 0x4000 and screen slot 1 is 0x0400. Pairs %01 and %10 take the screen byte's
// high and low nibble (0x1E gives 1 and 14). Before any snapshot, %00 and %11 give palette 0.
TEST(KoalaDecoding, ColoursBeforeAnySnapshot) {
  fillPalette();
  poke(0x4000, {0x1B});  // %00 %01 %10 %11
  poke(0x0400, {0x1E});  // screen slot 1, cell 0
  const QImage img = bitmaps::renderKoala(2, 1);
  EXPECT_TRUE(blockIs(img, 0, 0, 2, 1, pal(0)));
  EXPECT_TRUE(blockIs(img, 2, 0, 2, 1, pal(1)));
  EXPECT_TRUE(blockIs(img, 4, 0, 2, 1, pal(14)));
  EXPECT_TRUE(blockIs(img, 6, 0, 2, 1, pal(0)));
}

TEST(KoalaDecoding, SnapshotColoursStayAfterAProgramLoad) {
  fillPalette();
  SnapshotContent snap;
  // Only the low nibble of $D021 and of colour RAM picks the palette entry.
  snap.vicRegs[0x21] = static_cast<char>(0xF6);
  snap.colorRam[0] = static_cast<char>(0xF5);
  snap.colorRam[999] = 0x07;
  LOAD_VSF_BYTES(makeSnapshot(snap));
  // Loaded at 0x0400, data[0] is cell 0 of screen slot 1 and data[999] its last cell. data[0x1C00]
  // is the first byte of bitmap slot 1 at 0x2000.
  QByteArray data(0x2000 + 8000, '\0');  // bitmap slot 1 loaded from $0400 on, screen slot 1 first
  data[0] = 0x1E;
  data[999] = 0x2D;
  data[0x2000 - 0x400] = 0x1B;
  data[0x2000 - 0x400 + 7999] = static_cast<char>(0xE4);  // %11 %10 %01 %00
  LOAD_PRG_BYTES(makePrg(0x0400, data));
  // IAMVICE reads 0 after the program load, yet the colours checked below still come from the
  // snapshot.
  ASSERT_EQ(IAMVICE, 0);
  const QImage img = bitmaps::renderKoala(1, 1);
  EXPECT_TRUE(blockIs(img, 0, 0, 2, 1, pal(6)));  // $D021 $F6: palette 6
  EXPECT_TRUE(blockIs(img, 2, 0, 2, 1, pal(1)));
  EXPECT_TRUE(blockIs(img, 4, 0, 2, 1, pal(14)));
  EXPECT_TRUE(blockIs(img, 6, 0, 2, 1, pal(5)));  // colour RAM $F5: palette 5
  // The last cell: screen byte $2D, colour RAM element 1000.
  EXPECT_TRUE(blockIs(img, 312, 199, 2, 1, pal(7)));
  // %10 takes the low nibble of 0x2D, which is 13; %01 takes the high nibble, 2; %00 takes the
  // background from $D021.
  EXPECT_TRUE(blockIs(img, 314, 199, 2, 1, pal(13)));
  EXPECT_TRUE(blockIs(img, 316, 199, 2, 1, pal(2)));
  EXPECT_TRUE(blockIs(img, 318, 199, 2, 1, pal(6)));
}

TEST(KoalaDecoding, LastSlotAndScreenStayInsideTheImage) {
  fillPalette();
  memAt(0xFFE7) = 0x10;  // screen slot 63, last cell: %01 takes palette 1
  memAt(0xFF3F) = 0x55;  // slot 7, last byte: all %01
  // Screen slot 63 is 63 * 0x400 = 0xFC00, so its last cell is 0xFFE7; bitmap slot 7 ends at
  // 0xFF3F; 0x55 is %01 four times.
  const QImage img = bitmaps::renderKoala(7, 63);
  EXPECT_TRUE(blockIs(img, 312, 199, 8, 1, pal(1)));
}

TEST(ScreenDecoding, SpaceScreenShowsTheCharacterAt100) {
  // Bank 1, screen slot 2 ($4800), charset slot 3 ($5800).
  for (int i = 0; i < 1000; ++i) memAt(0x4800 + i) = 0x20;
  // The glyph is a diagonal: line j has only bit 7-j set, so a pixel is foreground exactly when x
  // % 8 equals y % 8.
  const int glyph[8] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
  // Code 0x20 reads 8 bytes at charset + 0x20 * 8 = 0x5900.
  for (int j = 0; j < 8; ++j) memAt(0x5800 + 0x100 + j) = static_cast<uint8_t>(glyph[j]);
  memAt(0x5800) = 0xFF;  // code 0 must not show
  const QImage mono = screens::renderMonoScreen(1, 2, 3, kHires);
  ASSERT_EQ(mono.size(), QSize(320, 200));
  int wrong = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) wrong += px(mono, x, y) != ((x % 8) == (y % 8) ? FG : BG);
  EXPECT_EQ(wrong, 0);

  // 0x1B gives pairs 0, 1, 2, 3 from left to right, so column x shows kMulti[(x % 8) / 2].
  for (int j = 0; j < 8; ++j) memAt(0x5900 + j) = 0x1B;
  const QImage multi = screens::renderMultiScreen(1, 2, 3, kMulti);
  wrong = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) wrong += px(multi, x, y) != kMulti[static_cast<std::size_t>((x % 8) / 2)];
  EXPECT_EQ(wrong, 0);
}

// Bank 3 is 0xC000, so screen slot 15 is 0xFC00 and charset slot 7 is 0xF800. Code 0xFF's eight
// lines lie at 0xFFF8..0xFFFF, and only the last is set.
TEST(ScreenDecoding, LastBankReadsUpToFFFF) {
  memAt(0xFC00) = 0xFF;  // bank 3, screen slot 15, first cell: code $FF
  memAt(0xFFE7) = 0xFF;  // last cell
  memAt(0xFFFF) = 0xFF;  // charset slot 7, code $FF, last line
  const QImage img = screens::renderMonoScreen(3, 15, 7, kHires);
  EXPECT_TRUE(blockIs(img, 0, 7, 8, 1, FG));
  EXPECT_TRUE(blockIs(img, 312, 199, 8, 1, FG));
  EXPECT_TRUE(blockIs(img, 0, 0, 8, 7, BG));
}

TEST(ScreenDecoding, BankTextsSplitIntoItems) {
  // A bank holds eight charset slots of 0x800 bytes each.
  EXPECT_EQ(screens::CHARSET_TEXT(0),
            "$0000-$07FF, $0800-$0FFF, $1000-$17FF, $1800-$1FFF, $2000-$27FF, $2800-$2FFF, $3000-$37FF, $3800-$3FFF");
  const QStringList charsets = screens::SPLIT_ITEMS(screens::CHARSET_TEXT(3));
  ASSERT_EQ(charsets.size(), 8);
  EXPECT_EQ(charsets.first(), "$C000-$C7FF");
  EXPECT_EQ(charsets.last(), "$F800-$FFFF");
  // Screen slots are 0x400 apart and 1000 bytes long, so slot 1 runs $0400-$07E7.
  const QStringList screens0 = screens::SPLIT_ITEMS(screens::SCREEN_TEXT(0));
  ASSERT_EQ(screens0.size(), 16);
  EXPECT_EQ(screens0[1], "$0400-$07E7");
  EXPECT_EQ(screens0.last(), "$3C00-$3FE7");
  EXPECT_EQ(screens::SPLIT_ITEMS(screens::SCREEN_TEXT(3)).last(), "$FC00-$FFE7");
}

// Each drawing reports 1 once, then every number from 1 to units. units is 64 for the sprite grid
// and 25 for the others.
TEST(Progress, EveryUnitIsReported) {
  struct Case {
    const char* view;
    std::function<void(const Progress&)> draw;
    int units;
  };
  const Case cases[] = {
      {"sprites", [](const Progress& p) { sprites::renderMultiArea(0, kMulti, p); }, 64},
      {"bitmap", [](const Progress& p) { bitmaps::renderMonoBitmap(0, kHires, p); }, 25},
      {"koala", [](const Progress& p) { bitmaps::renderKoala(0, 0, p); }, 25},
      {"screen", [](const Progress& p) { screens::renderMultiScreen(0, 0, 0, kMulti, p); }, 25},
  };
  for (const Case& c : cases) {
    std::vector<int> seen;
    c.draw([&seen](int n) { seen.push_back(n); });
    // For units = 3, the wanted list is {1, 1, 2, 3}.
    std::vector<int> want{1};
    for (int n = 1; n <= c.units; ++n) want.push_back(n);
    EXPECT_EQ(seen, want) << c.view;
  }
}
