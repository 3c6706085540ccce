#include "platform/textlines.h"

#include <algorithm>

#include "platform/largepages.h"

namespace korv {

TextLines TextLines::fromText(QStringView text) {
  TextLines t;
  if (text.isEmpty()) return t;
  t.reserve(text.size(), 0);
  qsizetype from = 0;
  while (true) {
    const qsizetype lf = text.indexOf(u'\n', from);
    QStringView piece = text.mid(from, (lf < 0 ? text.size() : lf) - from);
    if (lf >= 0 && piece.endsWith(u'\r')) piece.chop(1);
    t.addLine(piece);
    if (lf < 0) break;
    from = lf + 1;
  }
  return t;
}

TextLines TextLines::fromLines(const QStringList& lines) {
  TextLines t;
  qsizetype n = 0;
  for (const QString& l : lines) n += l.size() + 1;
  t.reserve(n, static_cast<int>(lines.size()));
  for (const QString& l : lines) t.addLine(l);
  return t;
}

QStringList TextLines::toStringList() const {
  QStringList out;
  out.reserve(count());
  for (int i = 0; i < count(); ++i) out.append(lineText(i));
  return out;
}

void TextLines::growTo(qsizetype n) {
  // Within the reserved room first; beyond it, doubling.
  const qsizetype room = text_.capacity() >= n ? text_.capacity() : std::max(n, 2 * size_);
  text_.resize(room);  // the new characters are written before they are read
  buf_ = reinterpret_cast<char16_t*>(text_.data());
}

void TextLines::reserve(qsizetype characters, int lines) {
  text_.truncate(size_);
  text_.reserve(characters);
  buf_ = nullptr;
  starts_.reserve(static_cast<std::size_t>(std::max(lines, 0)));
  // A long text is written page after page right away: large pages spare most of the faults.
  adviseLargePages(text_.constData(), static_cast<std::size_t>(text_.capacity()) * sizeof(QChar));
  adviseLargePages(starts_.data(), starts_.capacity() * sizeof(qsizetype));
}

void TextLines::beginLine() {
  if (open_ >= 0) endLine();
  if (!starts_.empty()) append(QChar(u'\n'));
  open_ = size_;
  starts_.push_back(open_);
}

void TextLines::endLine() {
  if (open_ < 0) return;
  maxLength_ = std::max(maxLength_, size_ - open_);
  open_ = -1;
}

}  // namespace korv
