#pragma once
// The fixed-pitch font every listing, grid, editor and address field uses.
#include <QFont>
#include <QString>

namespace korv {

// The family the fixed-pitch texts are set in.
inline constexpr const char* fixedPitchFamily = "Liberation Mono";

// `family` (by default the fixed-pitch family) with a fixed-pitch fallback; `pixelSize` pixels
// high, or the default size for 0.
QFont fixedPitchFont(int pixelSize = 0, const QString& family = QString::fromLatin1(fixedPitchFamily));

// The pixel height of a row of the listing for its font size in points: the rows of the
// listing's editor for sizes 6 to 14; any other size gets a row of the size itself.
int listingRowHeight(int size);

}  // namespace korv
