/*
 * Checks the main window and the viewer windows it creates: the start state before any file is
 * loaded, the colour palette, the toggle buttons that show and hide each viewer, the help and
 * about menu items, the menu loaders, the error box reached both through guarded and from inside a
 * click handler, and the splash form's idle hook. MainWindowTest loads a three-byte PRG in SetUp
 * because the viewer toggles stay disabled until a file is loaded. Tests that need the windows
 * without that load use ScopedUi with CREATE_ALL_WINDOWS and DESTROY_ALL_WINDOWS directly.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "core/base.h"
#include "core/mysplash.h"
#include "core/viewhex.h"
#include "disassembler/diss.h"
#include "sine/view_sine.h"
#include "tests/support/fixtures.h"
#include "tests/support/windows.h"
#include "viewers/bitmaps.h"
#include "viewers/screens.h"
#include "viewers/sprites.h"

using namespace korv;
using namespace korv::test;

namespace {

class MainWindowTest : public WindowsTest {
 protected:
  // The PRG is loaded by a real mouse click, so the toggles get enabled through the normal click
  // path before each test.
  void SetUp() override {
    WindowsTest::SetUp();
    Form1->show();
    ui->fileAnswers.push_back(dir.write("a.prg", makePrg(0x0801, bytes({1, 2, 3}))));
    QTest::mouseClick(Form1->ToolButton1, Qt::LeftButton);
  }
  TempDir dir;
};

}  // namespace

TEST(MainWindowStart, LayoutPaletteAndDisabledToggles) {
  ScopedUi ui;
  // The palette is still zero here; CREATE_ALL_WINDOWS is what fills it.
  EXPECT_EQ(C64COLORS[6], 0);
  CREATE_ALL_WINDOWS();
  EXPECT_EQ(Form1->windowTitle(), "Korvadin 1.0");
  EXPECT_EQ(Form1->pos(), QPoint(0, 0));
  EXPECT_EQ(Form1->width(), 569);
  EXPECT_EQ(Form1->logLines(), QStringList({"awaiting file input..."}));
  EXPECT_TRUE(Form1->SynMemo1->isReadOnly());
  EXPECT_EQ(Form1->GroupBox1->title(), "little Ripper");
  for (QToolButton* b : {Form1->ToolButton4, Form1->ToolButton5, Form1->ToolButton6, Form1->ToolButton7,
                         Form1->ToolButton8, Form1->ToolButton9}) {
    EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(b->isCheckable());
  }
  EXPECT_TRUE(Form1->ToolButton1->isEnabled());
  // c64ColorRgb returns red in the high byte, the reverse of the order C64COLORS stores, as entry
  // 2 shows.
  EXPECT_EQ(c64ColorRgb(0), 0x000000u);
  EXPECT_EQ(c64ColorRgb(6), 0x352879u);
  EXPECT_EQ(c64ColorRgb(14), 0x6C5EB5u);
  EXPECT_EQ(C64COLORS[2], 0x2B3768);  // $00BBGGRR
  const QStringList captions = {Form_diss->windowTitle(), Form_sprites->windowTitle(), Form_bitmaps->windowTitle(),
                                Form_Screens->windowTitle(), Formview_sine->windowTitle()};
  EXPECT_EQ(captions,
            QStringList({"Disassembler", "Sprites", "Bitmaps", "Charsets and Screens", "Sine Analysis"}));
  // Every viewer is created hidden and placed at (0, 210).
  for (QWidget* w : std::initializer_list<QWidget*>{form_viewhex, Form_diss, Form_sprites, Form_bitmaps,
                                                    Form_Screens, Formview_sine}) {
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->pos(), QPoint(0, 210));
  }
  DESTROY_ALL_WINDOWS();
}

TEST_F(MainWindowTest, TogglesShowAndCloseTheirWindows) {
  struct Case {
    QToolButton* button;
    QWidget* window;
  };
  const Case cases[] = {{Form1->ToolButton4, form_viewhex},  {Form1->ToolButton5, Form_diss},
                        {Form1->ToolButton6, Form_sprites},  {Form1->ToolButton7, Form_bitmaps},
                        {Form1->ToolButton8, Form_Screens},  {Form1->ToolButton9, Formview_sine}};
  // For each toggle, the first press checks it and shows its window, and the second unchecks it
  // and hides the window.
  for (const Case& c : cases) {
    ASSERT_TRUE(c.button->isEnabled());
    QTest::mouseClick(c.button, Qt::LeftButton);
    EXPECT_TRUE(c.button->isChecked());
    EXPECT_TRUE(c.window->isVisible());
    QTest::mouseClick(c.button, Qt::LeftButton);
    EXPECT_FALSE(c.button->isChecked());
    EXPECT_FALSE(c.window->isVisible());
  }
}

TEST_F(MainWindowTest, ClosedByItsCloseBoxKeepsButtonDown) {
  QToolButton* b = Form1->ToolButton4;
  QTest::mouseClick(b, Qt::LeftButton);
  ASSERT_TRUE(form_viewhex->isVisible());
  // Closing the window itself does not touch the button, so the button's checked state and the
  // window's visibility can disagree.
  form_viewhex->close();
  EXPECT_FALSE(form_viewhex->isVisible());
  EXPECT_TRUE(b->isChecked());
  // First press raises the button and hides the hidden window; the second shows it again.
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_FALSE(b->isChecked());
  EXPECT_FALSE(form_viewhex->isVisible());
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_TRUE(form_viewhex->isVisible());
  // A press while the window is visible (even behind others) hides it.
  Form1->raise();
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_FALSE(form_viewhex->isVisible());
}

TEST_F(MainWindowTest, HelpAboutAndMenuLoaders) {
  // MenuItem6 shows the fixed help text, and MenuItem7 shows a non-empty about text on a single
  // line.
  Form1->MenuItem6->trigger();
  Form1->MenuItem7->trigger();
  ASSERT_EQ(ui->messages.size(), 2);
  EXPECT_EQ(ui->messages[0], "Read the reference manual file!");
  EXPECT_FALSE(ui->messages[1].isEmpty());
  EXPECT_FALSE(ui->messages[1].contains('\n'));
  ui->fileAnswers.push_back(dir.write("b.prg", makePrg(0xC000, bytes({9}))));
  Form1->MenuItem2->trigger();
  EXPECT_EQ(memAt(0xC000), 9);
  EXPECT_EQ(ui->fileFilters.last(), "ProgrammFiles|*.prg");
  // The snapshot dialog is opened with its own filter, and being cancelled leaves the image as it
  // was.
  Form1->MenuItem3->trigger();  // cancelled
  EXPECT_EQ(ui->fileFilters.last(), "VICE Snapshot|*.vsf");
  EXPECT_EQ(memAt(0xC000), 9);
}

TEST(ErrorBox, TextTitleAndAnswers) {
  ScopedUi ui;
  // Answers are used in order: true is OK and carries on, while false is Cancel and counts as a
  // kill.
  ui->errorAnswers = {true, false};
  guarded([] { throw Error("Something failed"); });
  guarded([] { throw Error("Ends with a stop."); });
  ASSERT_EQ(ui->errors.size(), 2);
  // A full stop is added to a message that lacks one, and the second case shows a message that
  // already ends with one gets no second stop.
  EXPECT_EQ(ui->errors[0],
            "Something failed.\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.");
  EXPECT_TRUE(ui->errors[1].startsWith("Ends with a stop.\n\n"));
  EXPECT_EQ(ui->errorTitles[0], "Korvadin");
  EXPECT_EQ(ui->killed, 1);  // Cancel ends the program
}

TEST(ErrorBox, ErrorInsideAClickHandlerReachesTheBoxAndTheLoopGoesOn) {
  ScopedUi ui;
  CREATE_ALL_WINDOWS();
  Form1->show();
  ui->fileAnswers.push_back("/nonexistent/dir/x.prg");
  // The open error is thrown inside the click handler during event dispatch and still reaches the
  // box; with no answers queued, killed stays 0.
  QTest::mouseClick(Form1->ToolButton1, Qt::LeftButton);
  ASSERT_EQ(ui->errors.size(), 1);
  EXPECT_TRUE(ui->errors[0].startsWith("Unable to open file \"/nonexistent/dir/x.prg\"."));
  EXPECT_EQ(ui->killed, 0);
  // Event handling goes on after the error: the next menu item still shows its message.
  Form1->MenuItem6->trigger();
  EXPECT_EQ(ui->messages.value(0), "Read the reference manual file!");
  DESTROY_ALL_WINDOWS();
}

TEST(Splash, PictureIdleHookAndRelease) {
  // A zero wait lets ApplicationOnIdle hide the splash on its first call.
  SPLASH_WAIT_MS = 0;
  SplashForm = new TSplashForm(nullptr);
  EXPECT_EQ(SplashForm->windowTitle(), "Startup");
  EXPECT_EQ(SplashForm->size(), QSize(320, 200));
  ASSERT_FALSE(SplashForm->Image->pixmap().isNull());
  EXPECT_EQ(SplashForm->Image->pixmap().size(), QSize(320, 200));
  EXPECT_TRUE(SplashForm->idleHookInstalled());
  SplashForm->show();
  EXPECT_TRUE(SplashForm->isVisible());
  SplashForm->ApplicationOnIdle();
  EXPECT_FALSE(SplashForm->isVisible());
  delete SplashForm;
  // Deleting the form sets the global SplashForm back to nullptr, so the destructor clears the
  // pointer.
  EXPECT_EQ(SplashForm, nullptr);
}
