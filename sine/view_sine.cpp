#include "sine/view_sine.h"

#include <QFontMetrics>
#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <string>

#include "core/base.h"
#include "platform/errors.h"
#include "platform/filewriter.h"
#include "platform/hexconv.h"
#include "platform/sound.h"
#include "platform/ui.h"
#include "sine/wavton.h"

TFormview_sine* Formview_sine = nullptr;

namespace {

// Fixed outline colours, not the user's to choose.
constexpr QRgb BITMAP_OUTLINE = 0xFFA0A0A4u;
constexpr QRgb PLOT_OUTLINE = 0xFF808080u;

constexpr int LEFT_MARGIN = 64;
constexpr int TOP_MARGIN = 32;

QRgb opaque(QRgb c) { return c | 0xFF000000u; }

// Fills the pixels x0..x1-1, y0..y1-1, cut to the bitmap.
void fillBox(QImage& bmp, int x0, int y0, int x1, int y1, QRgb c) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, bmp.width());
  y1 = std::min(y1, bmp.height());
  if (x0 >= x1 || y0 >= y1) return;
  for (int y = y0; y < y1; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(bmp.scanLine(y));
    std::fill(row + x0, row + x1, c);
  }
}

// A rectangle from (x0, y0) to (x1, y1), right and bottom edges exclusive: a one-pixel outline
// with the fill inside it.
void rectangle(QImage& bmp, int x0, int y0, int x1, int y1, QRgb outline, QRgb fill) {
  fillBox(bmp, x0, y0, x1, y1, outline);
  fillBox(bmp, x0 + 1, y0 + 1, x1 - 1, y1 - 1, fill);
}

// Lines stop one pixel short of their second point.
void horizontalLine(QImage& bmp, int x0, int x1, int y, QRgb c) { fillBox(bmp, x0, y, x1, y + 1, c); }
void verticalLine(QImage& bmp, int x, int y0, int y1, QRgb c) { fillBox(bmp, x, y0, x + 1, y1, c); }

// Text with its top left corner at (x, y) on an opaque box of the background colour.
void textOut(QPainter& p, int x, int y, const QString& text, QRgb box) {
  const QFontMetrics fm(p.font());
  const QRect r(x, y, fm.horizontalAdvance(text), fm.height());
  p.fillRect(r, QColor(box));
  p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

}  // namespace

const FixedArray<TSINECOLORS, 0, 7>& SINE_THEMES() {
  static const FixedArray<TSINECOLORS, 0, 7> themes = [] {
    FixedArray<TSINECOLORS, 0, 7> t;
    t[0] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0xA0A0A4, 0x000000};  // Gray
    t[1] = {0xFFFFFF, 0x009AEE, 0x005A8B, 0x0085CD, 0x000000};  // Blue
    t[2] = {0xFFFFFF, 0xB7D5EE, 0x6B7D8B, 0x9EB7CD, 0x000000};  // Cold
    t[3] = {0xFFFFFF, 0xEEDFB2, 0x8B8368, 0xCDC09A, 0x000000};  // Latte
    t[4] = {0xFFFFFF, 0xCDCD79, 0x4F4F2F, 0x8B8B52, 0x000000};  // Olive
    t[5] = {0xFFFFFF, 0xA76AEE, 0x623A8B, 0x9060CD, 0x000000};  // Pink
    t[6] = {0xFFFFFF, 0xEEC07E, 0x8B704A, 0xCDA66C, 0x000000};  // Chocolate
    t[7] = {0xFFFFFF, 0xC6EE76, 0x748B45, 0xAACD66, 0x000000};  // Lemon
    return t;
  }();
  return themes;
}

QFont SINE_LABEL_FONT() {
  QFont f("Liberation Sans");
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(11);
  return f;
}

void CREATEMYGRID(QImage& bmp, int bank, const TSINECOLORS& colors) {
  const QRgb background = opaque(colors.background);
  const QRgb plotArea = opaque(colors.plotArea);
  const QRgb grid = opaque(colors.gridLines);

  rectangle(bmp, 0, 0, SINE_WIDTH, SINE_HEIGHT, BITMAP_OUTLINE, background);
  rectangle(bmp, LEFT_MARGIN, TOP_MARGIN, SINE_WIDTH, SINE_HEIGHT, PLOT_OUTLINE, plotArea);

  for (int i = 1; i <= 9; ++i) horizontalLine(bmp, 0, SINE_WIDTH, 32 * i - 1, grid);
  for (int i = 1; i <= 128; ++i) verticalLine(bmp, 64 * i - 1, 0, 287, grid);

  QPainter p(&bmp);
  p.setFont(SINE_LABEL_FONT());
  p.setPen(QColor(opaque(colors.labelText)));
  for (int i = 1; i <= 64; ++i)
    textOut(p, 80 + 128 * (i - 1), 8, "$" + korv::intToHex(bank * 0x4000 + (i - 1) * 0x100, 4), background);
  for (int i = 1; i <= 8; ++i) textOut(p, 14, 32 * i + 8, "$" + korv::intToHex((i - 1) * 32, 4), background);
}

QImage DRAW_SINE_PLOT(int bank, const TSINECOLORS& colors) {
  if (bank < 0 || bank > 3) throw korv::IndexError("Range check error: bank " + std::to_string(bank));
  QImage TEMPBMP(SINE_WIDTH, SINE_HEIGHT, QImage::Format_RGB32);
  CREATEMYGRID(TEMPBMP, bank, colors);

  // Two bytes to a column: byte 0 alone in column 63, bytes 2m - 1 and 2m in column 63 + m.
  const uint8_t* bytes = MYC64BUFFER.span(bank * SINE_BANK_BYTES + 1, SINE_BANK_BYTES);
  const QRgb dot = opaque(colors.dots);
  uchar* bits = TEMPBMP.bits();
  const qsizetype stride = TEMPBMP.bytesPerLine();
  for (int k = 0; k < SINE_BANK_BYTES; ++k) {
    const int x = 63 + (k + 1) / 2;
    const int y = TOP_MARGIN + bytes[k];
    reinterpret_cast<QRgb*>(bits + y * stride)[x] = dot;
  }
  return TEMPBMP;
}

void DRAWGRIDMAIN() {
  TFormview_sine* form = Formview_sine;
  if (!form) return;
  const int bank = form->bankIndex();
  if (bank == -1) return;
  const QImage TEMPBMP = DRAW_SINE_PLOT(bank, form->colors());

  // Rows 0 to 287 in one copy; the picture's last row keeps its black.
  QImage& picture = form->Image1->picture;
  if (picture.format() != QImage::Format_RGB32 || picture.width() != SINE_WIDTH ||
      picture.height() < SINE_HEIGHT || picture.bytesPerLine() != TEMPBMP.bytesPerLine())
    throw korv::Error("The sine picture has an unexpected format");
  std::memcpy(picture.bits(), TEMPBMP.constBits(), static_cast<std::size_t>(TEMPBMP.sizeInBytes()));
  form->Image1->update();
  ++form->redraws_;
}

const FixedArray<int32_t, 0, 15>& BPS() {
  static const FixedArray<int32_t, 0, 15> rates = [] {
    FixedArray<int32_t, 0, 15> r;
    for (long i = 0; i <= 15; ++i) r[i] = static_cast<int32_t>(i + 1) * SAMPL441;
    return r;
  }();
  return rates;
}

QByteArray BUILD_WAV_IMAGE(const uint8_t* samples, int32_t count, int32_t rate) {
  if (count < 0 || (count > 0 && !samples)) count = 0;
  unsigned char header[sizeof(TWAVHEADER)];
  WAVHEADER_BYTES(MAKE_WAVHEADER(count, rate), header);
  QByteArray MYSTREAM(static_cast<qsizetype>(sizeof header) + count, Qt::Uninitialized);
  std::memcpy(MYSTREAM.data(), header, sizeof header);
  if (count > 0) std::memcpy(MYSTREAM.data() + sizeof header, samples, static_cast<std::size_t>(count));
  return MYSTREAM;
}

int32_t MYSOUND(int32_t PLAYSAVE) {
  TFormview_sine* form = Formview_sine;
  if (!form) return 0;
  const int32_t R = BPS()[form->ComboBox1->currentIndex()];
  const QString beginText = form->MaskEdit1->text();
  const QString endText = form->MaskEdit2->text();
  if (!korv::isValidAddressField(beginText) || !korv::isValidAddressField(endText)) {
    korv::ui().message("Please enter a valid memory address.");
    return 0;
  }
  const int32_t BEGIN = korv::hexToInt(beginText);
  const int32_t END = korv::hexToInt(endText);
  if (BEGIN >= END) {
    korv::ui().message("Memoryrange is not logic.");
    return 0;
  }
  const int32_t N = END - BEGIN + 1;
  const QByteArray MYSTREAM = BUILD_WAV_IMAGE(MYC64BUFFER.span(BEGIN + 1, N), N, R);

  if (PLAYSAVE == 0) {
    // Nothing of the window may be used while the sound plays; a sound that cannot be played
    // just ends the wait.
    form->setEnabled(false);
    struct Enable {
      QWidget* w;
      ~Enable() { w->setEnabled(true); }
    } enableAgain{form};
    korv::playWavBlocking(MYSTREAM);
  } else if (PLAYSAVE == 1) {
    const QString chosen = korv::ui().saveFile("Wave Files|*.WAV", "");
    if (chosen.isEmpty()) return 0;
    const QString name = chosen + ".wav";
    korv::writeFileBytes(name, MYSTREAM);
  }
  return 0;
}

TSineImage::TSineImage(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void TSineImage::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect target = event->rect();
  if (picture.isNull() || width() <= 0 || height() <= 0) {
    p.fillRect(target, Qt::black);
    return;
  }
  // The picture stretched to the widget: map the part to paint back into the picture.
  const qreal sx = qreal(picture.width()) / width();
  const qreal sy = qreal(picture.height()) / height();
  const QRectF source(target.x() * sx, target.y() * sy, target.width() * sx, target.height() * sy);
  p.drawImage(QRectF(target), picture, source);
}

TFormview_sine::TFormview_sine(QWidget* parent) : QWidget(parent) {
  buildLayout();
  FormCreate();
}

void TFormview_sine::buildLayout() {
  setWindowTitle("Sine Analysis");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);

  Splitter1 = new QSplitter(Qt::Vertical, this);
  Splitter1->setChildrenCollapsible(false);
  outer->addWidget(Splitter1);

  QFont bold = font();
  bold.setBold(true);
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
    ComboBox2->setCurrentIndex(0);
    Label3 = boldLabel("Bytes per Seconds:", Panel2);
    ComboBox1 = new QComboBox(Panel2);
    ComboBox1->addItems({"441", "882", "1323 ", "1764", "2205", "2646", "3087", "3528", "3969", "4410", "4851",
                         "5292", "5733", "6174", "6615", "7056"});
    ComboBox1->setCurrentIndex(9);
    Label4 = boldLabel("Begin:", Panel2);
    MaskEdit1 = new korv::MaskEdit("$aaaa;0;_", Panel2);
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
    ListBox1->addItems({"$0000 - $3FFF", "$4000 - $7FFF", "$8000 - $BFFF", "$C000 - $FFFF"});
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setCurrentRow(-1);
    ListBox1->clearSelection();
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
  ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The picture keeps its width and takes the scroll box's height.
  ScrollBox1->setWidgetResizable(true);
  Image1 = new TSineImage;
  Image1->setFixedWidth(SINE_WIDTH);
  Image1->setMinimumHeight(1);
  ScrollBox1->setWidget(Image1);

  Splitter1->addWidget(Panel2);
  Splitter1->addWidget(Splitter2);
  Splitter1->setStretchFactor(0, 0);
  Splitter1->setStretchFactor(1, 1);
  Splitter2->addWidget(Panel1);
  Splitter2->addWidget(ScrollBox1);
  Splitter2->setStretchFactor(0, 0);
  Splitter2->setStretchFactor(1, 1);

  // Design size: the picture shows at its own height of 289 rows.
  const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ScrollBox1);
  const int panelHeight = std::max(43, Panel2->sizeHint().height());
  const int height = panelHeight + Splitter1->handleWidth() + SINE_PICTURE_HEIGHT + scrollBar;
  const int width = std::max(1000, Panel2->sizeHint().width());
  resize(width, height);
  Splitter1->setSizes({panelHeight, height - panelHeight - Splitter1->handleWidth()});
  Splitter2->setSizes({123, width - 123 - Splitter2->handleWidth()});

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
  QImage pic(":/formsines_default");
  pic = pic.isNull() ? QImage() : pic.convertToFormat(QImage::Format_RGB32);
  if (pic.width() != SINE_WIDTH || pic.height() != SINE_PICTURE_HEIGHT) {
    pic = QImage(SINE_WIDTH, SINE_PICTURE_HEIGHT, QImage::Format_RGB32);
    pic.fill(Qt::black);
  }
  Image1->picture = pic;
  Image1->update();
}

int TFormview_sine::bankIndex() const {
  const QList<QListWidgetItem*> sel = ListBox1->selectedItems();
  return sel.isEmpty() ? -1 : ListBox1->row(sel.first());
}

TSINECOLORS TFormview_sine::colors() const {
  return {ColorBox1->selected(), ColorBox2->selected(), ColorBox3->selected(), ColorBox4->selected(),
          ColorBox5->selected()};
}

void TFormview_sine::ListBox1SelectionChange() { DRAWGRIDMAIN(); }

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

void TFormview_sine::Button1Click() { MYSOUND(0); }
void TFormview_sine::Button2Click() { MYSOUND(1); }
