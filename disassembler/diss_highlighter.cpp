/*
 * Finds whole keywords in a line and turns them into coloured runs. The preview pane applies the
 * runs as character formats through highlightBlock, while the listing view calls colourRuns
 * directly, so both panes share one colouring.
 */
#include "disassembler/diss_highlighter.h"

#include <QColor>
#include <QFont>
#include <QTextDocument>


namespace korv {

namespace {
// Only these three characters separate words, so "OK." or "BAD:" is one longer word and stays
// uncoloured.
bool isWordChar(QChar c) { return c != u' ' && c != u',' && c != u'-'; }

bool sameIgnoringCase(QStringView word, const char* upper) {
  qsizetype i = 0;
  for (; upper[i]; ++i) {
    if (i >= word.size()) return false;
    const char16_t c = word[i].unicode();
    // Only ASCII a to z are folded, by subtracting 32; any other character must equal the
    // upper-case pattern exactly.
    const char16_t u = (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
    if (u != static_cast<unsigned char>(upper[i])) return false;
  }
  // The word must end where the pattern ends, so a longer word never matches.
  return i == word.size();
}
}  // namespace

DissHighlighter::DissHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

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
  std::vector<ColourRun> runs;
  colourRuns(text, runs);
  for (const ColourRun& r : runs) {
    QTextCharFormat f;
    f.setForeground(r.colour);
    if (r.bold) f.setFontWeight(QFont::Bold);
    setFormat(static_cast<int>(r.start), static_cast<int>(r.length), f);
  }
}

void DissHighlighter::colourRuns(QStringView text, std::vector<ColourRun>& runs) {
  static const QColor green(0x00, 0x80, 0x00), orange(0xFF, 0x80, 0x00);
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n) {
    while (i < n && !isWordChar(text[i])) ++i;
    const qsizetype start = i;
    while (i < n && isWordChar(text[i])) ++i;
    if (i > start) {
      const int kind = wordKind(text.mid(start, i - start));
      // Runs are appended and the vector is never cleared: for "JAM, OK" the runs are start 0
      // length 3 orange and start 5 length 2 green.
      if (kind != 0) runs.push_back({start, i - start, kind == 1 ? green : orange, true});
    }
  }
}

}  // namespace korv
