// The navigation of the disassembler window: the address search over the listing pane, the
// caret placement, the jumps, the navigation bar with its markers and its click, the jump
// arrows painted through the listing's gutter, the colour themes and the font size.
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "disassembler/diss.h"
#include "disassembler/enginetext.h"
#include "disassembler/navigation.h"
#include "platform/hexconv.h"
#include "platform/listingview.h"
#include "platform/ui.h"

namespace {

// The bar's picture: replaced whole by every BITDRAW, the markers drawn over it until the next.
QImage gBarPicture;

void showBar() {
  if (Form_diss) Form_diss->Image1->setPicture(gBarPicture);
}

// Markers drawn before any bar land on a black picture of the bar's size.
QImage& barPicture() {
  if (gBarPicture.isNull()) {
    gBarPicture = QImage(korv::kBarColumns, korv::kBarHeight, QImage::Format_RGB32);
    gBarPicture.fill(Qt::black);
  }
  return gBarPicture;
}

constexpr int kFirstResultListAfterVerdicts = 6;  // selector items above it are not verdict lists
constexpr int kTargetFrom = 10;                    // characters 11 to 15 of a verdict list entry
using korv::diss::kAddressTextLength;

void setBackground(QWidget* w, const QColor& colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, colour);
  w->setPalette(p);
}

// The pixel height of a font size in points, as the listing pane sizes its font.
int pixelsFor(int size) { return static_cast<int>(std::lround(size * 4.0 / 3.0)); }

}  // namespace

namespace korv {

void positionRedraw() {
  BITDRAW();
  TRIANGLEDRAW();
  if (Form_diss) Form_diss->repaint();
  GUTTERDRAW();
}

}  // namespace korv

int32_t LocateListingLine(const QString& T) {
  if (!Form_diss) return -1;
  return korv::locateLine(T, korv::linesOf(Form_diss->SynEdit1->lines()));
}

int32_t ADJUSTADDRESS(int32_t MYLINENUMBER) {
  if (!Form_diss) return 0;
  korv::ListingView* v = Form_diss->SynEdit1;
  const int32_t last = std::max(v->lineCount() - 1, 0);
  const int32_t line = std::clamp(MYLINENUMBER, 0, last);
  // The caret to the first line brings the view back to the left edge as well; the view then
  // stands where the caret's three moves would leave it, and the line is selected in view.
  v->moveCaretToLine(0);
  v->setTopLine(korv::adjustedTopLine(line, v->linesShown(), v->lineCount()));
  v->selectLine(line);
  return 0;
}

int32_t RAMJUMPER(int32_t SIGNAL, int32_t INTADDRESS, const QString& STRADDRESS) {
  const QString t = SIGNAL == 1 ? STRADDRESS : "$" + korv::intToHex(INTADDRESS, 4);
  NAVIBITMAP = t;
  const int32_t line = LocateListingLine(t);
  if (line >= 0) ADJUSTADDRESS(line);
  korv::positionRedraw();
  return 0;
}

void SHOWADDRESS() {
  TForm_diss* w = Form_diss;
  if (!w) return;
  if (w->ComboBox1->currentIndex() == -1 || w->ListBox1->currentRow() == -1) return;
  // Outside the verdict lists there is no target to show: the switch goes back to Source, and
  // its change handling runs here and then, jump and redraw included.
  if (w->ComboBox1->currentIndex() > kFirstResultListAfterVerdicts) w->RadioButton3->setChecked(true);
  const QListWidgetItem* item = w->ListBox1->currentItem();
  if (!item) return;
  const QString entry = item->text();
  const QString t = w->RadioButton3->isChecked() ? entry.left(kAddressTextLength)
                                                 : entry.mid(kTargetFrom, kAddressTextLength);
  NAVIBITMAP = t;
  const int32_t line = LocateListingLine(t);
  if (line >= 0) ADJUSTADDRESS(line);
}

void SHOWADDRESSIMAGE() {
  const int32_t line = LocateListingLine(NAVIBITMAP);
  if (line >= 0) ADJUSTADDRESS(line);
}

void BITDRAW() {
  gBarPicture = korv::barPictureOf(korv::navigationBarImage(korv::currentNaviPalette()));
  showBar();
}

void TRIANGLEDRAWPREVIEW() {
  korv::drawPreviewMarker(barPicture(), korv::positionValue(NAVIBITMAPPREVIEW));
  showBar();
}

void TRIANGLEDRAW() {
  TRIANGLEDRAWPREVIEW();
  korv::drawPositionMarker(barPicture(), korv::positionValue(NAVIBITMAP));
  showBar();
}

void GUTTERDRAW() {
  if (!Form_diss) return;
  korv::ListingView* v = Form_diss->SynEdit1;
  // The arrows are painted by the gutter's own painting, from the view as it stands.
  v->viewport()->repaint(v->gutterRect());
}

void TForm_diss::connectNavigation() {
  using korv::onSignal;
  onSignal(MenuItem2, &QAction::triggered, this, [this] { MenuItem2Click(); });
  // The user's choice in the lists; an index set from code does not count as one.
  onSignal(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
  onSignal(ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); });
  onSignal(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
  onSignal(SpinEdit2, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
  onSignal(Image1, &korv::ClickablePicture::clicked, this, [this](QPoint at) { Image1Click(at.x()); });
  // The arrows follow the view: whenever the gutter paints, they are drawn for the lines then
  // in view, so scrolling by wheel or scroll bar moves them with the text.
  SynEdit1->setGutterPainter([this](QPainter& p, const QRect& gutter, int firstLine, int rowHeight) {
    korv::ArrowView a;
    a.minLine = firstLine + 1;
    a.linesShown = SynEdit1->linesShown();
    a.charHigh = rowHeight;  // the row height of the listing's font size
    a.paneHeight = SynEdit1->viewport()->height();
    a.penWidth = SpinEdit2->value();
    a.lineColor = LINECOLOR;
    a.groundColor = GROUNDCOLOR;
    p.drawImage(gutter.topLeft(), korv::arrowPicture(a));
  });
}

void TForm_diss::Image1Click(int32_t column) {
  BITDRAW();
  NAVIBITMAP = korv::barClickPosition(column);
  TRIANGLEDRAW();
  SHOWADDRESSIMAGE();
  repaint();
  GUTTERDRAW();
}

void TForm_diss::MenuItem2Click() {
  const QString s = SynEdit1->selectedText();
  // An address selection is already the address text of its value ("$" and four upper-case
  // digits), so it is what the search looks for.
  if (!korv::isAddressSelection(s)) return;
  const int32_t line = LocateListingLine(s);
  if (line >= 0) {
    // The position is the line that holds the address, which begins lower when the address
    // lies inside it.
    NAVIBITMAP = SynEdit1->line(line).left(kAddressTextLength).toString();
    ADJUSTADDRESS(line);
  } else {
    // As for every other jump, the position stays at the address asked for.
    NAVIBITMAP = s;
  }
  korv::positionRedraw();
}

void TForm_diss::ComboBox2Change() {
  const korv::DisTheme* t = korv::disTheme(ComboBox2->currentIndex());
  if (!t) return;
  const QColor background = QColor::fromRgb(t->background), text = QColor::fromRgb(t->text);
  // In the theme's order: the backgrounds, the arrows' colours, the text colours. The listing
  // pane takes its background and its text colour in one step.
  SynEdit1->setGutterColor(background);
  setBackground(SynEdit2, background);
  setBackground(ListBox1, background);
  korv::applyDisTheme(ComboBox2->currentIndex());
  SynEdit1->setColours(background, text);
  korv::setTextColour(SynEdit2, text);
  korv::setTextColour(ListBox1, text);
}

void TForm_diss::ComboBox3Change() {
  korv::applyNaviTheme(ComboBox3->currentIndex());
  BITDRAW();
  TRIANGLEDRAW();
}

void TForm_diss::SpinEdit1Change() {
  const int size = SpinEdit1->value();
  SynEdit1->setFontSize(size);
  for (QWidget* w : std::initializer_list<QWidget*>{SynEdit2, ListBox1}) {
    QFont f = w->font();
    f.setPixelSize(pixelsFor(size));
    w->setFont(f);
  }
}
