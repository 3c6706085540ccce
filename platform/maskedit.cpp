#include "platform/maskedit.h"

#include <QStringList>

#include "platform/fonts.h"

namespace korv {

MaskEdit::MaskEdit(const QString& editMask, QWidget* parent) : QLineEdit(parent), mask_(editMask) {
  const QStringList parts = editMask.split(';');
  pattern_ = parts.value(0);
  const QString blank = parts.size() > 2 && !parts[2].isEmpty() ? parts[2].left(1) : QString("_");
  // Qt's mask: ">" turns input upper case, "N" is an optional letter or digit; literals that
  // Qt treats as mask characters are escaped.
  QString qt = ">";
  for (QChar c : pattern_) {
    if (c == 'a') {
      qt += 'N';
    } else {
      if (QString("AaNnXx90Dd#HhBb><!;\\[]{}").contains(c)) qt += '\\';
      qt += c;
    }
  }
  blank_ = blank.at(0);
  setInputMask(qt + ";" + blank);
  setFont(fixedPitchFont());
}

QString MaskEdit::text() const {
  const QString shown = displayText();
  const QChar blank = inputMask().right(1).at(0);
  QString out;
  int lastFilled = -1;
  for (qsizetype i = 0; i < pattern_.size(); ++i) {
    if (pattern_[i] != 'a') continue;
    const QChar c = i < shown.size() ? shown[i] : blank;
    if (c == blank || c == ' ') {
      out += ' ';
    } else {
      out += c;
      lastFilled = static_cast<int>(out.size()) - 1;
    }
  }
  return out.left(lastFilled + 1);
}

void MaskEdit::setText(const QString& value) {
  // Qt moves typed characters past a blank, so inner blanks are made by filling the place and
  // deleting it again, as a user would.
  QString full;
  QList<int> blanks;
  qsizetype k = 0;
  for (qsizetype i = 0; i < pattern_.size(); ++i) {
    if (pattern_[i] == 'a') {
      const QChar c = k < value.size() ? value[k] : QChar(' ');
      if (c == ' ' || c == blank_) {
        full += '0';
        blanks << static_cast<int>(i);
      } else {
        full += c;
      }
      ++k;
    } else {
      full += pattern_[i];
    }
  }
  QLineEdit::setText(full);
  for (int pos : blanks) {
    setSelection(pos, 1);
    del();
  }
  setCursorPosition(0);
}
}  // namespace korv
