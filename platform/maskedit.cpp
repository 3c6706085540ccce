#include "platform/maskedit.h"

#include <QStringList>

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
  setInputMask(qt + ";" + blank);
  setFont(QFont("Liberation Mono"));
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
  QString full;
  qsizetype k = 0;
  for (QChar c : pattern_) {
    if (c == 'a') {
      full += k < value.size() ? value[k] : QChar(' ');
      ++k;
    } else {
      full += c;
    }
  }
  QLineEdit::setText(full);
}

}  // namespace korv
