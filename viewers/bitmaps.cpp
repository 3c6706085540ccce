/*
 * Builds the bitmaps window's three tabs and redraws their pictures from the current list and
 * colour choices. Each list or colour box feeds a selection handler, which checks that a bitmap
 * slot (and for Koala also a screen) is chosen. It then calls a draw method that hands a renderer
 * from bitmaprender.h to drawTab along with the tab's progress bar and picture. Colour boxes do
 * not draw on their own; they call the selection handlers, so a redraw reads both the selection
 * and the colours as they are at that moment. The export buttons save the picture as it is shown,
 * and "Make KOALA" turns the two list indices into memory offsets before writing the Koala Painter
 * file.
 */
#include "viewers/bitmaps.h"

#include <QGridLayout>

#include "platform/filewriter.h"
#include "platform/ui.h"

// Starts null, and the constructor does not set it.
TForm_bitmaps* Form_bitmaps = nullptr;

using namespace korv::viewers;
using namespace korv::bitmaps;

TForm_bitmaps::TForm_bitmaps(QWidget* parent) : QWidget(parent) {
  // buildLayout must run first, because FormCreate puts the default picture on Image1 to Image3,
  // which buildLayout creates.
  buildLayout();
  FormCreate();
}

void TForm_bitmaps::buildLayout() {
  setWindowTitle("Bitmaps");
  resize(920, 460);
  PageControl1 = addViewerPages(this);

  // Copies the pointers of each new tab into the form's named members, so that the handlers and
  // draw methods can reach the tab's picture and panel.
  const auto tab = [this](const QString& caption, int panelWidth, QWidget*& sheet, QSplitter*& splitter,
                          QWidget*& panel, PictureBox*& image) {
    const ViewerTab t = addViewerTab(PageControl1, caption, panelWidth);
    sheet = t.sheet;
    splitter = t.splitter;
    panel = t.panel;
    image = t.image;
  };
  tab("Bitmaps Single Color", 230, TabSheet1, Splitter1, Panel1, Image1);
  tab("Bitmaps Multicolor Char ", 230, TabSheet2, Splitter2, Panel2, Image2);
  // The Koala panel is wider because it holds two lists side by side.
  tab("Bitmaps Multicolor (Koala)", 260, TabSheet3, Splitter3, Panel3, Image3);


  auto* g1 = new QGridLayout(Panel1);
  Label1 = new QLabel("Background:", Panel1);
  ColorBox1 = makeColorBox(Panel1, clBlack);
  Label2 = new QLabel("Color:", Panel1);
  ColorBox2 = makeColorBox(Panel1, clWhite);
  Label3 = new QLabel("Memory:", Panel1);
  // List row s is the slot number passed on to the renderer: eight slots of 8 KB cover the 64 KB
  // memory image.
  ListBox1 = makeChoiceList(Panel1, 8, SLOT_ITEM);
  // Twenty-five units match the 25 character rows that renderRows reports, one per row.
  ProgressBar1 = makeProgressBar(25, Panel1);
  Button2 = new QPushButton("Export as BMP", Panel1);
  g1->addWidget(Label1, 0, 0);
  g1->addWidget(ColorBox1, 1, 0);
  g1->addWidget(Label2, 0, 1);
  g1->addWidget(ColorBox2, 1, 1);
  g1->addWidget(Label3, 2, 0, 1, 2);
  g1->addWidget(ListBox1, 3, 0, 1, 2);
  g1->addWidget(ProgressBar1, 4, 0, 1, 2);
  g1->addWidget(Button2, 5, 0, 1, 2);

  auto* g2 = new QGridLayout(Panel2);
  Label6 = new QLabel("Background:", Panel2);
  ColorBox3 = makeColorBox(Panel2, clBlack);
  Label5 = new QLabel("Color 1:", Panel2);
  ColorBox4 = makeColorBox(Panel2, clGray);
  Label7 = new QLabel("Color 2:", Panel2);
  ColorBox5 = makeColorBox(Panel2, clMedGray);
  Label8 = new QLabel("Color 3:", Panel2);
  ColorBox6 = makeColorBox(Panel2, clWhite);
  Label4 = new QLabel("Memory:", Panel2);
  ListBox2 = makeChoiceList(Panel2, 8, SLOT_ITEM);
  ProgressBar2 = makeProgressBar(25, Panel2);
  Button3 = new QPushButton("Export as BMP", Panel2);
  g2->addWidget(Label6, 0, 0);
  g2->addWidget(ColorBox3, 1, 0);
  g2->addWidget(Label5, 0, 1);
  g2->addWidget(ColorBox4, 1, 1);
  g2->addWidget(Label7, 2, 1);
  g2->addWidget(ColorBox5, 3, 1);
  g2->addWidget(Label8, 4, 1);
  g2->addWidget(ColorBox6, 5, 1);
  g2->addWidget(Label4, 6, 0, 1, 2);
  g2->addWidget(ListBox2, 7, 0, 1, 2);
  g2->addWidget(ProgressBar2, 8, 0, 1, 2);
  g2->addWidget(Button3, 9, 0, 1, 2);

  auto* g3 = new QGridLayout(Panel3);
  Label9 = new QLabel("Memory:", Panel3);
  ListBox3 = makeChoiceList(Panel3, 8, SLOT_ITEM);
  Label10 = new QLabel("Screen(Colors):", Panel3);
  // Sixty-four screens of 1 KB also cover 64 KB; in Button5Click, row k becomes the offset k *
  // 0x400.
  ListBox4 = makeChoiceList(Panel3, 64, SCREEN_ITEM);
  ProgressBar3 = makeProgressBar(25, Panel3);
  Button4 = new QPushButton("Export as BMP", Panel3);
  Button5 = new QPushButton("Make KOALA", Panel3);
  g3->addWidget(Label9, 0, 0);
  g3->addWidget(ListBox3, 1, 0);
  g3->addWidget(Label10, 0, 1);
  g3->addWidget(ListBox4, 1, 1, 4, 1);
  g3->addWidget(ProgressBar3, 2, 0);
  g3->addWidget(Button4, 3, 0);
  g3->addWidget(Button5, 4, 0);

  using korv::onSignal;
  onSignal(ListBox1, &QListWidget::itemSelectionChanged, this, [this] { ListBox1SelectionChange(); });
  onSignal(ListBox2, &QListWidget::itemSelectionChanged, this, [this] { ListBox2SelectionChange(); });
  onSignal(ListBox3, &QListWidget::itemSelectionChanged, this, [this] { ListBox3SelectionChange(); });
  // ListBox4 uses ListBox3's handler because a Koala picture needs both a bitmap slot and a
  // screen, and changing either one redraws once both are chosen.
  onSignal(ListBox4, &QListWidget::itemSelectionChanged, this, [this] { ListBox3SelectionChange(); });
  onSignal(ColorBox1, &korv::ColorBox::colorChanged, this, [this] { ColorBox1Change(); });
  onSignal(ColorBox2, &korv::ColorBox::colorChanged, this, [this] { ColorBox2Change(); });
  onSignal(ColorBox3, &korv::ColorBox::colorChanged, this, [this] { ColorBox3Change(); });
  onSignal(ColorBox4, &korv::ColorBox::colorChanged, this, [this] { ColorBox4Change(); });
  onSignal(ColorBox5, &korv::ColorBox::colorChanged, this, [this] { ColorBox5Change(); });
  onSignal(ColorBox6, &korv::ColorBox::colorChanged, this, [this] { ColorBox6Change(); });
  onSignal(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  onSignal(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  onSignal(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  onSignal(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
}

void TForm_bitmaps::FormCreate() {
  move(0, 210);
  // Until a slot is picked, all three tabs show the same 320 x 200 default picture.
  showDefaultPicture(":/formbitmap_default", 320, 200, {Image1, Image2, Image3});
}

HiresColors TForm_bitmaps::monoColors() const { return {ColorBox1->selected(), ColorBox2->selected()}; }

MultiColors TForm_bitmaps::multiColors() const {
  return {ColorBox3->selected(), ColorBox4->selected(), ColorBox5->selected(), ColorBox6->selected()};
}

// DRAWAREAPOS here is the slot index 0 to 7 taken from the list, not a byte address. The return
// value is always 0.
int TForm_bitmaps::MONODRAWAREA(int32_t DRAWAREAPOS) {
  // The lambda captures by reference and calls monoColors only when drawTab runs it, so the
  // colours are the ones selected at that moment.
  drawTab(ProgressBar1, Image1, [&](const Progress& p) { return renderMonoBitmap(DRAWAREAPOS, monoColors(), p); });
  return 0;
}

int TForm_bitmaps::MULTIDRAWAREA(int32_t DRAWAREAPOS) {
  drawTab(ProgressBar2, Image2, [&](const Progress& p) { return renderMultiBitmap(DRAWAREAPOS, multiColors(), p); });
  return 0;
}

int TForm_bitmaps::MULTIKOALAAREA(int32_t DRAWAREAPOS, int32_t SCREENPOS) {
  drawTab(ProgressBar3, Image3, [&](const Progress& p) { return renderKoala(DRAWAREAPOS, SCREENPOS, p); });
  return 0;
}

void TForm_bitmaps::ListBox1SelectionChange() {
  // selectedIndex gives -1 when nothing is selected, so a colour change made before any slot is
  // chosen draws nothing.
  const int s = selectedIndex(ListBox1);
  if (s >= 0) MONODRAWAREA(s);
}

void TForm_bitmaps::ListBox2SelectionChange() {
  const int s = selectedIndex(ListBox2);
  if (s >= 0) MULTIDRAWAREA(s);
}

void TForm_bitmaps::ListBox3SelectionChange() {
  const int s = selectedIndex(ListBox3), k = selectedIndex(ListBox4);
  // Both lists must have a selection; with either one empty, nothing is redrawn and the old
  // picture stays.
  if (s >= 0 && k >= 0) MULTIKOALAAREA(s, k);
}

// A colour change redraws through the selection handler rather than on its own, so the selected
// slot is checked again.
void TForm_bitmaps::ColorBox1Change() { ListBox1SelectionChange(); }
void TForm_bitmaps::ColorBox2Change() { ListBox1SelectionChange(); }
void TForm_bitmaps::ColorBox3Change() { ListBox2SelectionChange(); }
void TForm_bitmaps::ColorBox4Change() { ListBox2SelectionChange(); }
void TForm_bitmaps::ColorBox5Change() { ListBox2SelectionChange(); }
void TForm_bitmaps::ColorBox6Change() { ListBox2SelectionChange(); }

// Saves the picture as it is displayed, without rendering it again; before any selection that is
// the default picture.
void TForm_bitmaps::Button2Click() { SAVE_PICTURE_BMP(Image1->picture()); }
void TForm_bitmaps::Button3Click() { SAVE_PICTURE_BMP(Image2->picture()); }
void TForm_bitmaps::Button4Click() { SAVE_PICTURE_BMP(Image3->picture()); }

void TForm_bitmaps::Button5Click() {
  const int s = selectedIndex(ListBox3), k = selectedIndex(ListBox4);
  // Without both choices there is no file to build, so the user is told and nothing is written.
  if (s < 0 || k < 0) {
    korv::ui().message("Please select a Bitmap and Screen, then try again.");
    return;
  }
  // The slot becomes a byte offset: s = 3 gives 0x6000. Likewise k = 17 gives a screen at 0x4400.
  const int32_t BITMAPSTART = s * 0x2000;
  const int32_t SCREENSTART = k * 0x400;
  const QString name = korv::ui().saveFile("Prg Files|*.PRG", "");
  // An empty name means the dialog was cancelled, so nothing is written.
  if (name.isEmpty()) return;
  // The file is built from the memory image as it is at the moment of the click, not from the
  // picture shown.
  korv::writeFileBytes(name, KOALA_FILE_BYTES(BITMAPSTART, SCREENSTART));
}
