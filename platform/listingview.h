#pragma once
// A read-only view of a long text of lines (korv::TextLines) with a fixed-pitch font: it
// paints only the rows in view, straight from the line index, so handing it 65,000 lines
// costs nothing and paging through them costs the same anywhere in the text.
//
// Coordinates: lines and columns count from 0. The caret stands before column `caretColumn()`
// of line `caretLine()`; the selection runs from the anchor to the caret.
//
// Look: a gutter strip of `gutterWidth()` pixels on the left in `gutterColor()`, over which the
// owner may paint (setGutterPainter); the text in the palette's Text colour on its Base
// colour; words coloured by the owner's colouring (setColouring). The row height depends on
// the font size only (rowHeightFor), so anything drawn per row in the gutter lines up.
//
// Events: keyDown and mouseDown are emitted before the view acts on the key or the button;
// keyUp, clicked and doubleClicked after. The view never swallows an event because of them.
//
// Keys: Up, Down, Page Up, Page Down (half a window), Home, End, Ctrl+Home, Ctrl+End, Left,
// Right move the caret, with Shift they extend the selection; Ctrl+A selects all, Ctrl+C
// copies. Mouse: a click places the caret (Shift+click extends), a drag selects, a double
// click selects the word under the pointer (isWordChar).
#include <QAbstractScrollArea>
#include <QColor>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/fonts.h"
#include "platform/textlines.h"

class QPainter;

namespace korv {

// A coloured piece of one line: characters start .. start + length - 1.
struct ColourRun {
  qsizetype start = 0;
  qsizetype length = 0;
  QColor colour;
  bool bold = false;
  bool operator==(const ColourRun&) const = default;
};

class ListingView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  // Fills `runs` (given empty) with the coloured pieces of a line, in order, not overlapping.
  using Colouring = std::function<void(QStringView line, std::vector<ColourRun>& runs)>;
  // Paints over the gutter after its background: the painter works on the view's viewport,
  // `gutter` is the strip's rectangle in it (top at 0), `firstLine` the line in the top row
  // and `rowHeight` the height of every row (row r spans y r*rowHeight .. (r+1)*rowHeight-1).
  using GutterPainter = std::function<void(QPainter& painter, const QRect& gutter, int firstLine, int rowHeight)>;

  explicit ListingView(QWidget* parent = nullptr);

  // ---- Content
  // Shows these lines; the caret goes to the start of the first line, the view to the top,
  // the selection is cleared. A null pointer shows no lines.
  void setListing(std::shared_ptr<const TextLines> lines);
  // Shows a text of its own, split at line breaks ("Please stand by..." while a run is on).
  void setText(const QString& text);
  std::shared_ptr<const TextLines> listing() const { return lines_; }
  const TextLines& lines() const { return *lines_; }
  int lineCount() const { return lines_->count(); }
  QStringView line(int index) const { return lines_->line(index); }
  QString lineText(int index) const { return lines_->lineText(index); }

  // ---- Look
  // Font size in points (6-14 in the window; any positive size works): the font's pixel
  // height is size * 4 / 3 rounded, the row height rowHeightFor(size).
  void setFontSize(int size);
  int fontSize() const { return fontSize_; }
  int rowHeight() const { return rowHeight_; }
  static int rowHeightFor(int size);
  void setFontFamily(const QString& family);
  // The text area's background and text colour (the palette's Base and Text).
  void setColours(const QColor& background, const QColor& text);
  void setGutterWidth(int width);
  int gutterWidth() const { return gutterWidth_; }
  void setGutterColor(const QColor& colour);
  QColor gutterColor() const { return gutterColor_; }
  QRect gutterRect() const;
  void setGutterPainter(GutterPainter painter);
  void setColouring(Colouring colouring);
  // Repaints only the gutter (after the owner's gutter state changed).
  void updateGutter();

  // ---- Queries
  int topLine() const { return top_; }
  // The number of rows that fit wholly in the view (at least 1).
  int linesShown() const;
  int caretLine() const { return caretLine_; }
  int caretColumn() const { return caretColumn_; }
  int anchorLine() const { return anchorLine_; }
  int anchorColumn() const { return anchorColumn_; }
  bool hasSelection() const { return anchorLine_ != caretLine_ || anchorColumn_ != caretColumn_; }
  // The selected characters, lines joined by LF; empty without a selection.
  QString selectedText() const;
  // The word at a position: characters for which isWordChar holds, around the column.
  static bool isWordChar(QChar c);

  // ---- Moves
  // Puts the caret at (line, column), clamped to the text; with `extend` the anchor stays,
  // otherwise the selection is cleared. The view scrolls just far enough to show the caret.
  void setCaret(int line, int column, bool extend = false);
  // The caret to the start of a line, selection cleared, scrolled just into view.
  void moveCaretToLine(int line);
  // Selects a whole line: anchor at its start, caret at its end; scrolled into view, with the
  // view at the left edge where the line begins however wide the line is.
  void selectLine(int line);
  void selectWordAt(int line, int column);
  void selectAll();
  void clearSelection();
  // Scrolls so that `line` is the top line (as far as the text allows); the caret stays.
  void setTopLine(int line);
  // Copies the selection to the system clipboard; without a selection nothing happens.
  void copySelection();

  // The line (y) and column (x) under a viewport position, clamped to the text.
  QPoint positionAt(const QPoint& viewportPos) const;
  // The viewport rectangle of the character cell at (line, column), as painted now.
  QRect cellRect(int line, int column) const;

 signals:
  void keyDown(QKeyEvent* event);
  void keyUp(QKeyEvent* event);
  void mouseDown(QMouseEvent* event);
  void clicked();
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The caret to (line, column) without changing the column Up and Down aim for.
  void moveCaret(int line, int column, bool extend);
  void updateMetrics();
  void updateScrollBars();
  void ensureCaretVisible();
  int textLeft() const { return gutterWidth_ + 2; }
  int clampLine(int line) const;
  int clampColumn(int line, int column) const;
  void paintLine(QPainter& p, int line, int y, const QRect& textArea);
  // The selection's two ends in text order, whichever of anchor and caret comes first.
  struct SelectionBounds {
    int firstLine, firstColumn, lastLine, lastColumn;
  };
  SelectionBounds selectionBounds() const;
  // Anchor and caret to positions inside the text, the caret's column the one Up and Down aim
  // for; the view scrolls just far enough to show the caret.
  void select(int anchorLine, int anchorColumn, int caretLine, int caretColumn);

  std::shared_ptr<const TextLines> lines_;
  Colouring colouring_;
  GutterPainter gutterPainter_;
  QString family_ = QString::fromLatin1(fixedPitchFamily);
  QFont font_, boldFont_;
  int fontSize_ = 9;
  int rowHeight_ = 16;
  qreal charWidth_ = 7;
  int ascent_ = 10;
  int gutterWidth_ = 0;
  QColor gutterColor_ = Qt::white;
  int top_ = 0;
  int caretLine_ = 0, caretColumn_ = 0;
  int anchorLine_ = 0, anchorColumn_ = 0;
  int wantedColumn_ = 0;  // the column Up and Down aim for
  bool dragging_ = false;
  bool afterDoubleClick_ = false;
  std::vector<ColourRun> runs_;  // scratch for painting
};

}  // namespace korv
