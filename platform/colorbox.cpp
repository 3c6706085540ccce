/*
 * Fills a combo box with the custom entry at index 0 and then the named colours, so named colour i
 * sits at item i + 1. Both setSelected and a choice in the list go through showColor, which shows
 * the matching named item or rewrites the custom entry; only setSelected stores the colour and
 * emits colorChanged.
 */
#include "platform/colorbox.h"

#include <QPainter>
#include <QPixmap>

#include "platform/ui.h"

namespace korv {

const std::vector<NamedColor>& namedColors() {
  static const std::vector<NamedColor> colors = {
      {"clBlack", qRgb(0x00, 0x00, 0x00)},      {"clMaroon", qRgb(0x80, 0x00, 0x00)},
      {"clGreen", qRgb(0x00, 0x80, 0x00)},      {"clOlive", qRgb(0x80, 0x80, 0x00)},
      {"clNavy", qRgb(0x00, 0x00, 0x80)},       {"clPurple", qRgb(0x80, 0x00, 0x80)},
      {"clTeal", qRgb(0x00, 0x80, 0x80)},       {"clGray", qRgb(0x80, 0x80, 0x80)},
      {"clSilver", qRgb(0xC0, 0xC0, 0xC0)},     {"clRed", qRgb(0xFF, 0x00, 0x00)},
      {"clLime", qRgb(0x00, 0xFF, 0x00)},       {"clYellow", qRgb(0xFF, 0xFF, 0x00)},
      {"clBlue", qRgb(0x00, 0x00, 0xFF)},       {"clFuchsia", qRgb(0xFF, 0x00, 0xFF)},
      {"clAqua", qRgb(0x00, 0xFF, 0xFF)},       {"clWhite", qRgb(0xFF, 0xFF, 0xFF)},
      {"clMoneyGreen", qRgb(0xC0, 0xDC, 0xC0)}, {"clSkyBlue", qRgb(0xA6, 0xCA, 0xF0)},
      {"clCream", qRgb(0xFF, 0xFB, 0xF0)},      {"clMedGray", qRgb(0xA0, 0xA0, 0xA4)},
  };
  return colors;
}

namespace {
QIcon swatch(QRgb rgb) {
  QPixmap pm(16, 12);
  pm.fill(QColor(rgb));
  QPainter p(&pm);
  p.setPen(Qt::black);
  p.drawRect(0, 0, 15, 11);
  return QIcon(pm);
}
}  // namespace

ColorBox::ColorBox(QWidget* parent) : QComboBox(parent) {
  addItem(swatch(qRgb(0, 0, 0)), "Custom...");
  customIndex_ = 0;
  // mid(2) drops the "cl" prefix, so "clMaroon" shows as "Maroon".
  for (const NamedColor& c : namedColors()) addItem(swatch(c.rgb), QString::fromLatin1(c.name).mid(2));
  // Item 1 is Black, so the box starts out showing the colour that selected_ holds.
  setCurrentIndex(1);
  selected_ = qRgb(0, 0, 0);
  connect(this, &QComboBox::activated, this, &ColorBox::onActivated);
}

void ColorBox::setSelected(QRgb rgb) {
  // qRgb sets alpha to 0xFF, so colours that differ only in alpha compare equal and can match the
  // named table.
  rgb = qRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
  showColor(rgb);
  if (rgb != selected_) {
    selected_ = rgb;
    emit colorChanged(rgb);
  }
}

void ColorBox::showColor(QRgb rgb) {
  const auto& colors = namedColors();
  for (std::size_t i = 0; i < colors.size(); ++i) {
    if (colors[i].rgb == rgb) {
      setCurrentIndex(static_cast<int>(i) + 1);
      return;
    }
  }
  setItemIcon(customIndex_, swatch(rgb));
  // Only the low 24 bits go into the text, zero-padded to six digits: 0x00A0B0 shows as "Custom
  // #00A0B0".
  setItemText(customIndex_, "Custom #" + QString("%1").arg(rgb & 0xFFFFFF, 6, 16, QChar('0')).toUpper());
  setCurrentIndex(customIndex_);
}

void ColorBox::onActivated(int index) {
  if (index == customIndex_) {
    const QColor c = ui().pickColor(QColor(selected_));
    if (!c.isValid()) {
      // A cancelled pick keeps selected_ and moves the box back to that colour's item, because
      // activating the custom entry had already made it current.
      showColor(selected_);
      return;
    }
    setSelected(c.rgb());
    return;
  }
  const std::size_t i = static_cast<std::size_t>(index - 1);
  if (index >= 1 && i < namedColors().size()) setSelected(namedColors()[i].rgb);
}

}  // namespace korv
