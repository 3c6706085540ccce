// Start-up from the splash to the main window: two waits of the splash, the windows made in
// order, the splash released by the event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>

#include "core/mysplash.h"
#include "core/unit1.h"
#include "core/viewhex.h"
#include "disassembler/diss.h"
#include "sine/view_sine.h"
#include "tests/support/scripted_ui.h"
#include "viewers/bitmaps.h"
#include "viewers/screens.h"
#include "viewers/sprites.h"

using namespace korv::test;

namespace {

// Counts the paints of the splash picture, and the waits made before each.
class SplashPaints : public QObject {
 public:
  explicit SplashPaints(const QList<int>& waits) : waits_(waits) {}
  QList<int> waitsAtPaint;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && SplashForm && watched == SplashForm->Image)
      waitsAtPaint << static_cast<int>(waits_.size());
    return false;
  }

 private:
  const QList<int>& waits_;
};

}  // namespace

TEST(StartUp, SplashWaitsTwiceThenTheMainWindowShows) {
  ScopedUi ui;
  QList<int> waits;
  SPLASH_WAIT = [&](int ms) { waits << ms; };
  SplashPaints paints(waits);
  qApp->installEventFilter(&paints);
  START_WINDOWS();
  qApp->removeEventFilter(&paints);
  // The first paint of the splash and the second call: no third wait, and no second paint,
  // from the update that showing the splash left pending.
  EXPECT_EQ(waits, QList<int>({1500, 1500}));
  EXPECT_EQ(paints.waitsAtPaint, QList<int>({0}));
  ASSERT_NE(Form1, nullptr);
  ASSERT_NE(SplashForm, nullptr);
  EXPECT_FALSE(SplashForm->isVisible());
  for (QWidget* w : std::initializer_list<QWidget*>{form_viewhex, Formview_sine, Form_sprites, Form_bitmaps,
                                                    Form_Screens, Form_diss}) {
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
  }
  Form1->show();
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(SplashForm, nullptr);
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_EQ(waits.size(), 2);
  DESTROY_ALL_WINDOWS();
}
