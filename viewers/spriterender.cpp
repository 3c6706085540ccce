/*
 * Draws the sprites of a 4 KB area of the memory image in two forms. The view path, renderArea,
 * draws the labelled field through DRAWGRID and then places each of the 64 sprites in its own 49 x
 * 43 cell, with every pixel enlarged. The export path, sheetArea, packs the same 64 sprites at 1:1
 * into a 192 x 168 sheet. Both paths find sprite n of area a through spriteStart and read its
 * bytes through spriteData. The hires and multicolour variants differ only in the decoder and its
 * pixel width.
 */
#include "viewers/spriterender.h"

#include <QFont>
#include <QPainter>

#include "core/base.h"
#include "platform/addressrange.h"
#include "platform/hexconv.h"
#include "platform/pixelbox.h"

using namespace korv::viewers;

namespace korv::sprites {

namespace {

constexpr int SPRITE_BYTES = 63;  // 21 rows of 3 bytes; the 64th byte of a sprite is never drawn
constexpr int CELL_W = 49;
constexpr int CELL_H = 43;
constexpr int FIELD_W = 441;  // the silver field with its border
constexpr int FIELD_H = 387;

// Returns a pointer to the sprite's bytes in the memory image; sprite row r reads offsets 3r to 3r
// + 2.
const uint8_t* spriteData(int32_t start) { return memSpan(start, SPRITE_BYTES); }

// Sprites are 64 bytes apart and numbered from 1, so sprite 3 of area 2 starts at 0x2000 + 128 =
// 0x2080.
int spriteStart(int32_t area, int n) { return area * 0x1000 + 64 * (n - 1); }

}  // namespace

QString AREA_ITEM(int a) { return AddressRange{a * 0x1000, a * 0x1000 + 0xFFF}.text(u" - "); }

void DRAWGRID(QImage& TEMPBMP, int32_t DRAWAREAPOS) {
  // Silver field with a one-pixel border.
  korv::outlinedBox(TEMPBMP, 0, 0, FIELD_W, FIELD_H, clMedGray, clSilver);
  // Grid lines between the cells.
  for (int i = 1; i <= 8; ++i) korv::horizontalLine(TEMPBMP, 0, FIELD_W, CELL_H * i - 1, clMedGray);
  // The lines sit on the last pixel of each cell, at x = 48, 97 ... 391 and y = 42, 85 ... 343.
  // Cell row 0 and cell column 0 are left free for the heads.
  for (int i = 1; i <= 8; ++i) korv::verticalLine(TEMPBMP, CELL_W * i - 1, 0, FIELD_H, clMedGray);
  // Column heads: the offset of the column's sprites in a row of eight; row heads: the address
  // of the row's first sprite.
  QPainter p(&TEMPBMP);
  QFont font = p.font();
  font.setPixelSize(11);
  p.setFont(font);
  p.setPen(QColor(Qt::black));
  const auto label = [&p](int x, int y, const QString& text) {
    p.drawText(QRect(x, y, 200, 40), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
  };
  for (int i = 1; i <= 8; ++i) {
    // Columns step 64 bytes, from $0000 to $01C0; rows step eight sprites, 0x200 bytes, so row 2
    // of area 10 is labelled $A200.
    label(CELL_W * i + 10, 14, "$" + intToHex(64 * (i - 1), 4));
    label(10, CELL_H * i + 14, "$" + intToHex(DRAWAREAPOS * 0x1000 + 0x200 * (i - 1), 4));
  }
}

int MONODATATOSPRITE(QImage& TEMPBMP, int32_t XDRAW, int32_t YDRAW, int32_t MYSTART, const HiresColors& colors) {
  const uint8_t* data = spriteData(MYSTART);
  QRgb line[48];
  for (int r = 0; r < 21; ++r) {
    // Each byte becomes 16 pixels, so three bytes fill line[0..47]. Writing each row twice doubles
    // its height, giving a 48 x 42 sprite inside a 49 x 43 cell.
    for (int b = 0; b < 3; ++b) decodeHires(data[3 * r + b], colors, 2, line + 16 * b);
    putPixels(TEMPBMP, XDRAW, YDRAW + 2 * r, line, 48);
    putPixels(TEMPBMP, XDRAW, YDRAW + 2 * r + 1, line, 48);
  }
  return 0;
}

int MULTIDATATOSPRITE(QImage& TEMPBMP, int32_t XDRAW, int32_t YDRAW, int32_t MYSTART, const MultiColors& colors) {
  const uint8_t* data = spriteData(MYSTART);
  QRgb line[48];
  for (int r = 0; r < 21; ++r) {
    // Multicolour decoding at width 4 also yields 16 pixels per byte, so the cell layout matches
    // the hires one.
    for (int b = 0; b < 3; ++b) decodeMulti(data[3 * r + b], colors, 4, line + 16 * b);
    putPixels(TEMPBMP, XDRAW, YDRAW + 2 * r, line, 48);
    putPixels(TEMPBMP, XDRAW, YDRAW + 2 * r + 1, line, 48);
  }
  return 0;
}

namespace {
template <typename Colors, typename DrawSprite>
QImage renderArea(int32_t area, const Colors& colors, const Progress& progress, DrawSprite draw) {
  QImage TEMPBMP = newWorkBitmap(GRID_WIDTH, GRID_HEIGHT);
  DRAWGRID(TEMPBMP, area);
  // The bar is set to 1 once the grid is drawn, before the first sprite is drawn.
  if (progress) progress(1);
  for (int n = 1; n <= 64; ++n) {
    // Cell row 0 and cell column 0 hold the heads, so the sprites start one cell in: sprite 10
    // lands at (98, 86).
    draw(TEMPBMP, CELL_W + CELL_W * ((n - 1) % 8), CELL_H + CELL_H * ((n - 1) / 8), spriteStart(area, n), colors);
    if (progress) progress(n);
  }
  return TEMPBMP;
}

template <typename Colors, typename DrawSprite>
void sheetArea(QImage& sheet, int32_t area, const Colors& colors, DrawSprite draw) {
  // Sprite n goes to column (n-1) mod 8 and row (n-1) div 8. Eight 24-pixel columns by eight
  // 21-pixel rows fill the 192 x 168 sheet exactly.
  for (int n = 1; n <= 64; ++n) draw(sheet, 24 * ((n - 1) % 8), 21 * ((n - 1) / 8), spriteStart(area, n), colors);
}
}  // namespace

QImage renderMonoArea(int32_t DRAWAREAPOS, const HiresColors& colors, const Progress& progress) {
  return renderArea(DRAWAREAPOS, colors, progress, MONODATATOSPRITE);
}

QImage renderMultiArea(int32_t DRAWAREAPOS, const MultiColors& colors, const Progress& progress) {
  return renderArea(DRAWAREAPOS, colors, progress, MULTIDATATOSPRITE);
}

int SAVEMONODATATOSPRITE(QImage& sheet, int32_t XDRAW, int32_t YDRAW, int32_t MYSTART, const HiresColors& colors) {
  const uint8_t* data = spriteData(MYSTART);
  QRgb line[24];
  for (int r = 0; r < 21; ++r) {
    // Width 1 gives 8 pixels per byte and 24 per row, one image line per sprite row, so the sprite
    // keeps its native 24 x 21 size.
    for (int b = 0; b < 3; ++b) decodeHires(data[3 * r + b], colors, 1, line + 8 * b);
    putPixels(sheet, XDRAW, YDRAW + r, line, 24);
  }
  return 0;
}

int SAVEMULTIDATATOSPRITE(QImage& sheet, int32_t XDRAW, int32_t YDRAW, int32_t MYSTART, const MultiColors& colors) {
  const uint8_t* data = spriteData(MYSTART);
  QRgb line[24];
  for (int r = 0; r < 21; ++r) {
    // Multicolour decoding at width 2 also gives 8 pixels per byte, which keeps the 24-pixel row.
    for (int b = 0; b < 3; ++b) decodeMulti(data[3 * r + b], colors, 2, line + 8 * b);
    putPixels(sheet, XDRAW, YDRAW + r, line, 24);
  }
  return 0;
}

int SAVEMONODRAWAREA(QImage& sheet, int32_t DRAWAREAPOS, const HiresColors& colors) {
  sheetArea(sheet, DRAWAREAPOS, colors, SAVEMONODATATOSPRITE);
  return 0;
}

int SAVEMULTIDRAWAREA(QImage& sheet, int32_t DRAWAREAPOS, const MultiColors& colors) {
  sheetArea(sheet, DRAWAREAPOS, colors, SAVEMULTIDATATOSPRITE);
  return 0;
}

}  // namespace korv::sprites
