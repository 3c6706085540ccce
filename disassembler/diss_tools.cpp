// The listing's tools in the disassembler window: result-list jumps, the listing's key and
// mouse events with the double-click preview, Quicksearch, Copy, the jump menus and bookmarks,
// Disable to Data and the two shakers. The handlers read the controls and hand plain values to
// the routines of listingtools; the jumps and redraws are the navigation's.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "disassembler/diss.h"
#include "disassembler/enginetext.h"
#include "disassembler/listingtools.h"
#include "disassembler/navigation.h"
#include "platform/ui.h"

namespace {

// The four keys after which the position follows the view (virtual key codes 38, 40, 33, 34).
bool followsTheView(int key) {
  return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

// The selector item that shows the Quicksearch list.
constexpr int kQuicksearchItem = 27;

}  // namespace

std::array<TForm_diss::BookmarkSlot, 10> TForm_diss::bookmarkSlots() const {
  return {{{MenuItem21, MenuItem32},
           {MenuItem22, MenuItem33},
           {MenuItem23, MenuItem34},
           {MenuItem24, MenuItem35},
           {MenuItem25, MenuItem36},
           {MenuItem26, MenuItem37},
           {MenuItem27, MenuItem38},
           {MenuItem28, MenuItem39},
           {MenuItem29, MenuItem40},
           {MenuItem30, MenuItem41}}};
}

std::array<QAction*, 16> TForm_diss::ramJumpEntries() const {
  return {MenuItem4,  MenuItem5,  MenuItem6,  MenuItem7,  MenuItem8,  MenuItem9,  MenuItem10, MenuItem11,
          MenuItem12, MenuItem13, MenuItem14, MenuItem15, MenuItem16, MenuItem17, MenuItem18, MenuItem19};
}

void TForm_diss::connectListingTools() {
  using korv::onSignal;
  onSignal(ListBox1, &QListWidget::itemSelectionChanged, this, [this] { ListBox1SelectionChange(); });
  // Either button of the switch changes RadioButton3's state, so this sees every change.
  onSignal(RadioButton3, &QRadioButton::toggled, this, [this] { RadioButton3Change(); });
  onSignal(SynEdit1, &korv::ListingView::keyDown, this, [this](QKeyEvent* e) { SynEdit1KeyDown(e->key()); });
  onSignal(SynEdit1, &korv::ListingView::keyUp, this, [this] { SynEdit1KeyUp(); });
  onSignal(SynEdit1, &korv::ListingView::mouseDown, this, [this] { SynEdit1MouseDown(); });
  onSignal(SynEdit1, &korv::ListingView::clicked, this, [this] { SynEdit1Click(); });
  onSignal(SynEdit1, &korv::ListingView::doubleClicked, this, [this] { SynEdit1DblClick(); });
  onSignal(MenuItem49, &QAction::triggered, this, [this] { MenuItem49Click(); });
  onSignal(MenuItem50, &QAction::triggered, this, [this] { MenuItem50Click(); });
  onSignal(MenuItem51, &QAction::triggered, this, [this] { MenuItem51Click(); });
  const auto ram = ramJumpEntries();
  for (std::size_t i = 0; i < ram.size(); ++i)
    onSignal(ram[i], &QAction::triggered, this, [this, i] { jumpToRam(static_cast<int>(i)); });
  const auto bookmarks = bookmarkSlots();
  for (std::size_t k = 0; k < bookmarks.size(); ++k) {
    onSignal(bookmarks[k].jump, &QAction::triggered, this, [this, k] { jumpToBookmark(static_cast<int>(k)); });
    onSignal(bookmarks[k].set, &QAction::triggered, this, [this, k] { setBookmark(static_cast<int>(k)); });
  }
  onSignal(MenuItem44, &QAction::triggered, this, [this] { MenuItem44Click(); });
  onSignal(MenuItem45, &QAction::triggered, this, [this] { MenuItem45Click(); });
  onSignal(MenuItem46, &QAction::triggered, this, [this] { MenuItem46Click(); });
  onSignal(MenuItem47, &QAction::triggered, this, [this] { MenuItem47Click(); });
  onSignal(MenuItem42, &QAction::triggered, this, [this] { MenuItem42Click(); });
  onSignal(MenuItem52, &QAction::triggered, this, [this] { MenuItem52Click(); });
}

// ---- Result-list jumps ---------------------------------------------------------------------

void TForm_diss::ListBox1SelectionChange() {
  SHOWADDRESS();
  korv::positionRedraw();
}

void TForm_diss::RadioButton3Change() {
  SHOWADDRESS();
  korv::positionRedraw();
}

// ---- Listing events ------------------------------------------------------------------------

std::optional<QString> TForm_diss::positionInView() const {
  return korv::viewPosition(SynEdit1->topLine() + 1, korv::linesOf(SynEdit1->lines()));
}

void TForm_diss::SynEdit1KeyDown(int key) {
  if (!followsTheView(key)) {
    GUTTERDRAW();
    return;
  }
  const std::optional<QString> position = positionInView();
  if (!position) return;
  NAVIBITMAP = *position;
  BITDRAW();
  TRIANGLEDRAW();
  GUTTERDRAW();
}

void TForm_diss::SynEdit1KeyUp() { GUTTERDRAW(); }

void TForm_diss::SynEdit1MouseDown() {
  const std::optional<QString> position = positionInView();
  if (!position) return;
  NAVIBITMAP = *position;
  BITDRAW();
  TRIANGLEDRAW();
}

void TForm_diss::SynEdit1Click() { GUTTERDRAW(); }

void TForm_diss::SynEdit1DblClick() {
  const QString s = SynEdit1->selectedText();
  if (!korv::isAddressSelection(s)) return;
  const int32_t h = LocateListingLine(s);
  // An address that no line holds but the first: nothing to show, so nothing changes.
  if (h < 0) return;
  const korv::TextLines& lines = SynEdit1->lines();
  BITDRAW();
  NAVIBITMAPPREVIEW = lines.line(h).left(korv::diss::kAddressTextLength).toString();
  TRIANGLEDRAW();
  SynEdit2->setLines(korv::previewText(h, korv::linesOf(lines)));
}

// ---- Quicksearch and Copy ------------------------------------------------------------------

void TForm_diss::showQuicksearch(const QStringList& found) {
  QUICKSEARCH = found;
  ComboBox1->setCurrentIndex(kQuicksearchItem);
  UPDATESEARCHLISTDISPLAY();
}

std::optional<std::pair<QString, QString>> TForm_diss::selectedLinesThroughScratch() {
  if (!SynEdit1->hasSelection()) return std::nullopt;
  // Copy, then paste into the emptied scratch pane: the clipboard keeps the selection, and
  // the pane's lines are the selection's lines.
  SynMemo1->setText(QString());
  SynEdit1->copySelection();
  SynMemo1->setText(QGuiApplication::clipboard()->text());
  const korv::TextLines& lines = SynMemo1->lines();
  if (lines.isEmpty()) return std::nullopt;
  return std::make_pair(lines.lineText(0), lines.lineText(lines.count() - 1));
}

void TForm_diss::MenuItem49Click() {
  if (const auto found = korv::quicksearchAddress(SynEdit1->selectedText())) showQuicksearch(*found);
}

void TForm_diss::MenuItem50Click() {
  const auto lines = selectedLinesThroughScratch();
  if (!lines) return;
  if (const auto found = korv::quicksearchRange(lines->first, lines->second)) showQuicksearch(*found);
}

void TForm_diss::MenuItem51Click() { SynEdit1->copySelection(); }

// ---- Jump menus and bookmarks --------------------------------------------------------------

void TForm_diss::jumpToRam(int block) {
  RAMJUMPER(1, 0, korv::ramJumps().at(static_cast<std::size_t>(block)).address);
}

void TForm_diss::setBookmark(int slot) {
  const auto caption = korv::bookmarkCaption(SynEdit1->selectedText());
  if (!caption) return;
  const BookmarkSlot entries = bookmarkSlots().at(static_cast<std::size_t>(slot));
  entries.set->setText(*caption);
  entries.jump->setText(*caption);
}

void TForm_diss::jumpToBookmark(int slot) {
  const BookmarkSlot entries = bookmarkSlots().at(static_cast<std::size_t>(slot));
  if (const auto target = korv::bookmarkTarget(entries.jump->text())) RAMJUMPER(1, 0, *target);
}

// ---- Disable to Data -----------------------------------------------------------------------

void TForm_diss::addDisabledData(const std::optional<korv::DisableEntry>& entry) {
  if (!entry) return;
  addExcludeLine(entry->line);
  if (!RadioButton12->isChecked()) return;
  SynEdit1->setText(korv::kStandByText);
  SynEdit1->viewport()->repaint();
  // A run that fails ends the action here: the line stays and no jump follows.
  DISASSEMBLEALL();
  RAMJUMPER(1, 0, entry->jumpTo);
}

void TForm_diss::MenuItem44Click() { addDisabledData(korv::disableBytes(1, SynEdit1->selectedText())); }
void TForm_diss::MenuItem45Click() { addDisabledData(korv::disableBytes(2, SynEdit1->selectedText())); }
void TForm_diss::MenuItem46Click() { addDisabledData(korv::disableBytes(3, SynEdit1->selectedText())); }

void TForm_diss::MenuItem47Click() {
  const auto lines = selectedLinesThroughScratch();
  if (!lines) return;
  addDisabledData(korv::disableRange(lines->first, lines->second));
}

// ---- Shakers -------------------------------------------------------------------------------

void TForm_diss::MenuItem42Click() {
  if (const auto text = korv::shakerText(false, SynEdit1->selectedText())) SynEdit2->setLines(*text);
}

void TForm_diss::MenuItem52Click() {
  if (const auto text = korv::shakerText(true, SynEdit1->selectedText())) SynEdit2->setLines(*text);
}
