#pragma once
// The sine analysis' work, without widgets: the plot of a bank over its framed, labelled grid,
// the colour themes, the sample rates and the WAV image of an address range.
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QRgb>
#include <QString>
#include <cstdint>

#include "platform/addressrange.h"
#include "platform/fixedarray.h"

// The plot: bitmap size, margins and the place of every byte.
inline constexpr int SINE_WIDTH = 8256;
inline constexpr int SINE_HEIGHT = 288;
inline constexpr int SINE_PICTURE_HEIGHT = 289;  // the visible picture has one black row more
inline constexpr int SINE_BANK_BYTES = 0x4000;

// The colours of one plot.
struct TSINECOLORS {
  QRgb dots;        // ColorBox1
  QRgb background;  // ColorBox2: outside the plot area and behind the labels
  QRgb plotArea;    // ColorBox3
  QRgb gridLines;   // ColorBox4
  QRgb labelText;   // ColorBox5
};

// The eight colour themes, in the order of the theme list.
const korv::FixedArray<TSINECOLORS, 0, 7>& SINE_THEMES();

// The font of the grid labels.
QFont SINE_LABEL_FONT();

// Draws the frame, the grid and the labels of a bank into a bitmap of 8256 x 288.
void CREATEMYGRID(QImage& bmp, int bank, const TSINECOLORS& colors);

// The whole plot of a bank (0 to 3) of the memory image: grid, labels and all 16384 dots, in a
// new 8256 x 288 bitmap.
QImage DRAW_SINE_PLOT(int bank, const TSINECOLORS& colors);

// Sample rates: the multiples 1 to 16 of SAMPL441, chosen by the rate list's item index.
inline constexpr int32_t SAMPL441 = 441;
const korv::FixedArray<int32_t, 0, 15>& BPS();

// A complete WAV image: the 44-byte header, then the bytes as unsigned 8-bit mono samples.
QByteArray BUILD_WAV_IMAGE(const uint8_t* samples, int32_t count, int32_t rate);

namespace korv {

// Checks the Begin and End field texts and gives their range, which holds two addresses at
// least. Returns the refusal text to show, or an empty text when the range is good.
QString checkSoundRange(const QString& beginText, const QString& endText, AddressRange& range);

}  // namespace korv
