#include "platform/clickablepicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace korv {

ClickablePicture::ClickablePicture(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setMinimumSize(64, 48);
}

void ClickablePicture::setPicture(const QImage& picture) {
  picture_ = picture.convertToFormat(QImage::Format_RGB32);
  update();
}

QSize ClickablePicture::sizeHint() const { return picture_.isNull() ? QSize(320, 200) : picture_.size(); }

void ClickablePicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(rect(), picture_);
}

void ClickablePicture::mousePressEvent(QMouseEvent* event) {
  // Taking the press makes the release come here too.
  if (event->button() == Qt::LeftButton)
    event->accept();
  else
    QWidget::mousePressEvent(event);
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::LeftButton && rect().contains(at)) emit clicked(at);
  QWidget::mouseReleaseEvent(event);
}

}  // namespace korv
