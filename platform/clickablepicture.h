#pragma once
// A picture control: holds a 32-bit picture, shows it stretched over its area and reports a
// click on it. Only the exposed part is worked out on a repaint, so a picture far larger than
// the screen (one scrolled through in a scroll box) paints as fast as a small one.
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QWidget>

namespace korv {

class ClickablePicture : public QWidget {
  Q_OBJECT
 public:
  explicit ClickablePicture(QWidget* parent = nullptr);
  const QImage& picture() const { return picture_; }
  // Takes the picture as 32-bit RGB and repaints. An empty picture paints nothing: what lies
  // under the control shows through.
  void setPicture(const QImage& picture);
  // For changes made straight into the picture, rows copied into it in place for instance.
  // The change keeps the picture's size and format; the caller repaints (update()).
  QImage& pictureToChange() { return picture_; }
  QSize sizeHint() const override;

 signals:
  // The left button pressed and released over the control, at the point of release in the
  // control's coordinates.
  void clicked(QPoint at);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace korv
