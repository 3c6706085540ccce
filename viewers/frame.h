#pragma once
// The frame the sprite, bitmap and screen viewers share: the tab pages with their control panel
// and stretched picture, the default picture, the progress bars, a redraw through the work
// bitmap and the BMP export. The pixel work itself lives in viewers/pixels.h.
#include <QImage>
#include <QProgressBar>
#include <QSplitter>
#include <QString>
#include <QTabWidget>
#include <QWidget>
#include <functional>
#include <initializer_list>

#include "platform/clickablepicture.h"
#include "platform/listhelpers.h"
#include "viewers/pixels.h"

class QListWidget;

namespace korv {
class ColorBox;
}

namespace korv::viewers {

// The viewers' save dialog for BMP files: the chosen name, or "" when cancelled.
QString askBmpFileName();
// "Export as BMP": asks for a name and saves the picture under it as it is now.
void SAVE_PICTURE_BMP(const QImage& picture);

// The index of a single-selection list's selected item, -1 for none (platform/listhelpers.h).
using korv::selectedIndex;

// A progress bar as the viewer tabs have it: Min 1, Position 1, Max the number of units.
QProgressBar* makeProgressBar(int units, QWidget* parent);
// A colour box with `start` selected.
korv::ColorBox* makeColorBox(QWidget* parent, QRgb start);
// A single-selection list holding item(0) to item(count - 1), none selected.
QListWidget* makeChoiceList(QWidget* parent, int count = 0, QString (*item)(int) = nullptr);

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
class PictureBox : public korv::ClickablePicture {
 public:
  using korv::ClickablePicture::ClickablePicture;
  // Draws a work bitmap onto the picture at (0, 0), keeping the picture's size.
  void drawWork(const QImage& work);
};

// One tab of a viewer window: a panel of controls at the left beside the picture, and for the
// screens window a panel across the top as well.
struct ViewerTab {
  QWidget* sheet = nullptr;
  QWidget* top = nullptr;  // only with a top panel
  QSplitter* splitter = nullptr;
  QWidget* panel = nullptr;
  PictureBox* image = nullptr;
};

// Fills the window with its tab control, without margins.
QTabWidget* addViewerPages(QWidget* window);
// Adds a tab: the left panel `panelWidth` wide and fixed, the picture taking the rest.
ViewerTab addViewerTab(QTabWidget* pages, const QString& caption, int panelWidth, bool topPanel = false);
// Puts the built-in default picture (`width` x `height` black when it cannot be read) on every
// tab's image.
void showDefaultPicture(const QString& resource, int width, int height, std::initializer_list<PictureBox*> images);
// One redraw of a tab: `render` draws a fresh work bitmap, reporting to the tab's bar, and the
// result goes onto the tab's picture.
void drawTab(QProgressBar* bar, PictureBox* image, const std::function<QImage(const Progress&)>& render);

}  // namespace korv::viewers
