/*
 * Puts a gutter widget over the left viewport margin of a plain-text editor. The gutter hands its
 * painting back to the pane, which fills it, draws block numbers and then calls the owner's
 * painter. The gutter width is recomputed when the block count, the gutter settings or the pane
 * size change. The editor's scroll and update requests are mirrored onto the gutter so it stays
 * level with the text.
 */
#include "platform/textpane.h"

#include <QPainter>
#include <QTextBlock>

#include "platform/fonts.h"

namespace korv {

TextPaneGutter::TextPaneGutter(TextPane* pane) : QWidget(pane), pane_(pane) {}

QSize TextPaneGutter::sizeHint() const { return QSize(pane_->gutterWidth(), 0); }

void TextPaneGutter::paintEvent(QPaintEvent* event) { pane_->paintGutter(event); }

TextPane::TextPane(QWidget* parent) : QPlainTextEdit(parent), gutter_(new TextPaneGutter(this)) {
  setFont(fixedPitchFont(12));
  setLineWrapMode(QPlainTextEdit::NoWrap);
  connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { updateGutterWidth(); });
  connect(this, &QPlainTextEdit::updateRequest, this, &TextPane::updateGutter);
  updateGutterWidth();
}

void TextPane::setGutter(int width, bool lineNumbers, QColor color) {
  gutterWidth_ = width;
  lineNumbers_ = lineNumbers;
  gutterColor_ = color;
  updateGutterWidth();
  gutter_->update();
}

int TextPane::gutterWidth() const {
  if (!lineNumbers_) return gutterWidth_;
  int digits = 1;
  // Counts the digits of the highest line number, with at least two: 1,234 blocks give 4 digits,
  // so the width is 8 plus four advances of '9', unless the set width is wider.
  for (int max = qMax(1, blockCount()); max >= 10; max /= 10) ++digits;
  return qMax(gutterWidth_, 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * qMax(2, digits));
}

void TextPane::updateGutterWidth() {
  const int w = gutterWidth();
  // The margin reserves the strip in the viewport, and the gutter is laid over that strip of the
  // contents rect.
  setViewportMargins(w, 0, 0, 0);
  gutter_->setVisible(w > 0);
  const QRect cr = contentsRect();
  gutter_->setGeometry(QRect(cr.left(), cr.top(), w, cr.height()));
}

void TextPane::updateGutter(const QRect& rect, int dy) {
  // On a scroll the gutter's pixels move by the same dy; otherwise only the updated band is
  // repainted.
  if (dy)
    gutter_->scroll(0, dy);
  else
    gutter_->update(0, rect.y(), gutter_->width(), rect.height());
}

void TextPane::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  updateGutterWidth();
}

void TextPane::paintGutter(QPaintEvent* event) {
  QPainter p(gutter_);
  p.fillRect(event->rect(), gutterColor_);
  if (lineNumbers_) {
    p.setPen(Qt::darkGray);
    p.setFont(font());
    QTextBlock block = firstVisibleBlock();
    // Walks the blocks from the first visible one, adding up their heights until it passes the
    // bottom of the repaint rect; a hidden block keeps its number but gets no label.
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid() && top <= event->rect().bottom()) {
      const int h = qRound(blockBoundingRect(block).height());
      if (block.isVisible())
        p.drawText(0, top, gutter_->width() - 4, h, Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(block.blockNumber() + 1));
      block = block.next();
      top += h;
    }
  }
  if (gutterPainter_) gutterPainter_(p, event->rect());
}

QStringList TextPane::lines() const {
  QStringList out;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) out << b.text();
  return out;
}

// An empty document still holds one block, so it counts as zero lines here.
int TextPane::lineCount() const { return document()->isEmpty() ? 0 : document()->blockCount(); }

QString TextPane::line(int index) const { return document()->findBlockByNumber(index).text(); }

void TextPane::setLines(const QStringList& lines) { setPlainText(lines.join('\n')); }

void TextPane::addLine(const QString& line) {
  // An empty pane takes the first line through setPlainText; later lines are appended as new
  // blocks.
  if (document()->isEmpty() && lineCount() == 0)
    setPlainText(line);
  else
    appendPlainText(line);
}

void TextPane::clearLines() { clear(); }

void TextPane::moveCaretToLine(int index) {
  QTextCursor c(document()->findBlockByNumber(index));
  setTextCursor(c);
  ensureCursorVisible();
}

int TextPane::caretLine() const { return textCursor().blockNumber(); }

int TextPane::firstVisibleLine() const { return firstVisibleBlock().blockNumber(); }

QRectF TextPane::lineRect(int index) const {
  const QTextBlock b = document()->findBlockByNumber(index);
  if (!b.isValid()) return {};
  return blockBoundingGeometry(b).translated(contentOffset());
}

}  // namespace korv
