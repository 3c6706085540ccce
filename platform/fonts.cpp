#include "platform/fonts.h"

namespace korv {

QFont fixedPitchFont(int pixelSize, const QString& family) {
  QFont f(family);
  f.setStyleHint(QFont::Monospace);
  if (pixelSize > 0) f.setPixelSize(pixelSize);
  return f;
}

}  // namespace korv
