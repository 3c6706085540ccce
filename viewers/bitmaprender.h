#pragma once
// The bitmaps window's drawing, without widgets: an 8000-byte C64 bitmap from one of the eight
// 8 KB slots of the memory image as a 320 x 200 picture, in hires, in multicolour and as a
// Koala picture coloured from a screen, the last snapshot's colour RAM and its background
// register; and the Koala Painter file of a bitmap and screen.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

#include "viewers/pixels.h"

namespace korv::bitmaps {

using viewers::HiresColors;
using viewers::MultiColors;
using viewers::Progress;

constexpr int KOALA_LOAD_ADDRESS = 0x6000;
constexpr int KOALA_FILE_SIZE = 10003;

// List items: bitmap slot s "$S000 - $SF40" and screen slot k "$KK00-$KKE7".
QString SLOT_ITEM(int s);
QString SCREEN_ITEM(int k);

// One character row whose 320 bitmap bytes start at MYSTART into picture rows YDRAW to
// YDRAW + 7, from column XDRAW on.
int MONODATATOBITMAP(QImage& TEMPBMP, int32_t XDRAW, int32_t YDRAW, int32_t MYSTART, const HiresColors& colors);
int MULTIDATATOBITMAP(QImage& TEMPBMP, int32_t XDRAW, int32_t YDRAW, int32_t MYSTART, const MultiColors& colors);
// One Koala row: bitmap bytes from MYSTART, the row's 40 screen bytes from SCREENCOLORS and its
// 40 colour RAM bytes from VICE_VICII elements MYD800 + 1 to MYD800 + 40; the background is the
// last snapshot's $D021. Colours go through the C64 palette.
int MULTIDATATOKOALA(QImage& TEMPBMP, int32_t XDRAW, int32_t YDRAW, int32_t MYSTART, int32_t SCREENCOLORS,
                     int32_t MYD800);

// Whole 320 x 200 views, reporting each character row drawn.
QImage renderMonoBitmap(int32_t DRAWAREAPOS, const HiresColors& colors, const Progress& progress = {});
QImage renderMultiBitmap(int32_t DRAWAREAPOS, const MultiColors& colors, const Progress& progress = {});
QImage renderKoala(int32_t DRAWAREAPOS, int32_t SCREENPOS, const Progress& progress = {});

// The Koala Painter file (a program file loading at $6000) of the bitmap at BITMAPSTART, the
// screen at SCREENSTART, the colour RAM and the background register.
QByteArray KOALA_FILE_BYTES(int32_t BITMAPSTART, int32_t SCREENSTART);

}  // namespace korv::bitmaps
