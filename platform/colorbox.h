#pragma once
// A drop-down of named colours (the standard and extended sets) plus a custom entry that asks
// for any 24-bit colour. The selected colour is a free #RRGGBB value.
#include <QComboBox>
#include <QRgb>
#include <QString>
#include <vector>

namespace korv {

struct NamedColor {
  const char* name;
  QRgb rgb;
};

// clBlack, clMaroon, ... clWhite, then clMoneyGreen, clSkyBlue, clCream, clMedGray.
const std::vector<NamedColor>& namedColors();

class ColorBox : public QComboBox {
  Q_OBJECT
 public:
  explicit ColorBox(QWidget* parent = nullptr);

  QRgb selected() const { return selected_; }
  // Selects a colour; a colour without a name is shown as the custom entry. Emits colorChanged
  // only when the colour differs.
  void setSelected(QRgb rgb);

 signals:
  // The user (or setSelected) changed the colour.
  void colorChanged(QRgb rgb);

 private:
  void onActivated(int index);
  void showColor(QRgb rgb);

  QRgb selected_ = 0xFF000000u;
  int customIndex_ = 0;
};

}  // namespace korv
