#include "viewers/sprites.h"

#include <QFont>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "core/base.h"
#include "platform/filewriter.h"
#include "platform/hexconv.h"
#include "platform/ui.h"

TForm_sprites* Form_sprites = nullptr;

using namespace korv::viewers;

namespace korv::sprites {

namespace {

constexpr int SPRITE_BYTES = 63;  // 21 rows of 3 bytes; the 64th byte of a sprite is never drawn
constexpr int CELL_W = 49;
constexpr int CELL_H = 43;
constexpr int FIELD_W = 441;  // the silver field with its border
constexpr int FIELD_H = 387;

const uint8_t* spriteData(int32_t start) { return MYC64BUFFER.span(start + 1, SPRITE_BYTES); }

int spriteStart(int32_t area, int n) { return area * 0x1000 + 64 * (n - 1); }

void hline(QImage& img, int y, int x0, int x1, QRgb c) {  // x1 excluded
  if (y < 0 || y >= img.height()) return;
  auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
  for (int x = std::max(0, x0); x < std::min(x1, img.width()); ++x) row[x] = c;
}

void vline(QImage& img, int x, int y0, int y1, QRgb c) {  // y1 excluded
  if (x < 0 || x >= img.width()) return;
  for (int y = std::max(0, y0); y < std::min(y1, img.height()); ++y) reinterpret_cast<QRgb*>(img.scanLine(y))[x] = c;
}

}  // namespace

QString AREA_ITEM(int a) { return rangeText(a * 0x1000, a * 0x1000 + 0xFFF, " - "); }

void DRAWGRID(QImage& TEMPBMP, int32_t DRAWAREAPOS) {
  // Silver field with a one-pixel border.
  for (int y = 0; y < FIELD_H; ++y) hline(TEMPBMP, y, 0, FIELD_W, clSilver);
  hline(TEMPBMP, 0, 0, FIELD_W, clMedGray);
  hline(TEMPBMP, FIELD_H - 1, 0, FIELD_W, clMedGray);
  vline(TEMPBMP, 0, 0, FIELD_H, clMedGray);
  vline(TEMPBMP, FIELD_W - 1, 0, FIELD_H, clMedGray);
  // Grid lines between the cells.
  for (int i = 1; i <= 8; ++i) hline(TEMPBMP, CELL_H * i - 1, 0, FIELD_W, clMedGray);
  for (int i = 1; i <= 8; ++i) vline(TEMPBMP, CELL_W * i - 1, 0, FIELD_H, clMedGray);
  // Column heads: the offset of the column's sprites in a row of eight; row heads: the address
  // of the row's first sprite.
  QPainter p(&TEMPBMP);
  QFont font = p.font();
  font.setPixelSize(11);
  p.setFont(font);
  p.setPen(QColor(Qt::black));
  const auto label = [&p](int x, int y, const QString& text) {
    p.drawText(QRect(x, y, 200, 40), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
  };
  for (int i = 1; i <= 8; ++i) {
    label(CELL_W * i + 10, 14, "$" + intToHex(64 * (i - 1), 4));
    label(10, CELL_H * i + 14, "$" + intToHex(DRAWAREAPOS * 0x1000 + 0x200 * (i - 1), 4));
  }
}

int MONODATATOSPRITE(QImage& TEMPBMP, int32_t XDRAW, int32_t YDRAW, int32_t MYSTART, const HiresColors& colors) {
  const uint8_t* data = spriteData(MYSTART);
  QRgb line[48];
  for (int r = 0; r < 21; ++r) {
    for (int b = 0; b < 3; ++b) decodeHires(data[3 * r + b], colors, 2, line + 16 * b);
    putPixels(TEMPBMP, XDRAW, YDRAW + 2 * r, line, 48);
    putPixels(TEMPBMP, XDRAW, YDRAW + 2 * r + 1, line, 48);
  }
  return 0;
}

int MULTIDATATOSPRITE(QImage& TEMPBMP, int32_t XDRAW, int32_t YDRAW, int32_t MYSTART, const MultiColors& colors) {
  const uint8_t* data = spriteData(MYSTART);
  QRgb line[48];
  for (int r = 0; r < 21; ++r) {
    for (int b = 0; b < 3; ++b) decodeMulti(data[3 * r + b], colors, 4, line + 16 * b);
    putPixels(TEMPBMP, XDRAW, YDRAW + 2 * r, line, 48);
    putPixels(TEMPBMP, XDRAW, YDRAW + 2 * r + 1, line, 48);
  }
  return 0;
}

namespace {
template <typename Colors, typename DrawSprite>
QImage renderArea(int32_t area, const Colors& colors, const Progress& progress, DrawSprite draw) {
  QImage TEMPBMP = newWorkBitmap(GRID_WIDTH, GRID_HEIGHT);
  DRAWGRID(TEMPBMP, area);
  if (progress) progress(1);
  for (int n = 1; n <= 64; ++n) {
    draw(TEMPBMP, CELL_W + CELL_W * ((n - 1) % 8), CELL_H + CELL_H * ((n - 1) / 8), spriteStart(area, n), colors);
    if (progress) progress(n);
  }
  return TEMPBMP;
}

template <typename Colors, typename DrawSprite>
void sheetArea(QImage& sheet, int32_t area, const Colors& colors, DrawSprite draw) {
  for (int n = 1; n <= 64; ++n) draw(sheet, 24 * ((n - 1) % 8), 21 * ((n - 1) / 8), spriteStart(area, n), colors);
}
}  // namespace

QImage renderMonoArea(int32_t DRAWAREAPOS, const HiresColors& colors, const Progress& progress) {
  return renderArea(DRAWAREAPOS, colors, progress, MONODATATOSPRITE);
}

QImage renderMultiArea(int32_t DRAWAREAPOS, const MultiColors& colors, const Progress& progress) {
  return renderArea(DRAWAREAPOS, colors, progress, MULTIDATATOSPRITE);
}

int SAVEMONODATATOSPRITE(QImage& sheet, int32_t XDRAW, int32_t YDRAW, int32_t MYSTART, const HiresColors& colors) {
  const uint8_t* data = spriteData(MYSTART);
  QRgb line[24];
  for (int r = 0; r < 21; ++r) {
    for (int b = 0; b < 3; ++b) decodeHires(data[3 * r + b], colors, 1, line + 8 * b);
    putPixels(sheet, XDRAW, YDRAW + r, line, 24);
  }
  return 0;
}

int SAVEMULTIDATATOSPRITE(QImage& sheet, int32_t XDRAW, int32_t YDRAW, int32_t MYSTART, const MultiColors& colors) {
  const uint8_t* data = spriteData(MYSTART);
  QRgb line[24];
  for (int r = 0; r < 21; ++r) {
    for (int b = 0; b < 3; ++b) decodeMulti(data[3 * r + b], colors, 2, line + 8 * b);
    putPixels(sheet, XDRAW, YDRAW + r, line, 24);
  }
  return 0;
}

int SAVEMONODRAWAREA(QImage& sheet, int32_t DRAWAREAPOS, const HiresColors& colors) {
  sheetArea(sheet, DRAWAREAPOS, colors, SAVEMONODATATOSPRITE);
  return 0;
}

int SAVEMULTIDRAWAREA(QImage& sheet, int32_t DRAWAREAPOS, const MultiColors& colors) {
  sheetArea(sheet, DRAWAREAPOS, colors, SAVEMULTIDATATOSPRITE);
  return 0;
}

}  // namespace korv::sprites

using namespace korv::sprites;

TForm_sprites::TForm_sprites(QWidget* parent) : QWidget(parent) {
  buildLayout();
  FormCreate();
}

void TForm_sprites::buildLayout() {
  setWindowTitle("Sprites");
  resize(640, 440);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  PageControl1 = new QTabWidget(this);
  outer->addWidget(PageControl1);

  const auto makeTab = [this](const QString& caption, QWidget*& sheet, QSplitter*& splitter, QWidget*& panel,
                              korv::viewers::PictureBox*& image) {
    sheet = new QWidget;
    auto* l = new QHBoxLayout(sheet);
    l->setContentsMargins(0, 0, 0, 0);
    splitter = new QSplitter(Qt::Horizontal, sheet);
    panel = new QWidget(splitter);
    panel->setFixedWidth(170);
    image = new korv::viewers::PictureBox(splitter);
    splitter->addWidget(panel);
    splitter->addWidget(image);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({panel->width(), 10000});
    l->addWidget(splitter);
    PageControl1->addTab(sheet, caption);
  };
  makeTab("Single Color", TabSheet1, Splitter1, Panel1, Image1);
  makeTab("Multi Color", TabSheet2, Splitter2, Panel2, Image2);

  const auto colorBox = [](QWidget* parent, QRgb start) {
    auto* box = new korv::ColorBox(parent);
    box->setSelected(start);
    return box;
  };
  const auto areaList = [](QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int a = 0; a < 16; ++a) list->addItem(AREA_ITEM(a));
    return list;
  };

  auto* p1 = new QVBoxLayout(Panel1);
  Label1 = new QLabel("Background Color:", Panel1);
  ColorBox1 = colorBox(Panel1, clBlack);
  Label2 = new QLabel("Color:", Panel1);
  ColorBox2 = colorBox(Panel1, clWhite);
  Label3 = new QLabel("Memory:", Panel1);
  ListBox1 = areaList(Panel1);
  ProgressBar1 = makeProgressBar(64, Panel1);
  Button1 = new QPushButton("Export as  BMP", Panel1);
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, ColorBox1, Label2, ColorBox2, Label3, ListBox1,
                                                    ProgressBar1, Button1})
    p1->addWidget(w);

  auto* p2 = new QVBoxLayout(Panel2);
  Label6 = new QLabel("Background Color:", Panel2);
  ColorBox4 = colorBox(Panel2, clBlack);
  Label5 = new QLabel("Colors 1-3:", Panel2);
  ColorBox3 = colorBox(Panel2, clGray);
  ColorBox5 = colorBox(Panel2, clMedGray);
  ColorBox6 = colorBox(Panel2, clWhite);
  Label4 = new QLabel("Memory:", Panel2);
  ListBox2 = areaList(Panel2);
  ProgressBar2 = makeProgressBar(64, Panel2);
  Button2 = new QPushButton("Export as BMP", Panel2);
  for (QWidget* w : std::initializer_list<QWidget*>{Label6, ColorBox4, Label5, ColorBox3, ColorBox5, ColorBox6,
                                                    Label4, ListBox2, ProgressBar2, Button2})
    p2->addWidget(w);

  using korv::onSignal;
  onSignal(ListBox1, &QListWidget::itemSelectionChanged, this, [this] { ListBox1SelectionChange(); });
  onSignal(ListBox2, &QListWidget::itemSelectionChanged, this, [this] { ListBox2SelectionChange(); });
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
  const QImage pic = loadDefaultPicture(":/formsprites_default", 441, 387);
  Image1->setPicture(pic);
  Image2->setPicture(pic);
}

HiresColors TForm_sprites::monoColors() const { return {ColorBox1->selected(), ColorBox2->selected()}; }

MultiColors TForm_sprites::multiColors() const {
  return {ColorBox4->selected(), ColorBox3->selected(), ColorBox5->selected(), ColorBox6->selected()};
}

int TForm_sprites::MONODRAWAREA(int32_t DRAWAREAPOS) {
  const ProgressSteps steps(ProgressBar1);
  Image1->drawWork(renderMonoArea(DRAWAREAPOS, monoColors(), steps.progress()));
  return 0;
}

int TForm_sprites::MULTIDRAWAREA(int32_t DRAWAREAPOS) {
  const ProgressSteps steps(ProgressBar2);
  Image2->drawWork(renderMultiArea(DRAWAREAPOS, multiColors(), steps.progress()));
  return 0;
}

void TForm_sprites::ListBox1SelectionChange() {
  const int a = selectedIndex(ListBox1);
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
  const QString name = askBmpFileName();
  if (name.isEmpty()) return;
  const int a = selectedIndex(ListBox1);
  if (a < 0) return;
  QImage sheet = newWorkBitmap(SHEET_WIDTH, SHEET_HEIGHT);
  SAVEMONODRAWAREA(sheet, a, monoColors());
  korv::writeFileBytes(name, BMP_BYTES(sheet));
}

void TForm_sprites::Button2Click() {
  const QString name = askBmpFileName();
  if (name.isEmpty()) return;
  const int a = selectedIndex(ListBox2);
  if (a < 0) return;
  QImage sheet = newWorkBitmap(SHEET_WIDTH, SHEET_HEIGHT);
  SAVEMULTIDRAWAREA(sheet, a, multiColors());
  korv::writeFileBytes(name, BMP_BYTES(sheet));
}
