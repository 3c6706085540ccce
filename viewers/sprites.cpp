/*
 * Builds and drives the sprites window. It has two tabs, hires and multicolour, and each tab has
 * colour boxes, a list of the sixteen 4 KB areas, a progress bar and an export button. Choosing an
 * area, or changing any colour on a tab, redraws that tab's grid through MONODRAWAREA or
 * MULTIDRAWAREA, which read the colours from the boxes at draw time. The export buttons instead
 * render the selected area as a 1:1 sprite sheet and write it as a BMP file. Each tab uses only
 * its own list, boxes, bar and picture.
 */
#include "viewers/sprites.h"

#include <QVBoxLayout>

#include "platform/filewriter.h"
#include "platform/ui.h"

TForm_sprites* Form_sprites = nullptr;

using namespace korv::viewers;
using namespace korv::sprites;

TForm_sprites::TForm_sprites(QWidget* parent) : QWidget(parent) {
  // The layout has to exist first, because FormCreate paints into Image1 and Image2, which
  // buildLayout creates.
  buildLayout();
  FormCreate();
}

void TForm_sprites::buildLayout() {
  setWindowTitle("Sprites");
  resize(640, 440);
  PageControl1 = addViewerPages(this);

  const auto tab = [this](const QString& caption, QWidget*& sheet, QSplitter*& splitter, QWidget*& panel,
                          PictureBox*& image) {
    // The lambda copies the widgets that addViewerTab returns into this tab's fields.
    const ViewerTab t = addViewerTab(PageControl1, caption, 170);
    sheet = t.sheet;
    splitter = t.splitter;
    panel = t.panel;
    image = t.image;
  };
  tab("Single Color", TabSheet1, Splitter1, Panel1, Image1);
  tab("Multi Color", TabSheet2, Splitter2, Panel2, Image2);


  auto* p1 = new QVBoxLayout(Panel1);
  Label1 = new QLabel("Background Color:", Panel1);
  ColorBox1 = makeColorBox(Panel1, clBlack);
  Label2 = new QLabel("Color:", Panel1);
  ColorBox2 = makeColorBox(Panel1, clWhite);
  Label3 = new QLabel("Memory:", Panel1);
  // The list has sixteen items made by AREA_ITEM. The row index is used directly as the area
  // number, so row 3 stands for $3000 - $3FFF.
  ListBox1 = makeChoiceList(Panel1, 16, AREA_ITEM);
  // The bar's maximum is 64, one step for each sprite reported by the render.
  ProgressBar1 = makeProgressBar(64, Panel1);
  Button1 = new QPushButton("Export as  BMP", Panel1);
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, ColorBox1, Label2, ColorBox2, Label3, ListBox1,
                                                    ProgressBar1, Button1})
    p1->addWidget(w);

  auto* p2 = new QVBoxLayout(Panel2);
  Label6 = new QLabel("Background Color:", Panel2);
  // The background box is shown first, but multiColors reads the boxes in the order 4, 3, 5, 6, so
  // ColorBox4 supplies %00 and ColorBox3 supplies %01.
  ColorBox4 = makeColorBox(Panel2, clBlack);
  Label5 = new QLabel("Colors 1-3:", Panel2);
  ColorBox3 = makeColorBox(Panel2, clGray);
  ColorBox5 = makeColorBox(Panel2, clMedGray);
  ColorBox6 = makeColorBox(Panel2, clWhite);
  Label4 = new QLabel("Memory:", Panel2);
  ListBox2 = makeChoiceList(Panel2, 16, AREA_ITEM);
  ProgressBar2 = makeProgressBar(64, Panel2);
  Button2 = new QPushButton("Export as BMP", Panel2);
  for (QWidget* w : std::initializer_list<QWidget*>{Label6, ColorBox4, Label5, ColorBox3, ColorBox5, ColorBox6,
                                                    Label4, ListBox2, ProgressBar2, Button2})
    p2->addWidget(w);

  using korv::onSignal;
  onSignal(ListBox1, &QListWidget::itemSelectionChanged, this, [this] { ListBox1SelectionChange(); });
  onSignal(ListBox2, &QListWidget::itemSelectionChanged, this, [this] { ListBox2SelectionChange(); });
  // Each colour change simply re-runs the tab's selection handler, so the whole area is redrawn
  // with the new colour.
  onSignal(ColorBox1, &korv::ColorBox::colorChanged, this, [this] { ColorBox1Change(); });
  onSignal(ColorBox2, &korv::ColorBox::colorChanged, this, [this] { ColorBox2Change(); });
  onSignal(ColorBox3, &korv::ColorBox::colorChanged, this, [this] { ColorBox3Change(); });
  onSignal(ColorBox4, &korv::ColorBox::colorChanged, this, [this] { ColorBox4Change(); });
  onSignal(ColorBox5, &korv::ColorBox::colorChanged, this, [this] { ColorBox5Change(); });
  onSignal(ColorBox6, &korv::ColorBox::colorChanged, this, [this] { ColorBox6Change(); });
  onSignal(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  onSignal(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TForm_sprites::FormCreate() {
  move(0, 210);
  // Both pictures show the 441 x 387 default picture until an area is chosen.
  showDefaultPicture(":/formsprites_default", 441, 387, {Image1, Image2});
}

HiresColors TForm_sprites::monoColors() const { return {ColorBox1->selected(), ColorBox2->selected()}; }

MultiColors TForm_sprites::multiColors() const {
  return {ColorBox4->selected(), ColorBox3->selected(), ColorBox5->selected(), ColorBox6->selected()};
}

int TForm_sprites::MONODRAWAREA(int32_t DRAWAREAPOS) {
  // drawTab receives the bar, the picture and a render lambda that takes a Progress. The colours
  // are read from the boxes whenever that lambda runs.
  drawTab(ProgressBar1, Image1, [&](const Progress& p) { return renderMonoArea(DRAWAREAPOS, monoColors(), p); });
  return 0;
}

int TForm_sprites::MULTIDRAWAREA(int32_t DRAWAREAPOS) {
  drawTab(ProgressBar2, Image2, [&](const Progress& p) { return renderMultiArea(DRAWAREAPOS, multiColors(), p); });
  return 0;
}

void TForm_sprites::ListBox1SelectionChange() {
  const int a = selectedIndex(ListBox1);
  // A negative index draws nothing, so the previous picture stays.
  if (a >= 0) MONODRAWAREA(a);
}

void TForm_sprites::ListBox2SelectionChange() {
  const int a = selectedIndex(ListBox2);
  if (a >= 0) MULTIDRAWAREA(a);
}

void TForm_sprites::ColorBox1Change() { ListBox1SelectionChange(); }
void TForm_sprites::ColorBox2Change() { ListBox1SelectionChange(); }
void TForm_sprites::ColorBox3Change() { ListBox2SelectionChange(); }
void TForm_sprites::ColorBox4Change() { ListBox2SelectionChange(); }
void TForm_sprites::ColorBox5Change() { ListBox2SelectionChange(); }
void TForm_sprites::ColorBox6Change() { ListBox2SelectionChange(); }

void TForm_sprites::Button1Click() {
  // The file name is asked for before the selection is checked. With no area chosen, the dialog
  // still appears, but nothing is written.
  const QString name = askBmpFileName();
  if (name.isEmpty()) return;
  const int a = selectedIndex(ListBox1);
  if (a < 0) return;
  // The sheet holds the 1:1 sprites, 192 x 168, with no grid or heads, unlike the on-screen view.
  QImage sheet = newWorkBitmap(SHEET_WIDTH, SHEET_HEIGHT);
  SAVEMONODRAWAREA(sheet, a, monoColors());
  korv::writeFileBytes(name, BMP_BYTES(sheet));
}

void TForm_sprites::Button2Click() {
  const QString name = askBmpFileName();
  if (name.isEmpty()) return;
  const int a = selectedIndex(ListBox2);
  if (a < 0) return;
  // This follows the same flow as Button1Click, using the multicolour list and boxes.
  QImage sheet = newWorkBitmap(SHEET_WIDTH, SHEET_HEIGHT);
  SAVEMULTIDRAWAREA(sheet, a, multiColors());
  korv::writeFileBytes(name, BMP_BYTES(sheet));
}
