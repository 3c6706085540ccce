#pragma once
// Finding one's way through the listing: the address search and the listing position, the
// navigation bar with its two markers, the jump arrows over the listing's gutter, and the
// colour themes. The drawing and searching is done by plain routines in namespace korv that
// take lines, sizes and colours as values; the upper-case routines below them act on the
// disassembler window and are what its handlers and the other listing commands call.
#include <QImage>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <functional>

#include "platform/textlines.h"

namespace korv {

// ---- Address search and listing position ---------------------------------------------

// The lines of a listing as the search sees them: how many there are and the text of line i
// (0-based). The text must stay valid until the next call of `at`.
struct LineSource {
  int32_t count = 0;
  std::function<QStringView(int32_t)> at;
};
LineSource linesOf(const QStringList& lines);
LineSource linesOf(const TextLines& lines);

// The line that holds the address text `t`: the first line from index 1 on whose first five
// characters equal `t` with case ignored; failing that, from the last line up to index 1, the
// first whose first five characters equal `t` or the address text of one of the eight
// addresses below it. Line 0 is never examined. -1 when no line qualifies. Reading `t` as a
// number for the second pass raises ConvertError when it does not parse.
int32_t locateLine(const QString& t, const LineSource& lines);

// True for a selection that "Jump to Selection" takes: exactly "$" and four characters, each
// 0-9 or an upper-case A-F.
bool isAddressSelection(QStringView text);

// Where the listing stands after the caret placement on `lineNumber` (0-based): the caret goes
// to the top, then to the line half a window below the target (clamped to the last line),
// then to the target itself, and each move scrolls just far enough to show the caret.
// `linesShown` is the number of whole lines the pane shows. Returns the top line shown.
int32_t adjustedTopLine(int32_t lineNumber, int32_t linesShown, int32_t lineCount);

// The top line after moving the caret to `caret` from a view whose top line is `top`,
// scrolling only as far as needed to show the caret.
int32_t topToShow(int32_t top, int32_t caret, int32_t linesShown);

// ---- Navigation bar --------------------------------------------------------------------

inline constexpr int kBarColumns = 512;
inline constexpr int kBarWorkWidth = 513;  // the work bitmap's width
inline constexpr int kBarHeight = 50;
inline constexpr int kBarBytesPerColumn = 128;
inline constexpr int kBarColumnRows = 32;  // rows 0 to 31 carry a column's colour

// The five column colours, in the order of the colour rules.
struct NaviPalette {
  QRgb under120 = 0;   // NAVICOLOR1
  QRgb from120 = 0;    // NAVICOLOR2
  QRgb from128 = 0;    // NAVICOLOR3
  QRgb excluded = 0;   // NAVICOLOR4
  QRgb notLoaded = 0;  // NAVICOLOR5
};

// The bar drawn from the entries of the last run (INTERNALDISS, IDN) into a new 513 x 50 work
// bitmap: the columns, the scale line with its ticks and the sixteen labels.
QImage navigationBarImage(const NaviPalette& palette);
// The bar's 512 x 50 picture made from a work bitmap (its 513th column falls outside).
QImage barPictureOf(const QImage& work);

// The two markers, drawn straight onto the bar's picture at the values of the address texts
// (read as hex numbers, divided by 128); parts left or right of the picture are not drawn.
void drawPreviewMarker(QImage& picture, int32_t address);
void drawPositionMarker(QImage& picture, int32_t address);

// The value of a position text ("$" and hex digits): raises ConvertError when it does not parse.
int32_t positionValue(const QString& text);

// The position a click on bar column `column` sets: "$" and column x 128 as at least four hex
// digits. No bounds: a column left of the bar gives a negative address.
QString barClickPosition(int32_t column);

// ---- Jump arrows -----------------------------------------------------------------------

inline constexpr int kArrowWidth = 120;
inline constexpr int kArrowHeight = 1000;

// Row height of the listing's lines for a font size (6 to 14; any other size is its own height).
int32_t charHighFor(int32_t fontSize);

// What the arrows are drawn for: the listing line shown in the pane's top row counted from 1
// (MINLINE), the number of whole lines that fit in the pane, the row height, the pane's height
// for the down glyph, the pen width and the two colours.
struct ArrowView {
  int32_t minLine = 1;
  int32_t linesShown = 0;
  int32_t charHigh = 16;
  int32_t paneHeight = 0;
  int32_t penWidth = 1;
  QRgb lineColor = 0x000000;
  QRgb groundColor = 0xFFFFFF;
};

// The 120 x 1000 arrow picture for the references of the last run (INTERNALREF, IDNREF):
// targets out of view dashed at x 15, sources out of view dashed at x 5, both ends in view
// solid at x 120 - 10 n, with their glyphs.
QImage arrowPicture(const ArrowView& view);

// ---- Colour themes ---------------------------------------------------------------------

// One DisColors theme: background of the gutter, the panes and the result list (and the
// arrows' ground), the arrows' line colour, and the text colour.
struct DisTheme {
  const char* name;
  QRgb background;
  QRgb line;
  QRgb text;
};
inline constexpr int kDisThemeCount = 6;
// The theme of a DisColors item, nullptr for an index that chooses none.
const DisTheme* disTheme(int32_t index);
// Sets GROUNDCOLOR and LINECOLOR from the theme of the index; returns the theme for the window
// to colour its panes, nullptr (and nothing changed) for an index that chooses none.
const DisTheme* applyDisTheme(int32_t index);

// One NaviColors theme: the three code colours of the bar.
struct NaviTheme {
  const char* name;
  QRgb under120;
  QRgb from120;
  QRgb from128;
};
inline constexpr int kNaviThemeCount = 7;
inline constexpr QRgb kNaviThemeExcluded = 0x494949;
inline constexpr QRgb kNaviThemeNotLoaded = 0x000000;
const NaviTheme* naviTheme(int32_t index);
// Sets NAVICOLOR1 to NAVICOLOR5 from the theme of the index; false (and nothing changed) for an
// index that chooses none.
bool applyNaviTheme(int32_t index);

// The bar colours as the globals hold them now.
NaviPalette currentNaviPalette();

}  // namespace korv

// ---- The routines of the disassembler window -----------------------------------------------
// They act on Form_diss and do nothing without it.

// The line of the listing that holds the address text T, or -1 (see korv::locateLine).
int32_t LocateListingLine(const QString& T);
// Caret to the line MYLINENUMBER (0-based), the line about mid-window and selected. Returns 0.
int32_t ADJUSTADDRESS(int32_t MYLINENUMBER);
// Jump to an address: STRADDRESS when SIGNAL is 1, else INTADDRESS as an address text; sets the
// position, moves the listing when a line holds it, then the position redraw. Returns 0.
int32_t RAMJUMPER(int32_t SIGNAL, int32_t INTADDRESS, const QString& STRADDRESS);
// Jump to the source or target of the chosen result-list entry; no redraw.
void SHOWADDRESS();
// Moves the listing to NAVIBITMAP; no redraw.
void SHOWADDRESSIMAGE();
// The navigation bar drawn anew from the entries.
void BITDRAW();
// Preview marker, then position marker, over the bar.
void TRIANGLEDRAW();
void TRIANGLEDRAWPREVIEW();
// The jump arrows painted over the listing's gutter.
void GUTTERDRAW();

namespace korv {
// After every change of the listing position: BITDRAW, TRIANGLEDRAW, repaint of the whole
// disassembler window, GUTTERDRAW.
void positionRedraw();
}  // namespace korv
