// Exports that cannot be written: the error box, and an earlier file of that name kept as it
// was, with no temporary file left beside it.
#include <gtest/gtest.h>

#include <QPushButton>
#include <functional>

#include "core/base.h"
#include "tests/support/fixtures.h"
#include "tests/support/windows.h"
#include "viewers/bitmaps.h"
#include "viewers/screens.h"
#include "viewers/sprites.h"

using namespace korv;
using namespace korv::test;

namespace {

struct Export {
  const char* name;
  std::function<QPushButton*()> button;  // also selects what the export needs
};

const Export kExports[] = {
    {"bitmap hires", [] { return Form_bitmaps->Button2; }},
    {"bitmap multicolour", [] { return Form_bitmaps->Button3; }},
    {"bitmap koala", [] { return Form_bitmaps->Button4; }},
    {"screen hires", [] { return Form_Screens->Button2; }},
    {"screen multicolour", [] { return Form_Screens->Button3; }},
    {"hires sprites",
     [] {
       Form_sprites->ListBox1->setCurrentRow(0);
       return Form_sprites->Button1;
     }},
    {"multicolour sprites",
     [] {
       Form_sprites->ListBox2->setCurrentRow(0);
       return Form_sprites->Button2;
     }},
    {"koala file",
     [] {
       Form_bitmaps->ListBox3->setCurrentRow(0);
       Form_bitmaps->ListBox4->setCurrentRow(1);
       return Form_bitmaps->Button5;
     }},
};

class FailedExport : public WindowsTest {
 protected:
  TempDir dir;
};

}  // namespace

TEST_F(FailedExport, SaveFailingHalfWayKeepsTheEarlierFile) {
  const QByteArray old(1000, 'o');
  for (const Export& e : kExports) {
    const QString target = dir.write("old.bin", old);
    ui->errors.clear();
    ui->fileAnswers = {target};
    QPushButton* button = e.button();
    {
      // Every export is larger than this: the write stops in the middle of the file.
      const FileSizeLimit limit(4096);
      button->click();
    }
    ASSERT_EQ(ui->errors.size(), 1) << e.name;
    EXPECT_EQ(ui->errors[0], errorBoxText("Unable to create file \"" + target + "\"")) << e.name;
    EXPECT_EQ(readFile(target), old) << e.name;
    EXPECT_EQ(dir.entries(), QStringList({"old.bin"})) << e.name;
  }
}

TEST_F(FailedExport, KoalaFileOnAFullDeviceIsReported) {
  ui->fileAnswers = {"/dev/full"};
  kExports[7].button()->click();
  ASSERT_EQ(ui->errors.size(), 1);
  EXPECT_EQ(ui->errors[0], errorBoxText("Unable to create file \"/dev/full\""));
}
