// The picture control's painting: the whole picture stretched over the control; a repaint of a
// part paints that part alone, as the whole repaint does; an empty picture paints nothing; a
// change made in place shows.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/clickablepicture.h"

using namespace korv;

namespace {

// Every pixel its own colour, more or less, so that a row or column taken from the wrong place
// shows.
QImage speckled(QSize size) {
  QImage img(size, QImage::Format_RGB32);
  quint32 seed = 12345;
  for (int y = 0; y < size.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      seed = seed * 1664525u + 1013904223u;
      row[x] = 0xFF000000u | (seed >> 8);
    }
  }
  return img;
}

// The picture stretched whole onto an image of the control's size.
QImage stretched(const QImage& picture, QSize size) {
  QImage img(size, QImage::Format_RGB32);
  img.fill(Qt::magenta);
  QPainter p(&img);
  p.drawImage(img.rect(), picture);
  return img;
}

QImage shown(QWidget& w, const QRect& part) {
  return w.grab(part).toImage().convertToFormat(QImage::Format_RGB32);
}

constexpr QRgb kUntouched = 0xFFFF00FFu;

// A repaint of one part of the control, at the place a whole repaint paints it, onto a canvas of
// the control's size that shows where nothing was painted.
QImage repaintedPart(QWidget& w, const QRect& part) {
  QImage canvas(w.size(), QImage::Format_RGB32);
  canvas.fill(kUntouched);
  w.render(&canvas, part.topLeft(), QRegion(part));
  return canvas;
}

enum class Parts { anywhere, strips };

// Parts at odd places: inner rectangles, full-height strips as scrolling sideways exposes them,
// rows, single pixels at the corners.
std::vector<QRect> partsOf(QSize s, Parts kind) {
  const int w = s.width(), h = s.height();
  if (kind == Parts::strips)
    return {QRect(0, 0, 1, h), QRect(w / 9, 0, 17, h), QRect(w / 3 + 1, 0, 801, h), QRect(w - 1000, 0, 1000, h),
            QRect(w - 1, 0, 1, h)};
  return {QRect(w / 3 + 1, h / 5 + 2, w / 4 + 3, h / 3 + 1),
          QRect(w / 2 - 3, h / 2 - 5, w / 2 + 3, h / 2 + 5),
          QRect(7, 3, w / 5 + 1, h - 9),
          QRect(w - w / 7 - 1, 0, w / 7 + 1, h),
          QRect(w / 9, 0, 17, h),
          QRect(0, h / 3 + 1, w, 13),
          QRect(0, 0, 1, 1),
          QRect(w - 1, h - 1, 1, 1),
          QRect(w - 2, 1, 1, h - 2)};
}

// Whether each pixel of the part is the whole stretch's pixel there or, where the stretch is
// uneven, one of its neighbours: the toolkit rounds an uneven stretch at the edges of a clip.
bool nearlyTheWhole(const QImage& part, const QImage& whole, const QRect& at) {
  for (int y = at.top(); y <= at.bottom(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(part.constScanLine(y));
    for (int x = at.left(); x <= at.right(); ++x) {
      bool found = false;
      for (int dy = -1; dy <= 1 && !found; ++dy)
        for (int dx = -1; dx <= 1 && !found; ++dx)
          found = whole.valid(x + dx, y + dy) && whole.pixel(x + dx, y + dy) == row[x];
      if (!found) return false;
    }
  }
  return true;
}

// Whether the canvas is untouched everywhere but in the part.
bool untouchedOutside(const QImage& canvas, const QRect& part) {
  for (int y = 0; y < canvas.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    const bool across = y >= part.top() && y <= part.bottom();
    for (int x = 0; x < canvas.width(); ++x) {
      if (across && x == part.left()) x = part.right() + 1;
      if (x < canvas.width() && row[x] != kUntouched) return false;
    }
  }
  return true;
}

std::string describe(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

struct StretchCase {
  QSize picture;
  QSize control;
  Parts parts;
  bool even;  // a whole number of pixels for a pixel either way, or a strip of a long picture
};

class PicturePaint : public ::testing::TestWithParam<StretchCase> {};

TEST_P(PicturePaint, AWholeRepaintIsThePictureStretched) {
  const StretchCase& c = GetParam();
  const QImage picture = speckled(c.picture);
  ClickablePicture box;
  box.setMinimumSize(1, 1);
  box.resize(c.control);
  ASSERT_EQ(box.size(), c.control);
  box.setPicture(picture);
  EXPECT_EQ(shown(box, box.rect()), stretched(picture, c.control));
}

TEST_P(PicturePaint, ARepaintInPartPaintsThatPartAlone) {
  const StretchCase& c = GetParam();
  const QImage picture = speckled(c.picture);
  ClickablePicture box;
  box.setMinimumSize(1, 1);
  box.resize(c.control);
  box.setPicture(picture);
  const QImage whole = stretched(picture, c.control);
  for (const QRect& part : partsOf(c.control, c.parts)) {
    ASSERT_TRUE(box.rect().contains(part)) << describe(part);
    const QImage painted = repaintedPart(box, part);
    EXPECT_TRUE(untouchedOutside(painted, part)) << describe(part);
    if (c.even)
      EXPECT_EQ(painted.copy(part), whole.copy(part)) << describe(part);
    else
      EXPECT_TRUE(nearlyTheWhole(painted, whole, part)) << describe(part);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, PicturePaint,
    ::testing::Values(StretchCase{{512, 50}, {512, 50}, Parts::anywhere, true},      // its own size
                      StretchCase{{320, 200}, {640, 400}, Parts::anywhere, true},    // twice as large
                      StretchCase{{320, 200}, {960, 600}, Parts::anywhere, true},    // three times
                      StretchCase{{640, 400}, {320, 200}, Parts::anywhere, true},    // half as large
                      StretchCase{{8256, 289}, {8256, 289}, Parts::anywhere, true},  // a long picture
                      StretchCase{{8256, 289}, {8256, 350}, Parts::strips, true},    // made higher
                      StretchCase{{8256, 289}, {8256, 200}, Parts::strips, true},    // made lower
                      StretchCase{{8256, 289}, {8256, 350}, Parts::anywhere, false},
                      StretchCase{{320, 200}, {606, 413}, Parts::anywhere, false},  // a little less than twice
                      StretchCase{{441, 387}, {500, 300}, Parts::anywhere, false},  // wider, lower
                      StretchCase{{123, 243}, {748, 614}, Parts::anywhere, false},  // far larger
                      StretchCase{{600, 300}, {251, 97}, Parts::anywhere, false}));  // smaller

TEST(ClickablePicture, AnEmptyPictureLetsWhatLiesUnderShow) {
  constexpr QRgb kUnder = 0xFF4080C0u;
  QWidget parent;
  QPalette pal = parent.palette();
  pal.setColor(QPalette::Window, QColor::fromRgb(kUnder));
  parent.setPalette(pal);
  parent.setAutoFillBackground(true);
  parent.resize(100, 60);
  auto* box = new ClickablePicture(&parent);
  box->setGeometry(10, 10, 70, 40);
  const auto allUnder = [&] {
    const QImage img = shown(parent, box->geometry());
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixel(x, y) != kUnder) return false;
    return true;
  };
  EXPECT_TRUE(allUnder());
  QImage red(5, 5, QImage::Format_RGB32);
  red.fill(Qt::red);
  box->setPicture(red);
  EXPECT_EQ(shown(parent, box->geometry()), stretched(red, box->size()));
  box->setPicture(QImage());
  EXPECT_TRUE(allUnder());
}

TEST(ClickablePicture, AChangeInPlaceShows) {
  ClickablePicture box;
  box.resize(80, 48);
  QImage black(40, 24, QImage::Format_RGB32);
  black.fill(Qt::black);
  box.setPicture(black);
  box.pictureToChange().setPixel(3, 4, 0xFFFFFF00u);
  box.update();
  EXPECT_EQ(box.picture().pixel(3, 4), 0xFFFFFF00u);
  EXPECT_EQ(black.pixel(3, 4), 0xFF000000u);  // the caller's picture stays as it was
  const QImage img = shown(box, box.rect());
  EXPECT_EQ(img.pixel(6, 8), 0xFFFFFF00u);
  EXPECT_EQ(img.pixel(7, 9), 0xFFFFFF00u);
  EXPECT_EQ(img.pixel(8, 8), 0xFF000000u);
  EXPECT_EQ(shown(box, QRect(6, 8, 2, 2)), stretched(box.picture(), box.size()).copy(6, 8, 2, 2));
}

}  // namespace
