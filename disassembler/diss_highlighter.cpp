#include "disassembler/diss_highlighter.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>

#include "platform/textpane.h"

namespace korv {

namespace {
bool isWordChar(QChar c) { return c != u' ' && c != u',' && c != u'-'; }

bool sameIgnoringCase(QStringView word, const char* upper) {
  qsizetype i = 0;
  for (; upper[i]; ++i) {
    if (i >= word.size()) return false;
    const char16_t c = word[i].unicode();
    const char16_t u = (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
    if (u != static_cast<unsigned char>(upper[i])) return false;
  }
  return i == word.size();
}
}  // namespace

DissHighlighter::DissHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
  keyFormat_.setFontWeight(QFont::Bold);
  keyFormat_.setForeground(QColor(0x00, 0x80, 0x00));
  constFormat_.setFontWeight(QFont::Bold);
  constFormat_.setForeground(QColor(0xFF, 0x80, 0x00));
}

int DissHighlighter::wordKind(QStringView word) {
  // Only words of 2, 3 and 7 characters can be in the lists; the length test keeps the
  // ordinary listing line cheap.
  switch (word.size()) {
    case 2:
      return sameIgnoringCase(word, "OK") ? 1 : 0;
    case 3:
      return sameIgnoringCase(word, "BAD") || sameIgnoringCase(word, "JAM") ? 2 : 0;
    case 7:
      return sameIgnoringCase(word, "ILLEGAL") || sameIgnoringCase(word, "PREVIEW") ||
                     sameIgnoringCase(word, "SHAKING")
                 ? 2
                 : 0;
    default:
      return 0;
  }
}

void DissHighlighter::highlightBlock(const QString& text) {
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n) {
    while (i < n && !isWordChar(text[i])) ++i;
    const qsizetype start = i;
    while (i < n && isWordChar(text[i])) ++i;
    if (i > start) {
      const int kind = wordKind(QStringView(text).mid(start, i - start));
      if (kind == 1)
        setFormat(static_cast<int>(start), static_cast<int>(i - start), keyFormat_);
      else if (kind == 2)
        setFormat(static_cast<int>(start), static_cast<int>(i - start), constFormat_);
    }
  }
}

LazyColouring::LazyColouring(TextPane* pane, DissHighlighter* highlighter)
    : QObject(pane), pane_(pane), highlighter_(highlighter) {
  QTextDocument* doc = pane->document();
  // The highlighter colours nothing by itself any more; this object asks it line by line.
  QObject::disconnect(doc, &QTextDocument::contentsChange, highlighter, nullptr);
  connect(doc, &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
    if (colouring_ || (removed == 0 && added == 0)) return;
    coloured_.clear();
  });
  pane->viewport()->installEventFilter(this);
}

void LazyColouring::colourVisible() {
  if (colouring_) return;
  colouring_ = true;
  QTextDocument* doc = pane_->document();
  const int count = doc->blockCount();
  if (static_cast<int>(coloured_.size()) != count) coloured_.assign(static_cast<std::size_t>(count), false);
  const int height = pane_->viewport()->height();
  for (int i = qMax(0, pane_->firstVisibleLine()); i < count; ++i) {
    const QRectF r = pane_->lineRect(i);
    if (r.isNull() || r.top() > height) break;
    if (coloured_[static_cast<std::size_t>(i)]) continue;
    coloured_[static_cast<std::size_t>(i)] = true;
    highlighter_->rehighlightBlock(doc->findBlockByNumber(i));
  }
  colouring_ = false;
}

bool LazyColouring::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // While the pane is being destroyed its viewport still gets events; the pane is then no
  // longer a text pane, and nothing is coloured.
  if ((type == QEvent::Paint || type == QEvent::Resize) && qobject_cast<TextPane*>(static_cast<QObject*>(pane_)) &&
      watched == pane_->viewport())
    colourVisible();
  return QObject::eventFilter(watched, event);
}

}  // namespace korv
