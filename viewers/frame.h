#pragma once
// What the sprite, bitmap and screen viewers share: the stretched tab picture, the work bitmap
// that every redraw starts afresh, the progress bars, the hires and multicolour pixel decoding
// and the BMP export.
#include <QImage>
#include <QProgressBar>
#include <QRgb>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class QListWidget;

namespace korv::viewers {

// The start colours the viewer layouts use.
constexpr QRgb clBlack = 0xFF000000u;
constexpr QRgb clWhite = 0xFFFFFFFFu;
constexpr QRgb clGray = 0xFF808080u;
constexpr QRgb clMedGray = 0xFFA0A0A4u;
constexpr QRgb clGreen = 0xFF008000u;
constexpr QRgb clLime = 0xFF00FF00u;
constexpr QRgb clSilver = 0xFFC0C0C0u;

// A #RRGGBB value as an opaque pixel of the work bitmaps.
constexpr QRgb opaque(uint32_t rgb) { return 0xFF000000u | (rgb & 0xFFFFFFu); }

// Two colours of a hires view: a 0 bit takes `background`, a 1 bit `color`.
struct HiresColors {
  QRgb background = clBlack;
  QRgb color = clWhite;
};

// Four colours of a multicolour view, by bit pair: %00 (the background), %01, %10, %11.
using MultiColors = std::array<QRgb, 4>;

// Called after each drawn unit with its number (1 for the first).
using Progress = std::function<void(int)>;

// The low eight bits of INT as "0"/"1" characters, bit 7 first.
QString INTTOBIN(int32_t INT);

// Decodes one byte into 8 hires pixels, each `pixelWidth` wide: bit 7 first, a 0 bit in
// `background`, a 1 bit in `color`. Writes 8 * pixelWidth values to `out`.
void decodeHires(uint8_t byte, const HiresColors& colors, int pixelWidth, QRgb* out);
// Decodes one byte into 4 multicolour pixels, each `pixelWidth` wide: bits 7-6 first, the pair
// value choosing the colour. Writes 4 * pixelWidth values to `out`.
void decodeMulti(uint8_t byte, const MultiColors& colors, int pixelWidth, QRgb* out);

// A fresh work bitmap: black until something is drawn into it.
QImage newWorkBitmap(int width, int height);
// Copies `n` pixels into row y of the image from column x on; what lies outside is cut off.
void putPixels(QImage& image, int x, int y, const QRgb* pixels, int n);
// Draws the work bitmap onto the picture with its top-left corner at (0, 0); what lies outside
// the picture is cut off.
void copyToPicture(QImage& picture, const QImage& work);

// A built-in default picture as a 24-bit image; `width` x `height` black if it cannot be read.
QImage loadDefaultPicture(const QString& resource, int width, int height);

// The bytes of a standard BMP file holding the image.
QByteArray BMP_BYTES(const QImage& image);
// The viewers' save dialog for BMP files: the chosen name, or "" when cancelled.
QString askBmpFileName();
// "Export as BMP": asks for a name and saves the picture under it as it is now.
void SAVE_PICTURE_BMP(const QImage& picture);

// Item texts "$SSSS" + joint + "$EEEE" with the start and end addresses.
QString rangeText(int start, int end, const QString& joint);
// The index of a single-selection list's selected item, -1 for none.
int selectedIndex(const QListWidget* list);

// A progress bar as the viewer tabs have it: Min 1, Position 1, Max the number of units.
QProgressBar* makeProgressBar(int units, QWidget* parent);

// Steps a tab's progress bar through one redraw. The bar takes each new position at once but
// paints only after the handler has returned, like the rest of the window: a redraw repaints
// nothing in between.
class ProgressSteps {
 public:
  explicit ProgressSteps(QProgressBar* bar);
  ~ProgressSteps();
  ProgressSteps(const ProgressSteps&) = delete;
  ProgressSteps& operator=(const ProgressSteps&) = delete;
  Progress progress() const;

 private:
  QProgressBar* bar_;
  bool wasEnabled_;
};

// The image control of a tab: holds the tab picture and shows it stretched over its area.
class PictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);
  const QImage& picture() const { return picture_; }
  void setPicture(const QImage& picture);
  // Draws a work bitmap onto the picture at (0, 0), keeping the picture's size.
  void drawWork(const QImage& work);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace korv::viewers
