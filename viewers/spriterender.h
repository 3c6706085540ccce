#pragma once
// The sprites window's drawing, without widgets: the 64 sprites of a 4 KB area of the memory
// image in a labelled 8 x 8 grid, as hires or multicolour sprites, and the 192 x 168 sprite
// sheet of their export.
#include <QImage>
#include <QString>
#include <cstdint>

#include "viewers/pixels.h"

namespace korv::sprites {

using viewers::HiresColors;
using viewers::MultiColors;
using viewers::Progress;

constexpr int GRID_WIDTH = 441;
constexpr int GRID_HEIGHT = 388;  // one row more than the picture; the last is never drawn
constexpr int SHEET_WIDTH = 192;
constexpr int SHEET_HEIGHT = 168;

// The list item of area a: "$A000 - $AFFF".
QString AREA_ITEM(int a);

// The silver field, its border, the grid lines and the column and row heads of area a.
void DRAWGRID(QImage& TEMPBMP, int32_t DRAWAREAPOS);

// One sprite whose data starts at MYSTART, top-left corner at (XDRAW, YDRAW): hires pixels as
// 2 x 2 blocks, multicolour pixels as 4 x 2 blocks.
int MONODATATOSPRITE(QImage& TEMPBMP, int32_t XDRAW, int32_t YDRAW, int32_t MYSTART, const HiresColors& colors);
int MULTIDATATOSPRITE(QImage& TEMPBMP, int32_t XDRAW, int32_t YDRAW, int32_t MYSTART, const MultiColors& colors);

// The whole grid view of area a (441 x 388 work bitmap), reporting each sprite drawn.
QImage renderMonoArea(int32_t DRAWAREAPOS, const HiresColors& colors, const Progress& progress = {});
QImage renderMultiArea(int32_t DRAWAREAPOS, const MultiColors& colors, const Progress& progress = {});

// The sprite sheet: the 64 sprites of area a at 1:1, sprite n at
// (24 * ((n - 1) mod 8), 21 * ((n - 1) div 8)).
int SAVEMONODATATOSPRITE(QImage& sheet, int32_t XDRAW, int32_t YDRAW, int32_t MYSTART, const HiresColors& colors);
int SAVEMULTIDATATOSPRITE(QImage& sheet, int32_t XDRAW, int32_t YDRAW, int32_t MYSTART, const MultiColors& colors);
int SAVEMONODRAWAREA(QImage& sheet, int32_t DRAWAREAPOS, const HiresColors& colors);
int SAVEMULTIDRAWAREA(QImage& sheet, int32_t DRAWAREAPOS, const MultiColors& colors);

}  // namespace korv::sprites
