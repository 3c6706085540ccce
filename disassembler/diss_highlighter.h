#pragma once
// The keyword colouring of the listing and the preview pane: whole words only, where a word is
// a run of characters other than blank, comma and hyphen, compared ignoring case. "OK" is
// bold green; "ILLEGAL", "PREVIEW", "SHAKING", "BAD" and "JAM" are bold orange. Everything
// else keeps the pane's own colour.
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <vector>

#include "platform/listingview.h"

class QTextDocument;

namespace korv {

class DissHighlighter : public QSyntaxHighlighter {
  Q_OBJECT
 public:
  explicit DissHighlighter(QTextDocument* document);

  // Which list a word belongs to: 0 none, 1 key word (OK), 2 constant or object.
  static int wordKind(QStringView word);
  // The same colouring as pieces of a line, for the listing view.
  static void colourRuns(QStringView line, std::vector<ColourRun>& runs);

 protected:
  void highlightBlock(const QString& text) override;
};

}  // namespace korv
