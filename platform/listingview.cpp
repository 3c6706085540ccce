/*
 * Implements the read-only listing view on a shared TextLines, which the queries, moves and
 * painting all read from without copying. The caret, the anchor, the wanted column and top_ are
 * the shared state. Each move clamps them, scrolls the caret into view and asks for a repaint.
 * top_ follows the vertical scroll bar's value and is read back from it whenever the bar's range
 * or value may have changed. updateMetrics derives the character width, row height and ascent that
 * positionAt, cellRect, the scroll ranges and painting depend on, so it runs again after any font
 * change.
 */
#include "platform/listingview.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "platform/fonts.h"

namespace korv {

namespace {

// One shared empty listing, so lines_ is never null and the methods need no null checks.
const std::shared_ptr<const TextLines>& noLines() {
  static const std::shared_ptr<const TextLines> none = std::make_shared<const TextLines>();
  return none;
}

}  // namespace

// Starts on the empty listing; updateMetrics runs last so metrics and scroll ranges fit the
// default size and family.
ListingView::ListingView(QWidget* parent) : QAbstractScrollArea(parent), lines_(noLines()) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setAutoFillBackground(false);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  updateMetrics();
}

// ---- Content ---------------------------------------------------------------------------------

void ListingView::setListing(std::shared_ptr<const TextLines> lines) {
  // Positions all go back to 0, since old ones may lie beyond the end of the new text.
  lines_ = lines ? std::move(lines) : noLines();
  top_ = 0;
  caretLine_ = caretColumn_ = anchorLine_ = anchorColumn_ = wantedColumn_ = 0;
  dragging_ = false;
  // The ranges are fitted to the new line count and longest line before the bars are set back to
  // the start.
  updateScrollBars();
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  viewport()->update();
}

// The text gets its own TextLines and is then shown like any other listing.
void ListingView::setText(const QString& text) {
  setListing(std::make_shared<const TextLines>(TextLines::fromText(text)));
}

// ---- Look ------------------------------------------------------------------------------------

int ListingView::rowHeightFor(int size) { return listingRowHeight(size); }

void ListingView::setFontSize(int size) {
  // Sizes below 1 are ignored and the current font stays.
  if (size < 1) return;
  fontSize_ = size;
  updateMetrics();
}

void ListingView::setFontFamily(const QString& family) {
  family_ = family;
  updateMetrics();
}

void ListingView::updateMetrics() {
  // The pixel height is size * 4 / 3 rounded: size 9 gives 37 / 3 = 12, size 11 gives 45 / 3 = 15.
  QFont f = fixedPitchFont(std::max(1, (fontSize_ * 4 + 1) / 3), family_);
  f.setFixedPitch(true);
  font_ = f;
  boldFont_ = f;
  boldFont_.setBold(true);
  setFont(f);
  const QFontMetrics m(font_);
  // The width of '0' is taken as every column's width. It stays fractional so long lines do not
  // drift, and it is at least 1 so the divisions in positionAt and paintLine are defined.
  charWidth_ = std::max<qreal>(1, QFontMetricsF(font_).horizontalAdvance(QLatin1Char('0')));
  // The row height comes from the size alone, not from the font's metrics, so per-row drawings in
  // the gutter line up.
  rowHeight_ = std::max(1, rowHeightFor(fontSize_));
  // The glyphs stand in the middle of their row.
  ascent_ = m.ascent() + (rowHeight_ - m.height()) / 2;
  // Vertical values are line numbers, so one arrow step on the bar is one line.
  verticalScrollBar()->setSingleStep(1);
  updateScrollBars();
  // A new row height changes linesShown, so the caret's visibility is checked again.
  ensureCaretVisible();
  viewport()->update();
}

void ListingView::setColours(const QColor& background, const QColor& text) {
  QPalette p = palette();
  // Only Active and Inactive are set, so the Disabled Text colour that paintLine uses while the
  // view is disabled stays the style's own.
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(g, QPalette::Base, background);
    p.setColor(g, QPalette::Text, text);
  }
  setPalette(p);
}

void ListingView::setGutterWidth(int width) {
  // Negative widths become 0, which means no gutter.
  gutterWidth_ = std::max(0, width);
  updateScrollBars();
  viewport()->update();
}

void ListingView::setGutterColor(const QColor& colour) {
  gutterColor_ = colour;
  // Only the gutter strip is repainted; the text area is unaffected.
  updateGutter();
}

// The strip starts at the viewport's left edge and runs its whole height.
QRect ListingView::gutterRect() const { return QRect(0, 0, gutterWidth_, viewport()->height()); }

void ListingView::setGutterPainter(GutterPainter painter) {
  gutterPainter_ = std::move(painter);
  // Only the gutter strip is repainted.
  updateGutter();
}

void ListingView::setColouring(Colouring colouring) {
  colouring_ = std::move(colouring);
  viewport()->update();
}

void ListingView::updateGutter() { viewport()->update(gutterRect()); }

// ---- Queries ---------------------------------------------------------------------------------

int ListingView::linesShown() const { return std::max(1, viewport()->height() / rowHeight_); }

// Orders by line, then column. When the positions are equal the anchor comes first, and the bounds
// enclose nothing.
ListingView::SelectionBounds ListingView::selectionBounds() const {
  if (caretLine_ < anchorLine_ || (caretLine_ == anchorLine_ && caretColumn_ < anchorColumn_))
    return {caretLine_, caretColumn_, anchorLine_, anchorColumn_};
  return {anchorLine_, anchorColumn_, caretLine_, caretColumn_};
}

QString ListingView::selectedText() const {
  if (!hasSelection()) return {};
  const SelectionBounds sel = selectionBounds();
  // Line starts turn the positions into offsets in the whole text, so the slice takes in the line
  // breaks between the first and last line.
  const qsizetype from = lines_->lineStart(sel.firstLine) + sel.firstColumn;
  const qsizetype to = lines_->lineStart(sel.lastLine) + sel.lastColumn;
  return lines_->text().mid(from, to - from);
}

// Whatever is not one of these blanks or punctuation marks belongs to a word, so '$', '#' and '<'
// do too: a double click on "$0801" selects all of it.
bool ListingView::isWordChar(QChar c) {
  switch (c.unicode()) {
    case ' ': case '.': case ',': case ';': case ':': case '"': case '\'': case '!': case '?':
    case '[': case ']': case '(': case ')': case '{': case '}': case '^': case '-': case '=':
    case '+': case '*': case '/': case '\\': case '|': case '\t':
      return false;
    default:
      return true;
  }
}

// ---- Moves -----------------------------------------------------------------------------------

int ListingView::clampLine(int line) const { return std::clamp(line, 0, std::max(0, lineCount() - 1)); }

// The column may equal the line's length, which is the place after its last character.
int ListingView::clampColumn(int line, int column) const {
  return std::clamp(column, 0, static_cast<int>(lines_->lineLength(line)));
}

// Unlike moveCaret, this records the clamped column as the one Up and Down will aim for
// afterwards.
void ListingView::setCaret(int line, int column, bool extend) {
  moveCaret(line, column, extend);
  wantedColumn_ = caretColumn_;
}

// Keys, mouse and moveCaretToLine all reach the caret through this clamping.
void ListingView::moveCaret(int line, int column, bool extend) {
  caretLine_ = clampLine(line);
  caretColumn_ = clampColumn(caretLine_, column);
  if (!extend) {
    anchorLine_ = caretLine_;
    anchorColumn_ = caretColumn_;
  }
  // Scrolling comes before the repaint, so the paint sees the new top_.
  ensureCaretVisible();
  viewport()->update();
}

void ListingView::moveCaretToLine(int line) { setCaret(line, 0); }

// The positions are taken as given, without clamping, so callers pass positions already inside the
// text.
void ListingView::select(int anchorLine, int anchorColumn, int caretLine, int caretColumn) {
  anchorLine_ = anchorLine;
  anchorColumn_ = anchorColumn;
  caretLine_ = caretLine;
  caretColumn_ = caretColumn;
  wantedColumn_ = caretColumn_;
  ensureCaretVisible();
  viewport()->update();
}

void ListingView::selectLine(int line) {
  const int l = clampLine(line);
  // The caret goes to the line's end, so the whole line is selected but its line break is not.
  select(l, 0, l, static_cast<int>(lines_->lineLength(l)));
  // A line wider than the view would otherwise leave the view at its end, with the address that
  // begins it out of sight: the view shows where the line starts.
  horizontalScrollBar()->setValue(0);
}

// For the line "LDA $0801" and column 6, from walks back to 4 and to walks on to 9, selecting
// "$0801".
void ListingView::selectWordAt(int line, int column) {
  const int l = clampLine(line);
  const QStringView text = lines_->line(l);
  int from = clampColumn(l, column);
  int to = from;
  // A pointer beyond the end of the line picks the line's last word.
  if (to >= text.size() && to > 0 && isWordChar(text[to - 1])) --from, --to;
  if (to < text.size() && isWordChar(text[to])) {
    while (from > 0 && isWordChar(text[from - 1])) --from;
    while (to < text.size() && isWordChar(text[to])) ++to;
  } else {
    // This also undoes the step back of the end-of-line case, leaving an empty selection at the
    // given column.
    from = to = clampColumn(l, column);
  }
  select(l, from, l, to);
}

void ListingView::selectAll() {
  // clampLine keeps last at 0 when the listing is empty.
  const int last = clampLine(lineCount() - 1);
  select(0, 0, last, static_cast<int>(lines_->lineLength(last)));
}

// The anchor collapses onto the caret; the caret and the scroll position stay.
void ListingView::clearSelection() {
  anchorLine_ = caretLine_;
  anchorColumn_ = caretColumn_;
  viewport()->update();
}

// The bar clamps the value to its range, so top_ is read back from the bar. For example, with 100
// lines and 20 shown the top stops at 80.
void ListingView::setTopLine(int line) {
  verticalScrollBar()->setValue(line);
  top_ = verticalScrollBar()->value();
  viewport()->update();
}

void ListingView::copySelection() {
  if (!hasSelection()) return;
  QApplication::clipboard()->setText(selectedText());
}

void ListingView::ensureCaretVisible() {
  const int shown = linesShown();
  int top = top_;
  if (caretLine_ < top) top = caretLine_;
  if (caretLine_ > top + shown - 1) top = caretLine_ - shown + 1;
  if (top != top_) setTopLine(top);
  // Horizontally: the caret's column inside the text area.
  QScrollBar* h = horizontalScrollBar();
  const int x = qRound(caretColumn_ * charWidth_);
  // Horizontal values are pixels. The room is the text width less one column, at least one column,
  // so a caret at the right edge keeps a cell of space.
  const int width = std::max(qRound(charWidth_), viewport()->width() - textLeft() - qRound(charWidth_));
  if (x < h->value())
    h->setValue(x);
  else if (x > h->value() + width)
    h->setValue(x - width);
}

QPoint ListingView::positionAt(const QPoint& pos) const {
  // Rounds toward minus infinity above the viewport. With rows 16 high, y = -1 gives row -1 rather
  // than 0, and y = -17 gives -1 - 16 / 16 = -2.
  const int row = pos.y() < 0 ? -1 - (-pos.y() - 1) / rowHeight_ : pos.y() / rowHeight_;
  const int line = clampLine(top_ + row);
  const int x = pos.x() - textLeft() + horizontalScrollBar()->value();
  // Rounds to the nearest gap between characters: with a width of 7, x = 10 gives 10 / 7 + 0.5 =
  // 1.93, which is column 1.
  const int column = x <= 0 ? 0 : static_cast<int>(x / charWidth_ + 0.5);
  return QPoint(clampColumn(line, column), line);
}

QRect ListingView::cellRect(int line, int column) const {
  const int x = textLeft() + qRound(column * charWidth_) - horizontalScrollBar()->value();
  // Rows count from top_, so lines above the view get a negative y.
  return QRect(x, (line - top_) * rowHeight_, std::max(1, qRound(charWidth_)), rowHeight_);
}

// ---- Scrolling -------------------------------------------------------------------------------

void ListingView::updateScrollBars() {
  // One column is added to the longest line so that a caret after its last character can be
  // scrolled into view. For example, 80 characters 7 wide with 400 pixels of text area give a
  // range of 0 to 167.
  QScrollBar* v = verticalScrollBar();
  const int shown = linesShown();
  v->setRange(0, std::max(0, lineCount() - shown));
  v->setPageStep(shown);
  QScrollBar* h = horizontalScrollBar();
  const int width = std::max(0, viewport()->width() - textLeft());
  const qreal textWidth = static_cast<qreal>(lines_->maxLength() + 1) * charWidth_;
  h->setRange(0, std::max(0, static_cast<int>(std::ceil(textWidth)) - width));
  h->setPageStep(std::max(1, width));
  h->setSingleStep(std::max(1, qRound(charWidth_)));
  // top_ is read again because narrowing the range may have lowered the bar's value.
  top_ = v->value();
}

// The deltas are ignored: painting reads the horizontal offset straight from its bar, so only top_
// needs storing.
void ListingView::scrollContentsBy(int, int) {
  top_ = verticalScrollBar()->value();
  viewport()->update();
}

void ListingView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // A new height changes linesShown, and with it the vertical range and page step.
  updateScrollBars();
}

void ListingView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  // Both events change the colours paintLine picks.
  if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange) viewport()->update();
}

void ListingView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // Repaints so the caret shows while the view has focus.
  viewport()->update();
}

void ListingView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  // Repaints so the caret disappears with the focus.
  viewport()->update();
}

// ---- Painting --------------------------------------------------------------------------------

void ListingView::paintEvent(QPaintEvent*) {
  // Paints in order: the text background, the rows and caret clipped to the text area so that text
  // scrolled left never covers the gutter, and the gutter last.
  QPainter p(viewport());
  const QRect all = viewport()->rect();
  const QPalette& pal = palette();
  const QRect textArea(gutterWidth_, 0, std::max(0, all.width() - gutterWidth_), all.height());
  p.fillRect(textArea, pal.color(QPalette::Base));
  // One extra row covers a partly shown row at the bottom: a height of 100 with rows 16 high
  // paints 100 / 16 + 1 = 7 rows.
  const int rows = all.height() / rowHeight_ + 1;
  p.save();
  p.setClipRect(textArea);
  for (int r = 0; r < rows; ++r) {
    const int line = top_ + r;
    if (line >= lineCount()) break;
    paintLine(p, line, r * rowHeight_, textArea);
  }
  // The caret, when the view has the keyboard.
  if (hasFocus() && isEnabled() && caretLine_ >= top_ && caretLine_ < top_ + rows) {
    QRect caret = cellRect(caretLine_, caretColumn_);
    // The caret is a one-pixel bar at the left edge of its cell.
    caret.setWidth(1);
    p.fillRect(caret, pal.color(QPalette::Text));
  }
  p.restore();
  // The gutter is drawn after the clip is restored and over everything, so the owner's painter
  // sees the plain strip.
  if (gutterWidth_ > 0) {
    const QRect gutter = gutterRect();
    p.fillRect(gutter, gutterColor_);
    if (gutterPainter_) {
      p.save();
      p.setClipRect(gutter);
      gutterPainter_(p, gutter, top_, rowHeight_);
      p.restore();
    }
  }
}

void ListingView::paintLine(QPainter& p, int line, int y, const QRect& textArea) {
  const QStringView text = lines_->line(line);
  const QPalette& pal = palette();
  // Runs keep their own colours only while the view is enabled; while it is disabled every piece
  // uses this colour.
  const QColor normal = pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text);
  const qreal x0 = textLeft() - horizontalScrollBar()->value();
  auto columnX = [&](qsizetype column) { return x0 + static_cast<qreal>(column) * charWidth_; };
  // The selected columns of this line, [selFrom, selTo).
  qsizetype selFrom = 0, selTo = 0;
  if (hasSelection()) {
    const SelectionBounds sel = selectionBounds();
    if (line >= sel.firstLine && line <= sel.lastLine) {
      selFrom = line == sel.firstLine ? sel.firstColumn : 0;
      // A selected line break shows as one cell.
      selTo = line == sel.lastLine ? sel.lastColumn : text.size() + 1;
    }
  }
  // The highlight goes down before the text, which is drawn over it.
  if (selTo > selFrom)
    p.fillRect(QRectF(columnX(selFrom), y, static_cast<qreal>(selTo - selFrom) * charWidth_, rowHeight_),
               pal.color(QPalette::Highlight));
  // An empty line may still show a selected line break, so the return comes only after the
  // highlight.
  if (text.isEmpty()) return;
  runs_.clear();
  // The owner fills runs_ in order and without overlaps, which the walk below needs.
  if (colouring_) colouring_(text, runs_);
  // Only the columns in view are drawn.
  const qsizetype firstCol = std::max<qsizetype>(0, static_cast<qsizetype>((textArea.left() - x0) / charWidth_));
  // With no gutter and no scroll, x0 is 2; a 300-pixel area (right edge 299) draws up to min(size,
  // 297 / 7 + 2 = 44).
  const qsizetype lastCol =
      std::min<qsizetype>(text.size(), static_cast<qsizetype>((textArea.right() - x0) / charWidth_) + 2);
  std::size_t run = 0;
  qsizetype c = firstCol;
  // Walks the visible columns in pieces of one colour, font and selection state. Because runs are
  // ordered, run only moves forward.
  while (c < lastCol) {
    while (run < runs_.size() && runs_[run].start + runs_[run].length <= c) ++run;
    const bool inRun = run < runs_.size() && runs_[run].start <= c;
    // Outside a run, a piece ends where the next run starts, or at the last visible column.
    qsizetype end = inRun ? runs_[run].start + runs_[run].length : (run < runs_.size() ? runs_[run].start : lastCol);
    // Split at the selection's edges, which have their own text colour.
    const bool selected = c >= selFrom && c < selTo;
    // For example, a run over columns 0 to 8 with a selection from column 4 draws 0 to 3 plainly
    // and 4 to 8 highlighted.
    if (selected)
      end = std::min(end, selTo);
    else if (selFrom > c && selTo > selFrom)
      end = std::min(end, selFrom);
    end = std::min(end, lastCol);
    // Each piece advances at least one column, so the loop ends.
    if (end <= c) end = c + 1;
    QColor colour = inRun && isEnabled() ? runs_[run].colour : normal;
    if (selected) colour = pal.color(QPalette::HighlightedText);
    p.setFont(inRun && runs_[run].bold ? boldFont_ : font_);
    p.setPen(colour);
    // Each piece starts at its own column; inside it the fixed pitch keeps the columns.
    p.drawText(QPointF(columnX(c), y + ascent_), text.mid(c, end - c).toString());
    c = end;
  }
}

// ---- Keys and mouse --------------------------------------------------------------------------

void ListingView::keyPressEvent(QKeyEvent* event) {
  // Emitted before any handling, so listeners see every key, Copy and Select All included.
  emit keyDown(event);
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  if (event->matches(QKeySequence::Copy)) {
    copySelection();
    return;
  }
  if (event->matches(QKeySequence::SelectAll)) {
    selectAll();
    return;
  }
  int line = caretLine_, column = caretColumn_;
  bool vertical = false;
  // Page Up and Page Down move by half a window, caret and view together.
  const int half = std::max(1, linesShown() / 2);
  switch (event->key()) {
    case Qt::Key_Up: line -= 1; vertical = true; break;
    case Qt::Key_Down: line += 1; vertical = true; break;
    case Qt::Key_PageUp: line -= half; vertical = true; break;
    case Qt::Key_PageDown: line += half; vertical = true; break;
    case Qt::Key_Home:
      if (ctrl) line = 0;
      column = 0;
      break;
    case Qt::Key_End:
      if (ctrl) line = lineCount() - 1;
      // The line is clamped first, because Ctrl+End on an empty listing sets it to -1.
      column = static_cast<int>(lines_->lineLength(clampLine(line)));
      break;
    case Qt::Key_Left:
      // At column 0, Left wraps to the end of the line above.
      if (column > 0)
        --column;
      else if (line > 0)
        --line, column = static_cast<int>(lines_->lineLength(line));
      break;
    case Qt::Key_Right:
      // At a line's end, Right wraps to the start of the next line.
      if (column < lines_->lineLength(line))
        ++column;
      else if (line + 1 < lineCount())
        ++line, column = 0;
      break;
    default:
      // Other keys go to the base class, and the event is not accepted here.
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  // Vertical moves aim for wantedColumn_ through moveCaret. A caret at column 40 that crosses a
  // short line comes back to column 40 on the next long one; other moves set a new wanted column.
  if (vertical) {
    const int target = clampLine(line);
    // Page keys scroll the view by as many lines as the caret moves, so the caret keeps its row
    // where the text allows. The scroll comes first so ensureCaretVisible does not scroll again.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) setTopLine(top_ + (target - caretLine_));
    moveCaret(target, wantedColumn_, shift);
  } else {
    setCaret(line, column, shift);
  }
  event->accept();
}

void ListingView::keyReleaseEvent(QKeyEvent* event) {
  QAbstractScrollArea::keyReleaseEvent(event);
  // keyUp follows the base class handling.
  emit keyUp(event);
}

void ListingView::mousePressEvent(QMouseEvent* event) {
  // Emitted for every button before the view acts on the press.
  emit mouseDown(event);
  afterDoubleClick_ = false;
  // Other buttons are accepted but leave the caret where it is.
  if (event->button() != Qt::LeftButton) {
    event->accept();
    return;
  }
  const QPoint at = positionAt(event->position().toPoint());
  // Shift+click keeps the anchor and extends the selection.
  setCaret(at.y(), at.x(), event->modifiers() & Qt::ShiftModifier);
  // Starts the drag that mouseMoveEvent follows and that the release reports as clicked.
  dragging_ = true;
  event->accept();
}

void ListingView::mouseMoveEvent(QMouseEvent* event) {
  // Acts only during a drag begun by a left press in this view, and only while the left button is
  // still held.
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
  const QPoint at = positionAt(event->position().toPoint());
  // The anchor stays where the press put it.
  setCaret(at.y(), at.x(), true);
  event->accept();
}

void ListingView::mouseReleaseEvent(QMouseEvent* event) {
  const bool wasDragging = dragging_;
  dragging_ = false;
  event->accept();
  // clicked fires on the release of a left press, moved or not. The release ending a double click
  // does not fire it, because dragging_ and afterDoubleClick_ both block it.
  if (event->button() == Qt::LeftButton && wasDragging && !afterDoubleClick_) emit clicked();
  afterDoubleClick_ = false;
}

void ListingView::mouseDoubleClickEvent(QMouseEvent* event) {
  emit mouseDown(event);
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = positionAt(event->position().toPoint());
  // The word under the pointer: the column of the character hit, not the nearest gap.
  const int x = event->position().toPoint().x() - textLeft() + horizontalScrollBar()->value();
  // Truncates instead of rounding: with a width of 7, x = 13 lies in column 1 (13 / 7 = 1.86),
  // where positionAt would give 2.
  selectWordAt(at.y(), x < 0 ? 0 : static_cast<int>(x / charWidth_));
  // Ends the drag, so moving the pointer before the release does not replace the selected word.
  dragging_ = false;
  afterDoubleClick_ = true;
  emit doubleClicked();
}

}  // namespace korv
