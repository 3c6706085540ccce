#pragma once
// The disassembler's settings that outlive a run and that the engine, the navigation bar and
// the window all read: the exclude list, the bar's positions and the colours.
#include <QRgb>
#include <QString>
#include <QStringList>

// The exclude list: one address range a line, read by the decoder at every run.
extern QStringList IGNORELIST;
// Current and preview position on the navigation bar.
extern QString NAVIBITMAP;
extern QString NAVIBITMAPPREVIEW;
// Colours of the jump arrows and the navigation bar (#RRGGBB).
extern QRgb LINECOLOR;
extern QRgb GROUNDCOLOR;
extern QRgb NAVICOLOR1;
extern QRgb NAVICOLOR2;
extern QRgb NAVICOLOR3;
extern QRgb NAVICOLOR4;
extern QRgb NAVICOLOR5;
