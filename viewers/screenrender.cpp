/*
 * Draws 40 x 25 text screens from the memory image. For each row it takes 40 screen codes and the
 * 2 KB character set, looks up each code's glyph bytes and decodes them in hires or multicolour.
 * renderTextRows turns the bank, screen and charset indexes into byte starts, and renderRows calls
 * the row drawer 25 times, each time moving 40 bytes further in the screen and 8 rows further down
 * the picture. It also builds the comma-separated address texts of each bank's screens and
 * character sets, which are kept in function statics after the first call.
 */
#include "viewers/screenrender.h"

#include <QRegularExpression>
#include <array>

#include "core/base.h"
#include "platform/addressrange.h"

using namespace korv::viewers;

namespace korv::screens {

namespace {

constexpr int BANK_SIZE = 0x4000;
constexpr int SCREEN_SIZE = 0x400;
constexpr int CHARSET_SIZE = 0x800;

// For example, itemText(1, 16, SCREEN_SIZE, 0x3E7) starts at 0x4000, and its first item ends at
// 0x43E7, which makes 1000 bytes per screen.
QString itemText(int bank, int count, int size, int last) {
  QStringList items;
  for (int i = 0; i < count; ++i) {
    const int start = bank * BANK_SIZE + i * size;
    items << AddressRange{start, start + last}.text();
  }
  return items.join(", ");
}

// The four banks' texts, built once like a table of constants.
const std::array<QString, 4>& screenTexts() {
  // Built on the first call and shared by every later call.
  static const std::array<QString, 4> t = {itemText(0, 16, SCREEN_SIZE, 0x3E7), itemText(1, 16, SCREEN_SIZE, 0x3E7),
                                           itemText(2, 16, SCREEN_SIZE, 0x3E7), itemText(3, 16, SCREEN_SIZE, 0x3E7)};
  return t;
}

const std::array<QString, 4>& charsetTexts() {
  static const std::array<QString, 4> t = {itemText(0, 8, CHARSET_SIZE, 0x7FF), itemText(1, 8, CHARSET_SIZE, 0x7FF),
                                           itemText(2, 8, CHARSET_SIZE, 0x7FF), itemText(3, 8, CHARSET_SIZE, 0x7FF)};
  return t;
}

// One text row: cell c shows the glyph of screen code c of the row, `decode` turning each of
// its 8 bytes into pixels.
template <typename Decode>
void drawTextRow(QImage& work, int x, int y, int32_t screenStart, int32_t charsetStart, Decode decode) {
  const uint8_t* codes = memSpan(screenStart, ROW_CELLS);
  const uint8_t* charset = memSpan(charsetStart, CHARSET_SIZE);
  drawCellRow(work, x, y, [&](int c, int j, QRgb* out) { decode(charset[8 * codes[c] + j], out); });
}

template <typename DrawRow>
QImage renderTextRows(int32_t bank, int32_t screen, int32_t charset, const Progress& progress, DrawRow drawRow) {
  // For example, bank 2 with charset slot 3 gives 0x8000 + 0x1800 = 0x9800.
  const int32_t charsetStart = bank * BANK_SIZE + charset * CHARSET_SIZE;
  const int32_t screenStart = bank * BANK_SIZE + screen * SCREEN_SIZE;
  return renderRows(progress, [&](QImage& work, int r) {
    // Row r is drawn at picture row 8r, and its screen codes start 40r bytes into the screen.
    drawRow(work, CELL_LINES * r, screenStart + ROW_CELLS * r, charsetStart);
  });
}

}  // namespace

// at() throws std::out_of_range for a bank outside 0 to 3.
QString SCREEN_TEXT(int bank) { return screenTexts().at(static_cast<std::size_t>(bank)); }
QString CHARSET_TEXT(int bank) { return charsetTexts().at(static_cast<std::size_t>(bank)); }

QStringList SPLIT_ITEMS(const QString& text) {
  // Compiled once. "$0000-$03E7, $0400-$07E7" splits into two items, and SkipEmptyParts drops the
  // empty pieces.
  static const QRegularExpression separators("[, ]+");
  return text.split(separators, Qt::SkipEmptyParts);
}

int MONOSCREENTOBITMAP(QImage& TEMPBMP, int32_t XDRAW, int32_t YDRAW, int32_t MYSCREEN, int32_t MYCOPYAREA,
                       const HiresColors& colors) {
  // At width 1 a glyph byte gives 8 one-pixel hires pixels.
  drawTextRow(TEMPBMP, XDRAW, YDRAW, MYSCREEN, MYCOPYAREA,
              [&](uint8_t b, QRgb* out) { decodeHires(b, colors, 1, out); });
  return 0;
}

int MULTISCREENTOBITMAP(QImage& TEMPBMP, int32_t XDRAW, int32_t YDRAW, int32_t MYSCREEN, int32_t MYCOPYAREA,
                        const MultiColors& colors) {
  // At width 2 the 4 bit pairs become 8 pixels, so a multicolour cell is as wide as a hires one.
  drawTextRow(TEMPBMP, XDRAW, YDRAW, MYSCREEN, MYCOPYAREA,
              [&](uint8_t b, QRgb* out) { decodeMulti(b, colors, 2, out); });
  return 0;
}

QImage renderMonoScreen(int32_t MYBANK, int32_t MYSCREEN, int32_t MYCHARSET, const HiresColors& colors,
                        const Progress& progress) {
  return renderTextRows(MYBANK, MYSCREEN, MYCHARSET, progress, [&](QImage& work, int y, int32_t row, int32_t cs) {
    MONOSCREENTOBITMAP(work, 0, y, row, cs, colors);
  });
}

QImage renderMultiScreen(int32_t MYBANK, int32_t MYSCREEN, int32_t MYCHARSET, const MultiColors& colors,
                         const Progress& progress) {
  return renderTextRows(MYBANK, MYSCREEN, MYCHARSET, progress, [&](QImage& work, int y, int32_t row, int32_t cs) {
    MULTISCREENTOBITMAP(work, 0, y, row, cs, colors);
  });
}

}  // namespace korv::screens
