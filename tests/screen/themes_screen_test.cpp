// The disassembler's colour themes as a real display shows them: every pane keeps its text
// readable on the theme's background.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QTest>

#include "core/unit1.h"
#include "disassembler/diss.h"
#include "tests/support/fixtures.h"
#include "tests/support/themes.h"
#include "tests/support/windows.h"

using namespace korv;
using namespace korv::test;

namespace {

// What the screen shows over a widget.
QImage onScreen(const QWidget* w) {
  const QPoint at = w->mapToGlobal(QPoint(0, 0));
  return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), w->width(), w->height()).toImage();
}

class ThemesOnScreen : public WindowsTest {
 protected:
  TempDir dir;
};

TEST_F(ThemesOnScreen, EveryDisColorsThemeKeepsThePanesReadable) {
  Form_diss->resize(798, 525);
  Form_diss->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form_diss));
  QByteArray code(0x100, char(0xEA));
  code[0] = char(0x4C), code[1] = char(0x10), code[2] = char(0x10);  // JMP $1010, an unknown byte
  code[0x10] = char(0x02);
  ui->fileAnswers.push_back(dir.write("p.prg", makePrg(0x1000, code)));
  QTest::mouseClick(Form1->ToolButton1, Qt::LeftButton);
  QTest::mouseClick(Form_diss->Button1, Qt::LeftButton);
  Form_diss->PageControl1->setCurrentWidget(Form_diss->TabSheet2);
  RAMJUMPER(1, 0, "$1000");
  Form_diss->ComboBox1->setCurrentIndex(0);  // JUMP JAMs: one entry to read
  UPDATESEARCHLISTDISPLAY();
  ASSERT_GT(Form_diss->ListBox1->count(), 0);
  Form_diss->SynEdit2->setPlainText("Preview:\nLDA $D020\nJMP $1010");
  for (int i = 0; i < kDisThemeCount; ++i) {
    Form_diss->ComboBox2->setCurrentIndex(i);
    emit Form_diss->ComboBox2->activated(i);
    Form_diss->repaint();
    QGuiApplication::sync();
    expectPanesReadable(*disTheme(i), onScreen);
  }
}

}  // namespace
