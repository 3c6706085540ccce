/*
 * Draws the sine plot of one 16 KB bank of the memory image and builds the WAV image of a byte
 * range. DRAW_SINE_PLOT checks the bank, has CREATEMYGRID lay down the frame, the grid lines and
 * the hexadecimal labels, then writes one dot per memory byte straight into the bitmap's pixel
 * rows. The colour themes and the sample rates are tables built once, on their first call.
 * BUILD_WAV_IMAGE puts the 44-byte header from the wavton routines in front of the sample bytes,
 * and checkSoundRange vets the Begin and End texts before any sound is built.
 */
#include "sine/plot.h"

#include <QFontMetrics>
#include <QPainter>
#include <cstring>
#include <string>

#include "core/base.h"
#include "platform/errors.h"
#include "platform/hexconv.h"
#include "platform/pixelbox.h"
#include "sine/wavton.h"

namespace {

// Fixed outline colours, not the user's to choose.
constexpr QRgb BITMAP_OUTLINE = 0xFFA0A0A4u;
constexpr QRgb PLOT_OUTLINE = 0xFF808080u;

constexpr int LEFT_MARGIN = 64;
constexpr int TOP_MARGIN = 32;

// Text with its top left corner at (x, y) on an opaque box of the background colour.
void textOut(QPainter& p, int x, int y, const QString& text, QRgb box) {
  // The box is as wide as the text's advance and as high as the font's line, and it is filled
  // before the text is drawn, so a label hides the grid lines beneath it.
  const QFontMetrics fm(p.font());
  const QRect r(x, y, fm.horizontalAdvance(text), fm.height());
  p.fillRect(r, QColor(box));
  p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

}  // namespace

// Built once, on the first call, by a lambda that runs at once; the index is the theme list's item
// index. Each entry is in TSINECOLORS field order (dots, background, plot area, grid lines, label
// text). The values carry no alpha byte, and the drawing code passes every colour through
// korv::opaque before using it.
const FixedArray<TSINECOLORS, 0, 7>& SINE_THEMES() {
  static const FixedArray<TSINECOLORS, 0, 7> themes = [] {
    FixedArray<TSINECOLORS, 0, 7> t;
    t[0] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0xA0A0A4, 0x000000};  // Gray
    t[1] = {0xFFFFFF, 0x009AEE, 0x005A8B, 0x0085CD, 0x000000};  // Blue
    t[2] = {0xFFFFFF, 0xB7D5EE, 0x6B7D8B, 0x9EB7CD, 0x000000};  // Cold
    t[3] = {0xFFFFFF, 0xEEDFB2, 0x8B8368, 0xCDC09A, 0x000000};  // Latte
    t[4] = {0xFFFFFF, 0xCDCD79, 0x4F4F2F, 0x8B8B52, 0x000000};  // Olive
    t[5] = {0xFFFFFF, 0xA76AEE, 0x623A8B, 0x9060CD, 0x000000};  // Pink
    t[6] = {0xFFFFFF, 0xEEC07E, 0x8B704A, 0xCDA66C, 0x000000};  // Chocolate
    t[7] = {0xFFFFFF, 0xC6EE76, 0x748B45, 0xAACD66, 0x000000};  // Lemon
    return t;
  }();
  return themes;
}

QFont SINE_LABEL_FONT() {
  QFont f("Liberation Sans");
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(11);
  return f;
}

// Grid lines are drawn before the labels so the label boxes cover them. The horizontal lines fall
// at y = 32i - 1, which is 31, 63 and so on up to 287, the bottom row. The vertical lines fall at
// x = 64i - 1, which is 63 up to 8191.
void CREATEMYGRID(QImage& bmp, int bank, const TSINECOLORS& colors) {
  const QRgb background = korv::opaque(colors.background);
  const QRgb plotArea = korv::opaque(colors.plotArea);
  const QRgb grid = korv::opaque(colors.gridLines);

  korv::outlinedBox(bmp, 0, 0, SINE_WIDTH, SINE_HEIGHT, BITMAP_OUTLINE, background);
  korv::outlinedBox(bmp, LEFT_MARGIN, TOP_MARGIN, SINE_WIDTH, SINE_HEIGHT, PLOT_OUTLINE, plotArea);

  for (int i = 1; i <= 9; ++i) korv::horizontalLine(bmp, 0, SINE_WIDTH, 32 * i - 1, grid);
  for (int i = 1; i <= 128; ++i) korv::verticalLine(bmp, 64 * i - 1, 0, 287, grid);

  // Column labels are 128 pixels apart, which is 256 bytes at two bytes to a column; for bank 1,
  // label 3 reads $4200 at x = 336. Row label i sits at y = 32i + 8 and shows (i - 1) * 32, so
  // $0000 appears just under the first row of dots and $00E0 appears at label 8.
  QPainter p(&bmp);
  p.setFont(SINE_LABEL_FONT());
  p.setPen(QColor(korv::opaque(colors.labelText)));
  for (int i = 1; i <= 64; ++i)
    textOut(p, 80 + 128 * (i - 1), 8, "$" + korv::intToHex(bank * 0x4000 + (i - 1) * 0x100, 4), background);
  for (int i = 1; i <= 8; ++i) textOut(p, 14, 32 * i + 8, "$" + korv::intToHex((i - 1) * 32, 4), background);
}

QImage DRAW_SINE_PLOT(int bank, const TSINECOLORS& colors) {
  // Only banks 0 to 3 keep bank * 0x4000 + 0x3FFF inside the 64 KB image, so the check runs before
  // any memory is read.
  if (bank < 0 || bank > 3) throw korv::IndexError("Range check error: bank " + std::to_string(bank));
  QImage TEMPBMP(SINE_WIDTH, SINE_HEIGHT, QImage::Format_RGB32);
  CREATEMYGRID(TEMPBMP, bank, colors);

  // Two bytes to a column: byte 0 alone in column 63, bytes 2m - 1 and 2m in column 63 + m.
  const uint8_t* bytes = memSpan(bank * SINE_BANK_BYTES, SINE_BANK_BYTES);
  const QRgb dot = korv::opaque(colors.dots);
  uchar* bits = TEMPBMP.bits();
  const qsizetype stride = TEMPBMP.bytesPerLine();
  for (int k = 0; k < SINE_BANK_BYTES; ++k) {
    // Examples: k = 0 gives x = 63; k = 1 and k = 2 both give 64; the last byte, k = 16383, gives
    // 63 + 8192 = 8255, the last column of the 8256-pixel width.
    const int x = 63 + (k + 1) / 2;
    // The byte value is the row below the top margin: 0 goes to row 32 and 255 goes to row 287,
    // the bitmap's last row.
    const int y = TOP_MARGIN + bytes[k];
    // This writes straight into the scanline. It relies on the bitmap having been created as
    // Format_RGB32, where every pixel is exactly one QRgb.
    reinterpret_cast<QRgb*>(bits + y * stride)[x] = dot;
  }
  return TEMPBMP;
}

// Entry i holds (i + 1) * 441, so index 0 gives 441, index 9 gives 4410 and index 15 gives 7056,
// which matches the rate list's items.
const FixedArray<int32_t, 0, 15>& BPS() {
  static const FixedArray<int32_t, 0, 15> rates = [] {
    FixedArray<int32_t, 0, 15> r;
    for (long i = 0; i <= 15; ++i) r[i] = static_cast<int32_t>(i + 1) * SAMPL441;
    return r;
  }();
  return rates;
}

QByteArray BUILD_WAV_IMAGE(const uint8_t* samples, int32_t count, int32_t rate) {
  // A negative count, or a positive count with no sample pointer, becomes 0; the result is then
  // the 44-byte header alone. The header is built from the adjusted count, so its sizes always
  // match the bytes that follow.
  if (count < 0 || (count > 0 && !samples)) count = 0;
  unsigned char header[sizeof(TWAVHEADER)];
  WAVHEADER_BYTES(MAKE_WAVHEADER(count, rate), header);
  // Left uninitialised because the two copies below overwrite every byte: first the header, then
  // the samples.
  QByteArray MYSTREAM(static_cast<qsizetype>(sizeof header) + count, Qt::Uninitialized);
  std::memcpy(MYSTREAM.data(), header, sizeof header);
  if (count > 0) std::memcpy(MYSTREAM.data() + sizeof header, samples, static_cast<std::size_t>(count));
  return MYSTREAM;
}

namespace korv {

// Begin and End texts that do not read as addresses give the address refusal, and range is left
// untouched. A range whose start is not below its end, for example 0000 to 0000, gives the range
// refusal, but range has already been written by then.
QString checkSoundRange(const QString& beginText, const QString& endText, AddressRange& range) {
  const std::optional<AddressRange> read = AddressRange::fromFields(beginText, endText);
  if (!read) return "Please enter a valid memory address.";
  range = *read;
  if (range.start >= range.end) return "Memoryrange is not logic.";
  return {};
}

}  // namespace korv
