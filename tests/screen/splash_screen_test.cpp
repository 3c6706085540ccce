// Start-up on a real display: the splash picture is on the screen while start-up waits, both
// times, not only painted into the window's buffer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include "core/mysplash.h"
#include "core/unit1.h"
#include "tests/support/scripted_ui.h"

using namespace korv::test;

namespace {

// What the screen shows where the splash stands.
QImage screenUnderSplash() {
  const QRect where = SplashForm->geometry();
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, where.x(), where.y(), where.width(), where.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

int differingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height() + 1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
  return n;
}

}  // namespace

TEST(SplashOnScreen, ThePictureIsOnTheScreenDuringBothWaits) {
  ScopedUi ui;
  const QImage picture = QImage(":/bbb2").convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(picture.isNull());
  QList<int> waits;
  QList<QImage> seen;
  SPLASH_WAIT = [&](int ms) {
    waits << ms;
    seen << screenUnderSplash();
  };
  START_WINDOWS();
  ASSERT_EQ(waits, QList<int>({1500, 1500}));
  for (int i = 0; i < seen.size(); ++i) {
    ASSERT_EQ(seen[i].size(), picture.size()) << "wait " << i + 1;
    EXPECT_EQ(differingPixels(seen[i], picture), 0) << "wait " << i + 1 << ": the screen did not show the splash";
  }
  Form1->show();
  QApplication::processEvents();
  DESTROY_ALL_WINDOWS();
}
