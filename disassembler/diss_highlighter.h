#pragma once
// The keyword colouring of the listing and the preview pane: whole words only, where a word is
// a run of characters other than blank, comma and hyphen, compared ignoring case. "OK" is
// bold green; "ILLEGAL", "PREVIEW", "SHAKING", "BAD" and "JAM" are bold orange. Everything
// else keeps the pane's own colour.
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <vector>

class QTextDocument;

namespace korv {

class TextPane;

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

// Colours a long read-only pane line by line as lines come into view, instead of all lines at
// every change of the text: a listing of 65,000 lines is assigned in one go and only the
// few dozen lines on screen are coloured. Must be set up while the pane's document is empty.
class LazyColouring : public QObject {
  Q_OBJECT
 public:
  LazyColouring(TextPane* pane, DissHighlighter* highlighter);

  // Colours the lines in view that are not coloured yet.
  void colourVisible();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TextPane* pane_;
  DissHighlighter* highlighter_;
  std::vector<bool> coloured_;  // by line number, for the current text
  bool colouring_ = false;
};

}  // namespace korv
