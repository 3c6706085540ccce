#pragma once
// The disassembler window shown on its listing page, with the program loads and runs the
// listing's window tests share.
#include <gtest/gtest.h>

#include <QTest>

#include "core/base.h"
#include "core/unit1.h"
#include "disassembler/diss.h"
#include "tests/support/fixtures.h"
#include "tests/support/windows.h"

namespace korv::test {

class ListingWindowTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    Form_diss->PageControl1->setCurrentWidget(Form_diss->TabSheet2);
    Form_diss->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form_diss));
  }
  // Loads the program through the PRG button, each time from a file of its own.
  void loadPrg(int address, const QByteArray& data) {
    ui->fileAnswers.push_back(dir.write(QString("p%1.prg").arg(++loads), makePrg(address, data)));
    QTest::mouseClick(Form1->ToolButton1, Qt::LeftButton);
  }
  void disassemble() { QTest::mouseClick(Form_diss->Button1, Qt::LeftButton); }
  ListingView* view() const { return Form_diss->SynEdit1; }
  // The index of the listing line that begins with the text, -1 when none does.
  int lineOf(const QString& start) const {
    for (int i = 0; i < view()->lineCount(); ++i)
      if (view()->line(i).startsWith(start)) return i;
    return -1;
  }

  TempDir dir;
  int loads = 0;
};

}  // namespace korv::test
