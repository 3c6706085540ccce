#pragma once
// Boxes and lines set straight into the pixels of a 32-bit image, cut to the image: what the
// viewers' grids and the sine plot's frame are drawn with. Beside them the work bitmaps such a
// drawing starts from, their copy onto a shown picture and the built-in default pictures.
#include <QImage>
#include <QRgb>
#include <QString>
#include <cstdint>

namespace korv {

// A #RRGGBB value as an opaque pixel of a 32-bit image.
constexpr QRgb opaque(uint32_t rgb) { return 0xFF000000u | (rgb & 0xFFFFFFu); }

// A fresh 32-bit work bitmap: black until something is drawn into it.
QImage newWorkBitmap(int width, int height);
// Draws the work bitmap onto the picture with its top-left corner at (0, 0); what lies outside
// the picture is cut off. A picture of another format is made 32-bit first.
void copyToPicture(QImage& picture, const QImage& work);
// A built-in default picture as a 32-bit image; `width` x `height` black if it cannot be read.
QImage loadDefaultPicture(const QString& resource, int width, int height);

// Fills the pixels x0..x1-1, y0..y1-1 (right and bottom edges exclusive), cut to the image.
void fillBox(QImage& image, int x0, int y0, int x1, int y1, QRgb color);
// A one-pixel outline around the box from (x0, y0) to (x1, y1), edges exclusive, filled inside.
void outlinedBox(QImage& image, int x0, int y0, int x1, int y1, QRgb outline, QRgb fill);
// Row y from x0 to x1 - 1, and column x from y0 to y1 - 1: lines stop one pixel short of
// their second point.
void horizontalLine(QImage& image, int x0, int x1, int y, QRgb color);
void verticalLine(QImage& image, int x, int y0, int y1, QRgb color);

}  // namespace korv
