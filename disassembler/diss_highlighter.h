#pragma once
// The keyword colouring of the listing and the preview pane: whole words only, where a word is
// a run of characters other than blank, comma and hyphen, compared ignoring case. "OK" is
// bold green; "ILLEGAL", "PREVIEW", "SHAKING", "BAD" and "JAM" are bold orange. Everything
// else keeps the pane's own colour.
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextDocument;

namespace korv {

class DissHighlighter : public QSyntaxHighlighter {
  Q_OBJECT
 public:
  explicit DissHighlighter(QTextDocument* document);

  // Which list a word belongs to: 0 none, 1 key word (OK), 2 constant or object.
  static int wordKind(QStringView word);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  QTextCharFormat keyFormat_;
  QTextCharFormat constFormat_;
};

}  // namespace korv
