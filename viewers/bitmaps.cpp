#include "viewers/bitmaps.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/base.h"
#include "platform/filewriter.h"
#include "platform/ui.h"

TForm_bitmaps* Form_bitmaps = nullptr;

using namespace korv::viewers;

namespace korv::bitmaps {

namespace {

constexpr int ROW_BYTES = 320;  // 40 cells of 8 bytes
constexpr int BITMAP_BYTES = 8000;
constexpr int SCREEN_BYTES = 1000;

const uint8_t* imageBytes(int32_t start, int n) { return MYC64BUFFER.span(start + 1, n); }

// Decodes the 40 cells of a character row into the 8 picture rows at (x, y); `decode` turns
// byte i of the row (cell i / 8, line i % 8) into 8 pixels.
template <typename Decode>
void drawCharacterRow(QImage& work, int x, int y, Decode decode) {
  QRgb lines[8][320];
  for (int c = 0; c < 40; ++c)
    for (int j = 0; j < 8; ++j) decode(c, j, &lines[j][8 * c]);
  for (int j = 0; j < 8; ++j) putPixels(work, x, y + j, lines[j], 320);
}

template <typename DrawRow>
QImage renderRows(const Progress& progress, DrawRow drawRow) {
  QImage TEMPBMP = newWorkBitmap(320, 200);
  if (progress) progress(1);
  for (int r = 0; r < 25; ++r) {
    drawRow(TEMPBMP, r);
    if (progress) progress(r + 1);
  }
  return TEMPBMP;
}

}  // namespace

QString SLOT_ITEM(int s) { return rangeText(s * 0x2000, s * 0x2000 + 0x1F40, " - "); }
QString SCREEN_ITEM(int k) { return rangeText(k * 0x400, k * 0x400 + 0x3E7, "-"); }

int MONODATATOBITMAP(QImage& TEMPBMP, int32_t XDRAW, int32_t YDRAW, int32_t MYSTART, const HiresColors& colors) {
  const uint8_t* data = imageBytes(MYSTART, ROW_BYTES);
  drawCharacterRow(TEMPBMP, XDRAW, YDRAW,
                   [&](int c, int j, QRgb* out) { decodeHires(data[8 * c + j], colors, 1, out); });
  return 0;
}

int MULTIDATATOBITMAP(QImage& TEMPBMP, int32_t XDRAW, int32_t YDRAW, int32_t MYSTART, const MultiColors& colors) {
  const uint8_t* data = imageBytes(MYSTART, ROW_BYTES);
  drawCharacterRow(TEMPBMP, XDRAW, YDRAW,
                   [&](int c, int j, QRgb* out) { decodeMulti(data[8 * c + j], colors, 2, out); });
  return 0;
}

int MULTIDATATOKOALA(QImage& TEMPBMP, int32_t XDRAW, int32_t YDRAW, int32_t MYSTART, int32_t SCREENCOLORS,
                     int32_t MYD800) {
  const uint8_t* data = imageBytes(MYSTART, ROW_BYTES);
  const uint8_t* screen = imageBytes(SCREENCOLORS, 40);
  const uint8_t* colorRam = VICE_VICII.span(MYD800 + 1, 40);
  const QRgb background = opaque(c64ColorRgb(VICE_VICII_BASE[34] & 0x0F));
  MultiColors cell[40];
  for (int c = 0; c < 40; ++c)
    cell[c] = {background, opaque(c64ColorRgb(screen[c] >> 4)), opaque(c64ColorRgb(screen[c] & 0x0F)),
               opaque(c64ColorRgb(colorRam[c] & 0x0F))};
  drawCharacterRow(TEMPBMP, XDRAW, YDRAW,
                   [&](int c, int j, QRgb* out) { decodeMulti(data[8 * c + j], cell[c], 2, out); });
  return 0;
}

QImage renderMonoBitmap(int32_t DRAWAREAPOS, const HiresColors& colors, const Progress& progress) {
  return renderRows(progress, [&](QImage& work, int r) {
    MONODATATOBITMAP(work, 0, 8 * r, DRAWAREAPOS * 0x2000 + ROW_BYTES * r, colors);
  });
}

QImage renderMultiBitmap(int32_t DRAWAREAPOS, const MultiColors& colors, const Progress& progress) {
  return renderRows(progress, [&](QImage& work, int r) {
    MULTIDATATOBITMAP(work, 0, 8 * r, DRAWAREAPOS * 0x2000 + ROW_BYTES * r, colors);
  });
}

QImage renderKoala(int32_t DRAWAREAPOS, int32_t SCREENPOS, const Progress& progress) {
  return renderRows(progress, [&](QImage& work, int r) {
    MULTIDATATOKOALA(work, 0, 8 * r, DRAWAREAPOS * 0x2000 + ROW_BYTES * r, SCREENPOS * 0x400 + 40 * r, 40 * r);
  });
}

QByteArray KOALA_FILE_BYTES(int32_t BITMAPSTART, int32_t SCREENSTART) {
  QByteArray file;
  file.reserve(KOALA_FILE_SIZE);
  file.append(static_cast<char>(KOALA_LOAD_ADDRESS & 0xFF));
  file.append(static_cast<char>(KOALA_LOAD_ADDRESS >> 8));
  file.append(reinterpret_cast<const char*>(imageBytes(BITMAPSTART, BITMAP_BYTES)), BITMAP_BYTES);
  file.append(reinterpret_cast<const char*>(imageBytes(SCREENSTART, SCREEN_BYTES)), SCREEN_BYTES);
  file.append(reinterpret_cast<const char*>(VICE_VICII.span(1, SCREEN_BYTES)), SCREEN_BYTES);
  file.append(static_cast<char>(VICE_VICII_BASE[34]));
  return file;
}

}  // namespace korv::bitmaps

using namespace korv::bitmaps;

TForm_bitmaps::TForm_bitmaps(QWidget* parent) : QWidget(parent) {
  buildLayout();
  FormCreate();
}

void TForm_bitmaps::buildLayout() {
  setWindowTitle("Bitmaps");
  resize(920, 460);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  PageControl1 = new QTabWidget(this);
  outer->addWidget(PageControl1);

  const auto makeTab = [this](const QString& caption, int panelWidth, QWidget*& sheet, QSplitter*& splitter,
                              QWidget*& panel, PictureBox*& image) {
    sheet = new QWidget;
    auto* l = new QHBoxLayout(sheet);
    l->setContentsMargins(0, 0, 0, 0);
    splitter = new QSplitter(Qt::Horizontal, sheet);
    panel = new QWidget(splitter);
    panel->setFixedWidth(panelWidth);
    image = new PictureBox(splitter);
    splitter->addWidget(panel);
    splitter->addWidget(image);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({panel->width(), 10000});
    l->addWidget(splitter);
    PageControl1->addTab(sheet, caption);
  };
  makeTab("Bitmaps Single Color", 230, TabSheet1, Splitter1, Panel1, Image1);
  makeTab("Bitmaps Multicolor Char ", 230, TabSheet2, Splitter2, Panel2, Image2);
  makeTab("Bitmaps Multicolor (Koala)", 260, TabSheet3, Splitter3, Panel3, Image3);

  const auto colorBox = [](QWidget* parent, QRgb start) {
    auto* box = new korv::ColorBox(parent);
    box->setSelected(start);
    return box;
  };
  const auto list = [](QWidget* parent, int count, QString (*item)(int)) {
    auto* l = new QListWidget(parent);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int i = 0; i < count; ++i) l->addItem(item(i));
    return l;
  };

  auto* g1 = new QGridLayout(Panel1);
  Label1 = new QLabel("Background:", Panel1);
  ColorBox1 = colorBox(Panel1, clBlack);
  Label2 = new QLabel("Color:", Panel1);
  ColorBox2 = colorBox(Panel1, clWhite);
  Label3 = new QLabel("Memory:", Panel1);
  ListBox1 = list(Panel1, 8, SLOT_ITEM);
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
  ColorBox3 = colorBox(Panel2, clBlack);
  Label5 = new QLabel("Color 1:", Panel2);
  ColorBox4 = colorBox(Panel2, clGray);
  Label7 = new QLabel("Color 2:", Panel2);
  ColorBox5 = colorBox(Panel2, clMedGray);
  Label8 = new QLabel("Color 3:", Panel2);
  ColorBox6 = colorBox(Panel2, clWhite);
  Label4 = new QLabel("Memory:", Panel2);
  ListBox2 = list(Panel2, 8, SLOT_ITEM);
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
  ListBox3 = list(Panel3, 8, SLOT_ITEM);
  Label10 = new QLabel("Screen(Colors):", Panel3);
  ListBox4 = list(Panel3, 64, SCREEN_ITEM);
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
  const QImage pic = loadDefaultPicture(":/formbitmap_default", 320, 200);
  Image1->setPicture(pic);
  Image2->setPicture(pic);
  Image3->setPicture(pic);
}

HiresColors TForm_bitmaps::monoColors() const { return {ColorBox1->selected(), ColorBox2->selected()}; }

MultiColors TForm_bitmaps::multiColors() const {
  return {ColorBox3->selected(), ColorBox4->selected(), ColorBox5->selected(), ColorBox6->selected()};
}

int TForm_bitmaps::MONODRAWAREA(int32_t DRAWAREAPOS) {
  const ProgressSteps steps(ProgressBar1);
  Image1->drawWork(renderMonoBitmap(DRAWAREAPOS, monoColors(), steps.progress()));
  return 0;
}

int TForm_bitmaps::MULTIDRAWAREA(int32_t DRAWAREAPOS) {
  const ProgressSteps steps(ProgressBar2);
  Image2->drawWork(renderMultiBitmap(DRAWAREAPOS, multiColors(), steps.progress()));
  return 0;
}

int TForm_bitmaps::MULTIKOALAAREA(int32_t DRAWAREAPOS, int32_t SCREENPOS) {
  const ProgressSteps steps(ProgressBar3);
  Image3->drawWork(renderKoala(DRAWAREAPOS, SCREENPOS, steps.progress()));
  return 0;
}

void TForm_bitmaps::ListBox1SelectionChange() {
  const int s = selectedIndex(ListBox1);
  if (s >= 0) MONODRAWAREA(s);
}

void TForm_bitmaps::ListBox2SelectionChange() {
  const int s = selectedIndex(ListBox2);
  if (s >= 0) MULTIDRAWAREA(s);
}

void TForm_bitmaps::ListBox3SelectionChange() {
  const int s = selectedIndex(ListBox3), k = selectedIndex(ListBox4);
  if (s >= 0 && k >= 0) MULTIKOALAAREA(s, k);
}

void TForm_bitmaps::ColorBox1Change() { ListBox1SelectionChange(); }
void TForm_bitmaps::ColorBox2Change() { ListBox1SelectionChange(); }
void TForm_bitmaps::ColorBox3Change() { ListBox2SelectionChange(); }
void TForm_bitmaps::ColorBox4Change() { ListBox2SelectionChange(); }
void TForm_bitmaps::ColorBox5Change() { ListBox2SelectionChange(); }
void TForm_bitmaps::ColorBox6Change() { ListBox2SelectionChange(); }

void TForm_bitmaps::Button2Click() { SAVE_PICTURE_BMP(Image1->picture()); }
void TForm_bitmaps::Button3Click() { SAVE_PICTURE_BMP(Image2->picture()); }
void TForm_bitmaps::Button4Click() { SAVE_PICTURE_BMP(Image3->picture()); }

void TForm_bitmaps::Button5Click() {
  const int s = selectedIndex(ListBox3), k = selectedIndex(ListBox4);
  if (s < 0 || k < 0) {
    korv::ui().message("Please select a Bitmap and Screen, then try again.");
    return;
  }
  const int32_t BITMAPSTART = s * 0x2000;
  const int32_t SCREENSTART = k * 0x400;
  const QString name = korv::ui().saveFile("Prg Files|*.PRG", "");
  if (name.isEmpty()) return;
  korv::writeFileBytes(name, KOALA_FILE_BYTES(BITMAPSTART, SCREENSTART));
}
