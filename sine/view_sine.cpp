/*
 * The Sine Analysis window and the two free functions it drives. buildLayout creates every widget
 * inside two splitters and only then connects the signals through korv::onSignal, so an error
 * inside a handler reaches the error box. FormCreate then installs the starting picture. Picking a
 * bank, changing a colour box or choosing a theme leads to DRAWGRIDMAIN, which reads the bank and
 * the colours back through the global Formview_sine, renders a new plot and copies it over the
 * picture. The two buttons call MYSOUND, which checks the range, builds the WAV image from the
 * memory image and either plays it, blocking, or saves it.
 */
#include "sine/view_sine.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "core/base.h"
#include "platform/errors.h"
#include "platform/filewriter.h"
#include "platform/listhelpers.h"
#include "platform/pixelbox.h"
#include "platform/sound.h"
#include "platform/ui.h"

// Both free functions in this file reach the window only through this pointer, and both return at
// once while it is null.
TFormview_sine* Formview_sine = nullptr;

void DRAWGRIDMAIN() {
  TFormview_sine* form = Formview_sine;
  if (!form) return;
  const int bank = form->bankIndex();
  // -1 means no bank is selected, as at start and after the selection is cleared; nothing is drawn
  // then.
  if (bank == -1) return;
  const QImage TEMPBMP = DRAW_SINE_PLOT(bank, form->colors());

  // Rows 0 to 287 over the picture; its last row keeps its black.
  QImage& picture = form->Image1->pictureToChange();
  // The copy needs equal width and row stride. The picture may be taller (289 rows against 288),
  // which leaves its extra row as it was. A mismatch throws, and because every caller runs from a
  // guarded handler, the throw reaches the error box.
  if (picture.format() != QImage::Format_RGB32 || picture.width() != SINE_WIDTH ||
      picture.height() < SINE_HEIGHT || picture.bytesPerLine() != TEMPBMP.bytesPerLine())
    throw korv::Error("The sine picture has an unexpected format");
  korv::copyToPicture(picture, TEMPBMP);
  // The picture was changed in place through a reference, so a repaint is asked for explicitly.
  form->Image1->update();
  // Counted only after a finished copy, so a throw above leaves the count unchanged.
  ++form->redraws_;
}

int32_t MYSOUND(int32_t PLAYSAVE) {
  TFormview_sine* form = Formview_sine;
  if (!form) return 0;
  // The rate list's index selects the rate; the default index 9 gives 4410 samples a second.
  const int32_t R = BPS()[form->ComboBox1->currentIndex()];
  korv::AddressRange range;
  const QString refusal = korv::checkSoundRange(form->MaskEdit1->text(), form->MaskEdit2->text(), range);
  // On a refusal the text is shown in a message box and no sound is built.
  if (!refusal.isEmpty()) {
    korv::ui().message(refusal);
    return 0;
  }
  const int32_t N = static_cast<int32_t>(range.count());
  // The N bytes of the memory image that start at range.start become the samples.
  const QByteArray MYSTREAM = BUILD_WAV_IMAGE(memSpan(range.start, N), N, R);

  if (PLAYSAVE == 0) {
    // Nothing of the window may be used while the sound plays; a sound that cannot be played
    // just ends the wait.
    form->setEnabled(false);
    // The destructor runs on every way out of this block, including an exception from
    // playWavBlocking, so the window is not left disabled.
    struct Enable {
      QWidget* w;
      ~Enable() { w->setEnabled(true); }
    } enableAgain{form};
    korv::playWavBlocking(MYSTREAM);
  } else if (PLAYSAVE == 1) {
    const QString chosen = korv::ui().saveFile("Wave Files|*.WAV", "");
    // An empty name means the dialog was cancelled; nothing is written then.
    if (chosen.isEmpty()) return 0;
    const QString name = chosen + ".wav";
    korv::writeFileBytes(name, MYSTREAM);
  }
  // The result is 0 on every path.
  return 0;
}

// The layout must exist first, because FormCreate sets the picture of Image1.
TFormview_sine::TFormview_sine(QWidget* parent) : QWidget(parent) {
  buildLayout();
  FormCreate();
}

void TFormview_sine::buildLayout() {
  setWindowTitle("Sine Analysis");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);

  // Neither pane can be dragged shut.
  Splitter1 = new QSplitter(Qt::Vertical, this);
  Splitter1->setChildrenCollapsible(false);
  outer->addWidget(Splitter1);

  QFont bold = font();
  bold.setBold(true);
  // Captures the font by reference; it is only used while buildLayout runs.
  auto boldLabel = [&bold](const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setFont(bold);
    return l;
  };

  // Top panel: theme, rate, range and the two sound buttons.
  Panel2 = new QWidget(Splitter1);
  {
    auto* row = new QHBoxLayout(Panel2);
    row->setContentsMargins(6, 4, 6, 4);
    Label6 = boldLabel("Color Theme:", Panel2);
    ComboBox2 = new QComboBox(Panel2);
    ComboBox2->addItems({"Gray", "Blue", "Cold", "Latte", "Olive", "Pink", "Chocolate", "Lemon"});
    // Set before the signals are connected at the end of buildLayout, so this index, like the
    // other starting values, triggers no handler.
    ComboBox2->setCurrentIndex(0);
    Label3 = boldLabel("Bytes per Seconds:", Panel2);
    ComboBox1 = new QComboBox(Panel2);
    // The items list the BPS table's rates in the same order, so an item's index is its rate
    // index.
    ComboBox1->addItems({"441", "882", "1323 ", "1764", "2205", "2646", "3087", "3528", "3969", "4410", "4851",
                         "5292", "5733", "6174", "6615", "7056"});
    ComboBox1->setCurrentIndex(9);
    Label4 = boldLabel("Begin:", Panel2);
    MaskEdit1 = new korv::MaskEdit("$aaaa;0;_", Panel2);
    // The default range covers the whole 64 KB image.
    MaskEdit1->setText("0000");
    MaskEdit1->setFixedWidth(60);
    Label5 = boldLabel("End:", Panel2);
    MaskEdit2 = new korv::MaskEdit("$aaaa;0;_", Panel2);
    MaskEdit2->setText("FFFF");
    MaskEdit2->setFixedWidth(60);
    Button1 = new QPushButton("Play Data as Wave", Panel2);
    Button2 = new QPushButton("Save Data as Wave", Panel2);
    row->addWidget(Label6);
    row->addWidget(ComboBox2);
    row->addSpacing(10);
    row->addWidget(Label3);
    row->addWidget(ComboBox1);
    row->addSpacing(10);
    row->addWidget(Label4);
    row->addWidget(MaskEdit1);
    row->addWidget(Label5);
    row->addWidget(MaskEdit2);
    row->addSpacing(10);
    row->addWidget(Button1);
    row->addWidget(Button2);
    row->addStretch();
  }

  Splitter2 = new QSplitter(Qt::Horizontal, Splitter1);
  Splitter2->setChildrenCollapsible(false);

  // Left panel: the bank and the five colours.
  Panel1 = new QWidget(Splitter2);
  {
    auto* col = new QVBoxLayout(Panel1);
    col->setContentsMargins(4, 4, 4, 4);
    Label1 = boldLabel("RAM Bank:", Panel1);
    ListBox1 = new QListWidget(Panel1);
    // The row index is the bank number that DRAW_SINE_PLOT receives.
    ListBox1->addItems({"$0000 - $3FFF", "$4000 - $7FFF", "$8000 - $BFFF", "$C000 - $FFFF"});
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The window starts with no bank selected, so nothing is drawn until the user picks one.
    ListBox1->setCurrentRow(-1);
    ListBox1->clearSelection();
    // High enough for exactly the four rows plus the frame.
    ListBox1->setFixedHeight(ListBox1->sizeHintForRow(0) * 4 + 2 * ListBox1->frameWidth() + 2);
    Label2 = boldLabel("Gridcolors:", Panel1);
    ColorBox1 = new korv::ColorBox(Panel1);
    ColorBox2 = new korv::ColorBox(Panel1);
    ColorBox3 = new korv::ColorBox(Panel1);
    ColorBox4 = new korv::ColorBox(Panel1);
    ColorBox5 = new korv::ColorBox(Panel1);
    const TSINECOLORS& start = SINE_THEMES()[0];
    ColorBox1->setSelected(start.dots);
    ColorBox2->setSelected(start.background);
    ColorBox3->setSelected(start.plotArea);
    ColorBox4->setSelected(start.gridLines);
    col->addWidget(Label1);
    col->addWidget(ListBox1);
    col->addSpacing(6);
    col->addWidget(Label2);
    // The boxes are shown in the order background, plot area, grid lines, dots, label text, which
    // differs from their numbering.
    for (korv::ColorBox* b : {ColorBox2, ColorBox3, ColorBox4, ColorBox1, ColorBox5}) {
      // Narrow enough for the panel's 123 pixels; the open list shows the full names.
      b->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      b->setMinimumContentsLength(6);
      b->view()->setMinimumWidth(b->view()->sizeHintForColumn(0) + 24);
      col->addWidget(b);
    }
    col->addStretch();
  }
  Panel1->setMinimumWidth(40);

  ScrollBox1 = new QScrollArea(Splitter2);
  ScrollBox1->setFrameShape(QFrame::NoFrame);
  {
    QPalette pal = ScrollBox1->palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    ScrollBox1->setPalette(pal);
    ScrollBox1->setAutoFillBackground(true);
    ScrollBox1->viewport()->setPalette(pal);
    ScrollBox1->viewport()->setAutoFillBackground(true);
  }
  ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The horizontal scroll bar is always shown, because the design height below counts its extent.
  ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The picture keeps its width and takes the scroll box's height.
  ScrollBox1->setWidgetResizable(true);
  Image1 = new korv::ClickablePicture;
  // The fixed width equals the bitmap width, so each plot column gets one pixel across.
  Image1->setFixedWidth(SINE_WIDTH);
  Image1->setMinimumHeight(1);
  ScrollBox1->setWidget(Image1);

  Splitter1->addWidget(Panel2);
  Splitter1->addWidget(Splitter2);
  // The top panel and the left panel keep their size; the picture area takes any extra space.
  Splitter1->setStretchFactor(0, 0);
  Splitter1->setStretchFactor(1, 1);
  Splitter2->addWidget(Panel1);
  Splitter2->addWidget(ScrollBox1);
  Splitter2->setStretchFactor(0, 0);
  Splitter2->setStretchFactor(1, 1);

  // Design size: the picture shows at its own height of 289 rows.
  const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ScrollBox1);
  const int panelHeight = std::max(43, Panel2->sizeHint().height());
  // For example, a panel of 43, a handle of 5 and a scroll bar of 16 give 43 + 5 + 289 + 16 = 353.
  const int height = panelHeight + Splitter1->handleWidth() + SINE_PICTURE_HEIGHT + scrollBar;
  const int width = std::max(1000, Panel2->sizeHint().width());
  resize(width, height);
  Splitter1->setSizes({panelHeight, height - panelHeight - Splitter1->handleWidth()});
  // The left panel starts at 123 pixels, the width the colour boxes were sized for.
  Splitter2->setSizes({123, width - 123 - Splitter2->handleWidth()});

  // Connected last, so none of the setup calls above run a handler.
  korv::onSignal(ListBox1, &QListWidget::itemSelectionChanged, this, [this] { ListBox1SelectionChange(); });
  korv::onSignal(ColorBox1, &korv::ColorBox::colorChanged, this, [this] { ColorBox1Change(); });
  korv::onSignal(ColorBox2, &korv::ColorBox::colorChanged, this, [this] { ColorBox2Change(); });
  korv::onSignal(ColorBox3, &korv::ColorBox::colorChanged, this, [this] { ColorBox3Change(); });
  korv::onSignal(ColorBox4, &korv::ColorBox::colorChanged, this, [this] { ColorBox4Change(); });
  korv::onSignal(ColorBox5, &korv::ColorBox::colorChanged, this, [this] { ColorBox5Change(); });
  korv::onSignal(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
  korv::onSignal(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  korv::onSignal(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TFormview_sine::FormCreate() {
  move(0, 210);
  // The starting picture is 8256 by 289; its bottom row lies below the 288 rows that redraws copy.
  QImage pic = korv::loadDefaultPicture(":/formsines_default", SINE_WIDTH, SINE_PICTURE_HEIGHT);
  // One of another size would not fit the plot's rows and columns: black instead.
  if (pic.size() != QSize(SINE_WIDTH, SINE_PICTURE_HEIGHT)) pic = korv::newWorkBitmap(SINE_WIDTH, SINE_PICTURE_HEIGHT);
  Image1->setPicture(pic);
}

int TFormview_sine::bankIndex() const { return korv::selectedIndex(ListBox1); }

// The values are listed in TSINECOLORS field order: dots, background, plot area, grid lines, label
// text.
TSINECOLORS TFormview_sine::colors() const {
  return {ColorBox1->selected(), ColorBox2->selected(), ColorBox3->selected(), ColorBox4->selected(),
          ColorBox5->selected()};
}

// This redraws unconditionally; DRAWGRIDMAIN itself returns when the selection was cleared.
void TFormview_sine::ListBox1SelectionChange() { DRAWGRIDMAIN(); }

// A colour change only redraws while a bank is shown.
void TFormview_sine::ColorBox1Change() {
  if (bankIndex() != -1) DRAWGRIDMAIN();
}
void TFormview_sine::ColorBox2Change() {
  if (bankIndex() != -1) DRAWGRIDMAIN();
}
void TFormview_sine::ColorBox3Change() {
  if (bankIndex() != -1) DRAWGRIDMAIN();
}
void TFormview_sine::ColorBox4Change() {
  if (bankIndex() != -1) DRAWGRIDMAIN();
}
void TFormview_sine::ColorBox5Change() {
  if (bankIndex() != -1) DRAWGRIDMAIN();
}

void TFormview_sine::ComboBox2Change() {
  const TSINECOLORS& t = SINE_THEMES()[ComboBox2->currentIndex()];
  {
    // The boxes change together; their own handlers would each redraw.
    const QSignalBlocker b1(ColorBox1), b2(ColorBox2), b3(ColorBox3), b4(ColorBox4), b5(ColorBox5);
    ColorBox1->setSelected(t.dots);
    ColorBox2->setSelected(t.background);
    ColorBox3->setSelected(t.plotArea);
    ColorBox4->setSelected(t.gridLines);
    ColorBox5->setSelected(t.labelText);
  }
  if (bankIndex() != -1) DRAWGRIDMAIN();
}

// Button 1 plays the sound; button 2 saves it.
void TFormview_sine::Button1Click() { MYSOUND(0); }
void TFormview_sine::Button2Click() { MYSOUND(1); }
