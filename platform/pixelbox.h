#pragma once
// Boxes and lines set straight into the pixels of a 32-bit image, cut to the image: what the
// viewers' grids and the sine plot's frame are drawn with.
#include <QImage>
#include <QRgb>

namespace korv {

// Fills the pixels x0..x1-1, y0..y1-1 (right and bottom edges exclusive), cut to the image.
void fillBox(QImage& image, int x0, int y0, int x1, int y1, QRgb color);
// A one-pixel outline around the box from (x0, y0) to (x1, y1), edges exclusive, filled inside.
void outlinedBox(QImage& image, int x0, int y0, int x1, int y1, QRgb outline, QRgb fill);
// Row y from x0 to x1 - 1, and column x from y0 to y1 - 1: lines stop one pixel short of
// their second point.
void horizontalLine(QImage& image, int x0, int x1, int y, QRgb color);
void verticalLine(QImage& image, int x, int y0, int y1, QRgb color);

}  // namespace korv
