/*
 * Provides helpers for 32-bit RGB images: work bitmaps filled with opaque(0x000000), copying a
 * work bitmap into a picture, loading a picture with a fallback, and filling boxes and lines.
 * Every drawing helper goes through fillBox, which clips half-open bounds [x0, x1) by [y0, y1) to
 * the image.
 */
#include "platform/pixelbox.h"

#include <algorithm>
#include <cstring>

namespace korv {

QImage newWorkBitmap(int width, int height) {
  QImage work(width, height, QImage::Format_RGB32);
  work.fill(opaque(0x000000));
  return work;
}

void copyToPicture(QImage& picture, const QImage& work) {
  // Both images are brought to RGB32 so rows copy as raw pixels; only the shared top-left area is
  // copied.
  if (picture.format() != QImage::Format_RGB32) picture = picture.convertToFormat(QImage::Format_RGB32);
  const QImage src = work.format() == QImage::Format_RGB32 ? work : work.convertToFormat(QImage::Format_RGB32);
  const int rows = std::min(picture.height(), src.height());
  const int cols = std::min(picture.width(), src.width());
  for (int y = 0; y < rows; ++y)
    std::memcpy(picture.scanLine(y), src.constScanLine(y), sizeof(QRgb) * static_cast<std::size_t>(cols));
}

QImage loadDefaultPicture(const QString& resource, int width, int height) {
  QImage img(resource);
  // A resource that fails to load gives a fresh work bitmap of the given size; a loaded image
  // keeps its own size.
  if (img.isNull()) return newWorkBitmap(width, height);
  return img.convertToFormat(QImage::Format_RGB32);
}

void fillBox(QImage& image, int x0, int y0, int x1, int y1, QRgb color) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, image.width());
  y1 = std::min(y1, image.height());
  // A box that is empty or lies wholly outside the image draws nothing.
  if (x0 >= x1 || y0 >= y1) return;
  for (int y = y0; y < y1; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::fill(row + x0, row + x1, color);
  }
}

void outlinedBox(QImage& image, int x0, int y0, int x1, int y1, QRgb outline, QRgb fill) {
  fillBox(image, x0, y0, x1, y1, outline);
  // The outline is one pixel thick, so a box 2 pixels or less across gets no fill.
  fillBox(image, x0 + 1, y0 + 1, x1 - 1, y1 - 1, fill);
}

// Covers x0 up to but not including x1.
void horizontalLine(QImage& image, int x0, int x1, int y, QRgb color) { fillBox(image, x0, y, x1, y + 1, color); }
void verticalLine(QImage& image, int x, int y0, int y1, QRgb color) { fillBox(image, x, y0, x + 1, y1, color); }

}  // namespace korv
