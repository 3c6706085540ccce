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
  // A picture covers the whole control, so nothing under it needs painting first.
  setAttribute(Qt::WA_OpaquePaintEvent, !picture_.isNull());
  update();
}

QSize ClickablePicture::sizeHint() const { return picture_.isNull() ? QSize(320, 200) : picture_.size(); }

void ClickablePicture::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) {
    // Emptied in place after it was set: the control promised to cover its area.
    if (testAttribute(Qt::WA_OpaquePaintEvent)) QPainter(this).fillRect(rect(), Qt::black);
    return;
  }
  // The whole picture onto the whole control, in the painter's clip to the exposed part: the
  // raster engine stretches only the pixels inside the clip, so a repaint of a small part of a
  // large picture costs as little as that part. Stretching the matching piece of the picture
  // onto the part alone would cost no less and would round differently at its edges.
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
