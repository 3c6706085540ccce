/*
 * Builds fixed-pitch fonts and maps listing font sizes to row heights.
 */
#include "platform/fonts.h"

namespace korv {

QFont fixedPitchFont(int pixelSize, const QString& family) {
  QFont f(family);
  f.setStyleHint(QFont::Monospace);
  if (pixelSize > 0) f.setPixelSize(pixelSize);
  return f;
}

int listingRowHeight(int size) {
  static constexpr int kRows[] = {11, 12, 15, 16, 17, 18, 19, 20, 22};  // sizes 6 to 14
  // kRows starts at size 6, so size 10 reads kRows[4], which is 17.
  if (size >= 6 && size <= 14) return kRows[size - 6];
  return size;
}

}  // namespace korv
