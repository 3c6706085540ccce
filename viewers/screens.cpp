/*
 * Builds the charsets and screens window. It has two tabs, each with a top panel (bank box and
 * colour boxes) and a side panel (screen list, charset list, progress bar and export button).
 * Choosing a bank refills that tab's lists from SCREEN_TEXT and CHARSET_TEXT. A draw happens only
 * when the bank, the screen and the charset are all chosen, and their indexes go to the renderer
 * as bank, screen slot and charset slot. Colour changes redraw through monoDraw or multiDraw, and
 * the export buttons save the picture as it is shown.
 */
#include "viewers/screens.h"

#include <QGridLayout>
#include <QGuiApplication>

#include "platform/ui.h"

// Starts null, and the constructor does not set it.
TForm_Screens* Form_Screens = nullptr;

using namespace korv::viewers;
using namespace korv::screens;

TForm_Screens::TForm_Screens(QWidget* parent) : QWidget(parent) {
  // buildLayout must run first, because FormCreate uses Image1 and Image2, which buildLayout
  // creates.
  buildLayout();
  FormCreate();
}

void TForm_Screens::buildLayout() {
  setWindowTitle("Charsets and Screens");
  resize(920, 520);
  PageControl1 = addViewerPages(this);

  const auto tab = [this](const QString& caption, QWidget*& sheet, QWidget*& top, QSplitter*& splitter,
                          QWidget*& panel, PictureBox*& image) {
    // Both tabs get a fixed 260-pixel side panel and a top panel.
    const ViewerTab t = addViewerTab(PageControl1, caption, 260, true);
    sheet = t.sheet;
    top = t.top;
    splitter = t.splitter;
    panel = t.panel;
    image = t.image;
  };
  // On this tab the top panel is Panel2 and the side panel is Panel1; the second tab uses Panel3
  // on top and Panel4 at the side.
  tab("Screen and Charset / Single Color", TabSheet1, Panel2, Splitter1, Panel1, Image1);
  tab("Screen and Charset / Multi Color", TabSheet2, Panel3, Splitter2, Panel4, Image2);

  const auto bankBox = [](QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(false);
    box->addItems({"$0000 - $3FFF", "$4000 - $7FFF", "$8000 - $BFFF", "$C000 - $FFFF"});
    // Index -1 leaves no bank chosen, so monoDraw and multiDraw draw nothing until the user picks
    // one.
    box->setCurrentIndex(-1);
    return box;
  };
  // A label over its control, as one column of a top panel.
  const auto column = [](QGridLayout* g, int col, QLabel* label, QWidget* control) {
    g->addWidget(label, 0, col);
    g->addWidget(control, 1, col);
  };

  auto* t1 = new QGridLayout(Panel2);
  Label5 = new QLabel("RAM Bank:", Panel2);
  ComboBox1 = bankBox(Panel2);
  Label1 = new QLabel("Background:", Panel2);
  ColorBox1 = makeColorBox(Panel2, clBlack);
  Label2 = new QLabel("Color:", Panel2);
  ColorBox2 = makeColorBox(Panel2, clWhite);
  column(t1, 0, Label5, ComboBox1);
  column(t1, 1, Label1, ColorBox1);
  column(t1, 2, Label2, ColorBox2);
  // Stretching the empty column packs the controls to the left.
  t1->setColumnStretch(3, 1);

  auto* g1 = new QGridLayout(Panel1);
  Label3 = new QLabel("Screen:", Panel1);
  ListBox1 = makeChoiceList(Panel1);
  // Three blank rows hold the place until a bank is chosen; selecting one draws nothing, because
  // the bank index is still -1.
  for (int i = 0; i < 3; ++i) ListBox1->addItem(QString());
  Label4 = new QLabel("Charset:", Panel1);
  ListBox2 = makeChoiceList(Panel1);
  ProgressBar1 = makeProgressBar(25, Panel1);
  Button2 = new QPushButton("Export as BMP", Panel1);
  g1->addWidget(Label3, 0, 0);
  g1->addWidget(ListBox1, 1, 0, 3, 1);
  g1->addWidget(Label4, 0, 1);
  g1->addWidget(ListBox2, 1, 1);
  g1->addWidget(ProgressBar1, 2, 1);
  g1->addWidget(Button2, 3, 1);

  auto* t2 = new QGridLayout(Panel3);
  Label8 = new QLabel("RAM Bank:", Panel3);
  ComboBox2 = bankBox(Panel3);
  Label7 = new QLabel("Background:", Panel3);
  ColorBox3 = makeColorBox(Panel3, clBlack);
  Label6 = new QLabel("Color 1:", Panel3);
  ColorBox4 = makeColorBox(Panel3, clGreen);
  Label11 = new QLabel("Color 2:", Panel3);
  ColorBox5 = makeColorBox(Panel3, clLime);
  Label12 = new QLabel("Color 3:", Panel3);
  ColorBox6 = makeColorBox(Panel3, clWhite);
  column(t2, 0, Label8, ComboBox2);
  column(t2, 1, Label7, ColorBox3);
  column(t2, 2, Label6, ColorBox4);
  column(t2, 3, Label11, ColorBox5);
  column(t2, 4, Label12, ColorBox6);
  t2->setColumnStretch(5, 1);

  auto* g2 = new QGridLayout(Panel4);
  Label9 = new QLabel("Screen:", Panel4);
  ListBox3 = makeChoiceList(Panel4);
  Label10 = new QLabel("Charset:", Panel4);
  ListBox4 = makeChoiceList(Panel4);
  ProgressBar2 = makeProgressBar(25, Panel4);
  Button3 = new QPushButton("Export as BMP", Panel4);
  g2->addWidget(Label9, 0, 0);
  g2->addWidget(ListBox3, 1, 0, 3, 1);
  g2->addWidget(Label10, 0, 1);
  g2->addWidget(ListBox4, 1, 1);
  g2->addWidget(ProgressBar2, 2, 1);
  g2->addWidget(Button3, 3, 1);

  using korv::onSignal;
  onSignal(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
  onSignal(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
  onSignal(ListBox1, &QListWidget::itemSelectionChanged, this, [this] { ListBox1SelectionChange(); });
  // The charset list draws on every click, also on the item already selected, so that a click
  // shows the memory image as it is now; a selection moved by the keyboard draws too.
  onSignal(ListBox2, &QListWidget::clicked, this, [this] { ListBox2Click(); });
  // During a mouse click the selection changes while the button is held down, and clicked follows
  // when it is released. Skipping that case makes a mouse click draw once, while keyboard moves
  // still draw.
  onSignal(ListBox2, &QListWidget::itemSelectionChanged, this, [this] {
    if (QGuiApplication::mouseButtons() == Qt::NoButton) ListBox2Click();
  });
  onSignal(ListBox3, &QListWidget::itemSelectionChanged, this, [this] { ListBox3SelectionChange(); });
  onSignal(ListBox4, &QListWidget::itemSelectionChanged, this, [this] { ListBox4SelectionChange(); });
  onSignal(ColorBox1, &korv::ColorBox::colorChanged, this, [this] { ColorBox1Change(); });
  onSignal(ColorBox2, &korv::ColorBox::colorChanged, this, [this] { ColorBox2Change(); });
  onSignal(ColorBox3, &korv::ColorBox::colorChanged, this, [this] { ColorBox3Change(); });
  onSignal(ColorBox4, &korv::ColorBox::colorChanged, this, [this] { ColorBox4Change(); });
  onSignal(ColorBox5, &korv::ColorBox::colorChanged, this, [this] { ColorBox5Change(); });
  onSignal(ColorBox6, &korv::ColorBox::colorChanged, this, [this] { ColorBox6Change(); });
  onSignal(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  onSignal(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

void TForm_Screens::FormCreate() {
  move(0, 210);
  showDefaultPicture(":/formcharscreen_default", 320, 200, {Image1, Image2});
}

HiresColors TForm_Screens::monoColors() const { return {ColorBox1->selected(), ColorBox2->selected()}; }

MultiColors TForm_Screens::multiColors() const {
  return {ColorBox3->selected(), ColorBox4->selected(), ColorBox5->selected(), ColorBox6->selected()};
}

void TForm_Screens::fillBankLists(int bank, QListWidget* screens, QListWidget* charsets) {
  // The combo box's -1 (no bank) leaves the lists as they are.
  if (bank < 0) return;
  screens->clear();
  // Each bank gives 16 screen items and 8 charset items. Clearing the lists first drops the old
  // selection, so nothing is drawn until both are picked again.
  screens->addItems(SPLIT_ITEMS(SCREEN_TEXT(bank)));
  charsets->clear();
  charsets->addItems(SPLIT_ITEMS(CHARSET_TEXT(bank)));
}

void TForm_Screens::ComboBox1Change() {
  fillBankLists(ComboBox1->currentIndex(), ListBox1, ListBox2);
  // Schedules a repaint of the window after the lists change.
  update();
}

void TForm_Screens::ComboBox2Change() {
  fillBankLists(ComboBox2->currentIndex(), ListBox3, ListBox4);
  update();
}

int TForm_Screens::MONODRAWSCREEN(int32_t MYBANK, int32_t MYSCREEN, int32_t MYCHARSET) {
  drawTab(ProgressBar1, Image1,
          [&](const Progress& p) { return renderMonoScreen(MYBANK, MYSCREEN, MYCHARSET, monoColors(), p); });
  return 0;
}

int TForm_Screens::MULTIDRAWSCREEN(int32_t MYBANK, int32_t MYSCREEN, int32_t MYCHARSET) {
  drawTab(ProgressBar2, Image2,
          [&](const Progress& p) { return renderMultiScreen(MYBANK, MYSCREEN, MYCHARSET, multiColors(), p); });
  return 0;
}

void TForm_Screens::monoDraw() {
  const int b = ComboBox1->currentIndex(), k = selectedIndex(ListBox1), c = selectedIndex(ListBox2);
  // All three choices are needed; if any is missing, the old picture stays.
  if (b >= 0 && k >= 0 && c >= 0) MONODRAWSCREEN(b, k, c);
}

void TForm_Screens::multiDraw() {
  const int b = ComboBox2->currentIndex(), k = selectedIndex(ListBox3), c = selectedIndex(ListBox4);
  if (b >= 0 && k >= 0 && c >= 0) MULTIDRAWSCREEN(b, k, c);
}

void TForm_Screens::ListBox1SelectionChange() { monoDraw(); }
void TForm_Screens::ListBox2Click() { monoDraw(); }
void TForm_Screens::ColorBox1Change() { monoDraw(); }
void TForm_Screens::ColorBox2Change() { monoDraw(); }
void TForm_Screens::ListBox3SelectionChange() { multiDraw(); }
void TForm_Screens::ListBox4SelectionChange() { multiDraw(); }
void TForm_Screens::ColorBox3Change() { multiDraw(); }
void TForm_Screens::ColorBox4Change() { multiDraw(); }
void TForm_Screens::ColorBox5Change() { multiDraw(); }
void TForm_Screens::ColorBox6Change() { multiDraw(); }

// Saves the displayed picture without rendering it again.
void TForm_Screens::Button2Click() { SAVE_PICTURE_BMP(Image1->picture()); }
void TForm_Screens::Button3Click() { SAVE_PICTURE_BMP(Image2->picture()); }
