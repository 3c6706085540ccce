#pragma once
// The charsets and screens window's drawing, without widgets: a 40 x 25 text screen of the
// memory image drawn through a 2 KB character set of the same 16 KB bank, in hires or with
// every character in multicolour, and the bank's item texts.
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "viewers/pixels.h"

namespace korv::screens {

using viewers::HiresColors;
using viewers::MultiColors;
using viewers::Progress;

// The comma-separated item texts of a bank: its 16 screens ("$0000-$03E7, $0400-$07E7, ...")
// and its 8 character sets ("$0000-$07FF, $0800-$0FFF, ...").
QString SCREEN_TEXT(int bank);
QString CHARSET_TEXT(int bank);
// A comma-separated text split at the commas and blanks into list items.
QStringList SPLIT_ITEMS(const QString& text);

// One text row whose 40 screen codes start at MYSCREEN, drawn through the character set at
// MYCOPYAREA into picture rows YDRAW to YDRAW + 7 from column XDRAW on.
int MONOSCREENTOBITMAP(QImage& TEMPBMP, int32_t XDRAW, int32_t YDRAW, int32_t MYSCREEN, int32_t MYCOPYAREA,
                       const HiresColors& colors);
int MULTISCREENTOBITMAP(QImage& TEMPBMP, int32_t XDRAW, int32_t YDRAW, int32_t MYSCREEN, int32_t MYCOPYAREA,
                        const MultiColors& colors);

// Whole 320 x 200 views of bank b, screen slot k and charset slot c, reporting each text row.
QImage renderMonoScreen(int32_t MYBANK, int32_t MYSCREEN, int32_t MYCHARSET, const HiresColors& colors,
                        const Progress& progress = {});
QImage renderMultiScreen(int32_t MYBANK, int32_t MYSCREEN, int32_t MYCHARSET, const MultiColors& colors,
                         const Progress& progress = {});

}  // namespace korv::screens
