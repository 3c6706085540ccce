/*
 * Provides the widgets and the redraw path shared by the viewer windows. Tab pages get a
 * fixed-width control panel beside a stretching picture, and there are factories for lists, colour
 * boxes and progress bars. drawTab ties the drawing together: a ProgressSteps holds the bar's
 * painting for the whole redraw, the render function receives a callback that moves the bar, and
 * its image is put onto the picture through drawWork. BMP export asks for a name and writes the
 * bytes that BMP_BYTES builds.
 */
#include "viewers/frame.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

#include "platform/colorbox.h"
#include "platform/filewriter.h"
#include "platform/ui.h"

namespace korv::viewers {

QString askBmpFileName() { return ui().saveFile("BMP Files|*.bmp", ""); }

void SAVE_PICTURE_BMP(const QImage& picture) {
  const QString name = askBmpFileName();
  // A cancelled dialog writes no file.
  if (name.isEmpty()) return;
  writeFileBytes(name, BMP_BYTES(picture));
}

QProgressBar* makeProgressBar(int units, QWidget* parent) {
  auto* bar = new QProgressBar(parent);
  // The range starts at 1 so that the renderer's first report, progress(1), matches the starting
  // position.
  bar->setRange(1, units);
  bar->setValue(1);
  bar->setTextVisible(false);
  return bar;
}

korv::ColorBox* makeColorBox(QWidget* parent, QRgb start) {
  auto* box = new korv::ColorBox(parent);
  box->setSelected(start);
  return box;
}

QListWidget* makeChoiceList(QWidget* parent, int count, QString (*item)(int)) {
  auto* list = new QListWidget(parent);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // With a null item function the list stays empty whatever count is; the screens window fills
  // such lists later.
  for (int i = 0; item && i < count; ++i) list->addItem(item(i));
  return list;
}

// Stores the bar's earlier update state so the destructor restores it exactly, even if updates
// were already off.
ProgressSteps::ProgressSteps(QProgressBar* bar) : bar_(bar), wasEnabled_(bar->updatesEnabled()) {
  bar_->setUpdatesEnabled(false);
}

// The bar is restored when the object goes out of scope, so it also happens if rendering throws.
ProgressSteps::~ProgressSteps() { bar_->setUpdatesEnabled(wasEnabled_); }

Progress ProgressSteps::progress() const {
  // The callback copies only the bar pointer, so it stays valid after this ProgressSteps ends, but
  // not after the bar is destroyed.
  return [bar = bar_](int n) { bar->setValue(n); };
}

void PictureBox::drawWork(const QImage& work) {
  copyToPicture(pictureToChange(), work);
  update();
}

QTabWidget* addViewerPages(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* pages = new QTabWidget(window);
  outer->addWidget(pages);
  return pages;
}

ViewerTab addViewerTab(QTabWidget* pages, const QString& caption, int panelWidth, bool topPanel) {
  ViewerTab tab;
  tab.sheet = new QWidget;
  // With a top panel the sheet stacks vertically (top panel above the splitter); without one, the
  // splitter fills the sheet on its own.
  QBoxLayout* l = topPanel ? static_cast<QBoxLayout*>(new QVBoxLayout(tab.sheet)) : new QHBoxLayout(tab.sheet);
  l->setContentsMargins(0, 0, 0, 0);
  if (topPanel) tab.top = new QWidget(tab.sheet);
  tab.splitter = new QSplitter(Qt::Horizontal, tab.sheet);
  tab.panel = new QWidget(tab.splitter);
  // The fixed width and the stretch factors below keep the panel's width when the window is
  // resized; only the picture grows.
  tab.panel->setFixedWidth(panelWidth);
  tab.image = new PictureBox(tab.splitter);
  tab.splitter->addWidget(tab.panel);
  tab.splitter->addWidget(tab.image);
  tab.splitter->setStretchFactor(0, 0);
  tab.splitter->setStretchFactor(1, 1);
  // The large second size gives the picture all the room the panel does not take.
  tab.splitter->setSizes({tab.panel->width(), 10000});
  if (topPanel) {
    l->addWidget(tab.top);
    // Stretch 1 gives the splitter all the spare height, so the top panel keeps its natural
    // height.
    l->addWidget(tab.splitter, 1);
  } else {
    l->addWidget(tab.splitter);
  }
  pages->addTab(tab.sheet, caption);
  return tab;
}

void showDefaultPicture(const QString& resource, int width, int height, std::initializer_list<PictureBox*> images) {
  // The picture is loaded once and the same image is set on each box.
  const QImage pic = loadDefaultPicture(resource, width, height);
  for (PictureBox* image : images) image->setPicture(pic);
}

void drawTab(QProgressBar* bar, PictureBox* image, const std::function<QImage(const Progress&)>& render) {
  // steps lives until drawWork has returned, so the bar's painting stays held through the copy
  // onto the picture as well.
  const ProgressSteps steps(bar);
  image->drawWork(render(steps.progress()));
}

}  // namespace korv::viewers
