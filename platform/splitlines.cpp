/*
 * Splits in one pass, emitting the run before each CR or LF; a CR directly followed by LF counts
 * as one break.
 */
#include "platform/splitlines.h"

namespace korv {

QStringList splitLines(QStringView text, bool& hadCrLf) {
  hadCrLf = false;
  QStringList lines;
  qsizetype begin = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n') continue;
    lines << text.mid(begin, i - begin).toString();
    if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') {
      hadCrLf = true;
      ++i;
    }
    begin = i + 1;
  }
  // A text ending in a break adds no empty last line.
  if (begin < n) lines << text.mid(begin).toString();
  return lines;
}

}  // namespace korv
