#pragma once
// A picture control: holds a 32-bit picture, shows it stretched over its area and reports a
// click on it.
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
  // Takes the picture as 32-bit RGB and repaints.
  void setPicture(const QImage& picture);
  QSize sizeHint() const override;

 signals:
  // The left button pressed and released over the control, at the point of release in the
  // control's coordinates.
  void clicked(QPoint at);

 protected:
  // For changes made straight into the picture; the caller repaints.
  QImage& pictureToChange() { return picture_; }
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace korv
