#pragma once
// A line edit with an edit mask such as "$aaaa;0;_": literal characters stand fixed, every "a"
// is a place for one letter or digit (typed in upper case), blank places show as "_".
// text() gives the typed characters without the literals; an unfilled place inside reads as a
// blank and unfilled places at the end are dropped, so an empty field has an empty text.
#include <QLineEdit>
#include <QString>

namespace korv {

class MaskEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit MaskEdit(const QString& editMask, QWidget* parent = nullptr);

  // The masked text as described above.
  QString text() const;
  // Fills the places from the start with the characters of `value` (literals skipped).
  void setText(const QString& value);

  const QString& editMask() const { return mask_; }

 private:
  QString mask_;     // the mask as given, e.g. "$aaaa;0;_"
  QString pattern_;  // the part before the first ';'
  QChar blank_;
};

}  // namespace korv
