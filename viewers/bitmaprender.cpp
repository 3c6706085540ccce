/*
 * Draws bitmap memory into images one 320-byte cell row at a time, and packs bitmap, screen and
 * colour bytes into a Koala file. Each render function hands renderRows a callback for row r,
 * which reads that row from the memory image and decodes each cell byte with drawCellRow. Hires
 * and multicolour use one fixed set of colours. Koala builds colours for each cell from screen
 * memory, colour RAM and the low nibble of VIC register 34. Bitmap slots are 8 KB apart and
 * screens 1 KB apart, both in the list texts and in the render addresses.
 */
#include "viewers/bitmaprender.h"

#include "core/base.h"
#include "platform/addressrange.h"

using namespace korv::viewers;

namespace korv::bitmaps {

namespace {

// Row r of a slot starts at the slot base + 320 × r.
constexpr int ROW_BYTES = 320;  // 40 cells of 8 bytes
constexpr int BITMAP_BYTES = 8000;
constexpr int SCREEN_BYTES = 1000;

}  // namespace

// For example, slot 1 gives $2000 - $3F40; $1F40 is the 8000 bitmap bytes.
QString SLOT_ITEM(int s) { return AddressRange{s * 0x2000, s * 0x2000 + 0x1F40}.text(u" - "); }
// Screen k covers $400 × k to $3E7 bytes further on, which is 1000 bytes.
QString SCREEN_ITEM(int k) { return AddressRange{k * 0x400, k * 0x400 + 0x3E7}.text(); }

int MONODATATOBITMAP(QImage& TEMPBMP, int32_t XDRAW, int32_t YDRAW, int32_t MYSTART, const HiresColors& colors) {
  const uint8_t* data = memSpan(MYSTART, ROW_BYTES);
  drawCellRow(TEMPBMP, XDRAW, YDRAW,
                   [&](int c, int j, QRgb* out) { decodeHires(data[8 * c + j], colors, 1, out); });
  return 0;
}

int MULTIDATATOBITMAP(QImage& TEMPBMP, int32_t XDRAW, int32_t YDRAW, int32_t MYSTART, const MultiColors& colors) {
  const uint8_t* data = memSpan(MYSTART, ROW_BYTES);
  drawCellRow(TEMPBMP, XDRAW, YDRAW,
                   [&](int c, int j, QRgb* out) { decodeMulti(data[8 * c + j], colors, 2, out); });
  return 0;
}

int MULTIDATATOKOALA(QImage& TEMPBMP, int32_t XDRAW, int32_t YDRAW, int32_t MYSTART, int32_t SCREENCOLORS,
                     int32_t MYD800) {
  const uint8_t* data = memSpan(MYSTART, ROW_BYTES);
  const uint8_t* screen = memSpan(SCREENCOLORS, 40);
  const uint8_t* colorRam = VICE_VICII.span(MYD800 + 1, 40);
  const QRgb background = opaque(c64ColorRgb(VICE_VICII_BASE[34] & 0x0F));
  // For each of the 40 cells in the row, %00 takes the background, %01 the screen byte's high
  // nibble, %10 its low nibble, and %11 the colour-RAM nibble. For example, a screen byte of $70
  // draws %01 in palette colour 7.
  MultiColors cell[40];
  for (int c = 0; c < 40; ++c)
    cell[c] = {background, opaque(c64ColorRgb(screen[c] >> 4)), opaque(c64ColorRgb(screen[c] & 0x0F)),
               opaque(c64ColorRgb(colorRam[c] & 0x0F))};
  drawCellRow(TEMPBMP, XDRAW, YDRAW,
                   [&](int c, int j, QRgb* out) { decodeMulti(data[8 * c + j], cell[c], 2, out); });
  return 0;
}

QImage renderMonoBitmap(int32_t DRAWAREAPOS, const HiresColors& colors, const Progress& progress) {
  return renderRows(progress, [&](QImage& work, int r) {
    MONODATATOBITMAP(work, 0, 8 * r, DRAWAREAPOS * 0x2000 + ROW_BYTES * r, colors);
  });
}

QImage renderMultiBitmap(int32_t DRAWAREAPOS, const MultiColors& colors, const Progress& progress) {
  return renderRows(progress, [&](QImage& work, int r) {
    MULTIDATATOBITMAP(work, 0, 8 * r, DRAWAREAPOS * 0x2000 + ROW_BYTES * r, colors);
  });
}

QImage renderKoala(int32_t DRAWAREAPOS, int32_t SCREENPOS, const Progress& progress) {
  return renderRows(progress, [&](QImage& work, int r) {
    // For row r, the bitmap is at slot × $2000 + 320r, the screen row at screen × $400 + 40r, and
    // colour RAM at 40r.
    MULTIDATATOKOALA(work, 0, 8 * r, DRAWAREAPOS * 0x2000 + ROW_BYTES * r, SCREENPOS * 0x400 + 40 * r, 40 * r);
  });
}

// Layout: a 2-byte little-endian load address, 8000 bitmap bytes, 1000 screen bytes, 1000
// colour-RAM bytes, then one background byte. That is 10003 bytes in all.
QByteArray KOALA_FILE_BYTES(int32_t BITMAPSTART, int32_t SCREENSTART) {
  QByteArray file;
  file.reserve(KOALA_FILE_SIZE);
  file.append(static_cast<char>(KOALA_LOAD_ADDRESS & 0xFF));
  file.append(static_cast<char>(KOALA_LOAD_ADDRESS >> 8));
  file.append(reinterpret_cast<const char*>(memSpan(BITMAPSTART, BITMAP_BYTES)), BITMAP_BYTES);
  file.append(reinterpret_cast<const char*>(memSpan(SCREENSTART, SCREEN_BYTES)), SCREEN_BYTES);
  file.append(reinterpret_cast<const char*>(VICE_VICII.span(1, SCREEN_BYTES)), SCREEN_BYTES);
  // The whole register byte is written, while renderKoala uses only its low nibble.
  file.append(static_cast<char>(VICE_VICII_BASE[34]));
  return file;
}

}  // namespace korv::bitmaps
