#pragma once
// The viewers' pixel work, without widgets: the start colours, the hires and multicolour
// decoding, rows of pixels put into a bitmap and the BMP file.
#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "platform/pixelbox.h"

namespace korv::viewers {

// The start colours the viewer layouts use.
constexpr QRgb clBlack = 0xFF000000u;
constexpr QRgb clWhite = 0xFFFFFFFFu;
constexpr QRgb clGray = 0xFF808080u;
constexpr QRgb clMedGray = 0xFFA0A0A4u;
constexpr QRgb clGreen = 0xFF008000u;
constexpr QRgb clLime = 0xFF00FF00u;
constexpr QRgb clSilver = 0xFFC0C0C0u;

// The work bitmaps, their copy onto the tab pictures and the default picture are the
// platform's (platform/pixelbox.h).
using korv::copyToPicture;
using korv::loadDefaultPicture;
using korv::newWorkBitmap;
using korv::opaque;

// Two colours of a hires view: a 0 bit takes `background`, a 1 bit `color`.
struct HiresColors {
  QRgb background = clBlack;
  QRgb color = clWhite;
};

// Four colours of a multicolour view, by bit pair: %00 (the background), %01, %10, %11.
using MultiColors = std::array<QRgb, 4>;

// Called after each drawn unit with its number (1 for the first).
using Progress = std::function<void(int)>;

// The low eight bits of INT as "0"/"1" characters, bit 7 first.
QString INTTOBIN(int32_t INT);

// Decodes one byte into 8 hires pixels, each `pixelWidth` wide: bit 7 first, a 0 bit in
// `background`, a 1 bit in `color`. Writes 8 * pixelWidth values to `out`.
void decodeHires(uint8_t byte, const HiresColors& colors, int pixelWidth, QRgb* out);
// Decodes one byte into 4 multicolour pixels, each `pixelWidth` wide: bits 7-6 first, the pair
// value choosing the colour. Writes 4 * pixelWidth values to `out`.
void decodeMulti(uint8_t byte, const MultiColors& colors, int pixelWidth, QRgb* out);

// Copies `n` pixels into row y of the image from column x on; what lies outside is cut off.
void putPixels(QImage& image, int x, int y, const QRgb* pixels, int n);

// A character row of the bitmap and screen views: 40 cells of 8 x 8 pixels.
inline constexpr int ROW_CELLS = 40;
inline constexpr int CELL_LINES = 8;
inline constexpr int ROW_PIXELS = 8 * ROW_CELLS;
inline constexpr int PICTURE_ROWS = 25;  // character rows in a 320 x 200 picture

// Draws one character row as its 8 picture rows from (x, y) on: `decode(c, j, out)` writes
// the 8 pixels of line j of cell c to `out`. What lies outside the image is cut off.
template <typename Decode>
void drawCellRow(QImage& work, int x, int y, Decode decode) {
  QRgb lines[CELL_LINES][ROW_PIXELS];
  for (int c = 0; c < ROW_CELLS; ++c)
    for (int j = 0; j < CELL_LINES; ++j) decode(c, j, &lines[j][8 * c]);
  for (int j = 0; j < CELL_LINES; ++j) putPixels(work, x, y + j, lines[j], ROW_PIXELS);
}

// A fresh 320 x 200 work bitmap drawn row by row: `drawRow(work, r)` draws character row r
// (0 to 24). The progress hears 1 before the first row and r + 1 after row r.
template <typename DrawRow>
QImage renderRows(const Progress& progress, DrawRow drawRow) {
  QImage work = newWorkBitmap(ROW_PIXELS, CELL_LINES * PICTURE_ROWS);
  if (progress) progress(1);
  for (int r = 0; r < PICTURE_ROWS; ++r) {
    drawRow(work, r);
    if (progress) progress(r + 1);
  }
  return work;
}

// The bytes of a standard BMP file holding the image.
QByteArray BMP_BYTES(const QImage& image);

}  // namespace korv::viewers
