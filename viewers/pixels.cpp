/*
 * Does the pixel work the viewers share: turns a byte into binary text, decodes bytes into runs of
 * hires or multicolour pixels, copies a row of pixels into an image with clipping, and encodes an
 * image as a BMP file. The decoders write fixed-length runs into a row buffer, which drawCellRow
 * assembles, and putPixels cuts at the image's edges.
 */
#include "viewers/pixels.h"

#include <algorithm>
#include <cstring>

namespace korv::viewers {

// For example, INT = 5 gives "00000101"; bits above bit 7 are ignored.
QString INTTOBIN(int32_t INT) {
  QString s(8, QChar('0'));
  for (int i = 0; i < 8; ++i)
    if (INT & (0x80 >> i)) s[i] = QChar('1');
  return s;
}

void decodeHires(uint8_t byte, const HiresColors& colors, int pixelWidth, QRgb* out) {
  // For example, byte 0xA0 (10100000) at width 1 gives color, background, color, and then five
  // background pixels.
  for (int bit = 7; bit >= 0; --bit) {
    const QRgb c = (byte >> bit) & 1 ? colors.color : colors.background;
    for (int k = 0; k < pixelWidth; ++k) *out++ = c;
  }
}

void decodeMulti(uint8_t byte, const MultiColors& colors, int pixelWidth, QRgb* out) {
  // For example, byte 0x1B (00 01 10 11) gives colors[0] to colors[3] in order. A pixel width of 2
  // turns the 4 pairs into 8 values, so the cell stays 8 wide.
  for (int shift = 6; shift >= 0; shift -= 2) {
    const QRgb c = colors[static_cast<std::size_t>((byte >> shift) & 3)];
    for (int k = 0; k < pixelWidth; ++k) *out++ = c;
  }
}

void putPixels(QImage& image, int x, int y, const QRgb* pixels, int n) {
  if (y < 0 || y >= image.height() || n <= 0) return;
  // first and last are indexes into the source run. For example, x = -3 and n = 8 on a 320-wide
  // image give first 3 and last 8, so 5 pixels land from column 0 on.
  int first = std::max(0, -x);
  const int last = std::min(n, image.width() - x);  // exclusive
  if (first >= last) return;
  // The image must have 32 bits per pixel for its scan line to be read as QRgb values.
  auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
  std::memcpy(row + x + first, pixels + first, sizeof(QRgb) * static_cast<std::size_t>(last - first));
}

namespace {
// Writes v little-endian into `size` bytes from `offset` on.
void putLe(QByteArray& b, int offset, uint32_t v, int size) {
  for (int i = 0; i < size; ++i) b[offset + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
}  // namespace

QByteArray BMP_BYTES(const QImage& image) {
  // 24 bits a pixel, no compression, rows bottom-up, each padded to a multiple of 4 bytes.
  const QImage src = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
  const int w = src.width(), h = src.height();
  // For example, w = 5 needs 15 bytes, which are padded to 16.
  const int stride = (w * 3 + 3) / 4 * 4;
  const int dataSize = stride * h;
  // The 54 bytes are a 14-byte file header followed by the 40-byte info header written at offset
  // 14. The zero fill leaves the compression field at 30, and the reserved fields, at 0.
  QByteArray b(54 + dataSize, '\0');
  b[0] = 'B';
  b[1] = 'M';
  putLe(b, 2, static_cast<uint32_t>(b.size()), 4);
  putLe(b, 10, 54, 4);
  putLe(b, 14, 40, 4);
  putLe(b, 18, static_cast<uint32_t>(w), 4);
  putLe(b, 22, static_cast<uint32_t>(h), 4);
  putLe(b, 26, 1, 2);
  putLe(b, 28, 24, 2);
  putLe(b, 34, static_cast<uint32_t>(dataSize), 4);
  putLe(b, 38, 2835, 4);  // 72 dpi
  putLe(b, 42, 2835, 4);
  char* data = b.data() + 54;
  for (int y = 0; y < h; ++y) {
    // The file's first stored row is the image's last row, as the bottom-up layout requires.
    const auto* row = reinterpret_cast<const QRgb*>(src.constScanLine(h - 1 - y));
    char* out = data + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < w; ++x) {
      *out++ = static_cast<char>(qBlue(row[x]));
      *out++ = static_cast<char>(qGreen(row[x]));
      *out++ = static_cast<char>(qRed(row[x]));
    }
  }
  return b;
}

}  // namespace korv::viewers
