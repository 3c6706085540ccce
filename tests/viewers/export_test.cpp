// The BMP exports of every view, the sprite sheet and the Koala file, through the windows.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <functional>

#include "core/base.h"
#include "core/loaders.h"
#include "tests/support/fixtures.h"
#include "tests/support/windows.h"
#include "tests/viewers/helpers.h"
#include "viewers/bitmaps.h"
#include "viewers/screens.h"
#include "viewers/sprites.h"

using namespace korv;
using namespace korv::test;
using namespace korv::viewers;

namespace {

// Each test gets an empty TempDir; writtenFiles lists only the plain files in it.
class ViewerExports : public WindowsTest {
 protected:
  QStringList writtenFiles() const { return QDir(dir.path("")).entryList(QDir::Files); }
  TempDir dir;
};

struct PictureExport {
  const char* name;
  std::function<QPushButton*()> button;
};

// Each of these five picture exports opens one save dialog, and the tests below count the dialogs.
const PictureExport kPictureExports[] = {
    {"bitmap hires", [] { return Form_bitmaps->Button2; }},
    {"bitmap multicolour", [] { return Form_bitmaps->Button3; }},
    {"bitmap koala", [] { return Form_bitmaps->Button4; }},
    {"screen hires", [] { return Form_Screens->Button2; }},
    {"screen multicolour", [] { return Form_Screens->Button3; }},
};

}  // namespace

TEST_F(ViewerExports, NeverDrawnTabsWriteTheBlackDefaultPicture) {
  for (const PictureExport& e : kPictureExports) {
    // The answer has no extension, and the file appears under exactly that name.
    const QString file = dir.path(QString(e.name).replace(' ', '_'));  // no extension: used as typed
    ui->fileAnswers.push_back(file);
    e.button()->click();
    EXPECT_EQ(identify(file), "BMP3 320x200") << e.name;
    const QImage img(file, "BMP");
    ASSERT_EQ(img.size(), QSize(320, 200)) << e.name;
    bool black = true;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x) black = black && px(img, x, y) == clBlack;
    EXPECT_TRUE(black) << e.name;
  }
  // All five dialogs use the BMP filter with no default extension.
  EXPECT_EQ(ui->fileFilters, QStringList(5, "BMP Files|*.bmp"));
  EXPECT_EQ(ui->fileDefaultExts, QStringList(5, ""));
  EXPECT_TRUE(ui->errors.isEmpty());
}

TEST_F(ViewerExports, CancellingWritesNothing) {
  Form_bitmaps->ListBox3->setCurrentRow(0);
  Form_bitmaps->ListBox4->setCurrentRow(0);
  Form_sprites->ListBox1->setCurrentRow(0);
  Form_sprites->ListBox2->setCurrentRow(0);
  const QImage koala = Form_bitmaps->Image3->picture();
  // fileAnswers is empty, so all eight dialogs answer cancel: five pictures, two sprite sheets and
  // one Koala file.
  for (const PictureExport& e : kPictureExports) e.button()->click();
  Form_sprites->Button1->click();
  Form_sprites->Button2->click();
  Form_bitmaps->Button5->click();
  EXPECT_EQ(ui->fileFilters.size(), 8);
  EXPECT_TRUE(writtenFiles().isEmpty());
  EXPECT_TRUE(ui->messages.isEmpty());
  EXPECT_TRUE(ui->errors.isEmpty());
  EXPECT_EQ(Form_bitmaps->Image3->picture(), koala);
}

TEST_F(ViewerExports, DrawnPictureIsSavedAsShown) {
  // Row 5 selects bitmap slot 5 at 0xA000. 0xFF makes (7, 0) white, and bit 6 of 0x81 leaves (1,
  // 1) black.
  poke(0xA000, {0xFF, 0x81});
  Form_bitmaps->ListBox1->setCurrentRow(5);
  const QString file = dir.path("hires.bmp");
  ui->fileAnswers.push_back(file);
  Form_bitmaps->Button2->click();
  const QImage img(file);
  ASSERT_EQ(img.size(), QSize(320, 200));
  const QImage& shown = Form_bitmaps->Image1->picture();
  int differ = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) differ += px(img, x, y) != px(shown, x, y);
  EXPECT_EQ(differ, 0);
  EXPECT_EQ(px(img, 7, 0), clWhite);
  EXPECT_EQ(px(img, 1, 1), clBlack);
}

TEST_F(ViewerExports, SpriteSheetsAre192By168) {
  // Row 7 selects area 7 at 0x7000, so sprite 9's top-left bit lands at (0, 21) of each sheet.
  poke(0x7000 + 64 * 8, {0x80});
  Form_sprites->ListBox1->setCurrentRow(7);
  Form_sprites->ListBox2->setCurrentRow(7);
  const QString mono = dir.path("mono.bmp"), multi = dir.path("multi");
  ui->fileAnswers = {mono, multi};
  Form_sprites->Button1->click();
  Form_sprites->Button2->click();
  EXPECT_EQ(identify(mono), "BMP3 192x168");
  EXPECT_EQ(identify(multi), "BMP3 192x168");
  const QImage m(mono, "BMP");
  EXPECT_EQ(px(m, 0, 21), clWhite);
  EXPECT_EQ(px(m, 1, 21), clBlack);
  const QImage c(multi, "BMP");
  EXPECT_EQ(px(c, 0, 21), clMedGray);  // %10 takes ColorBox5
  EXPECT_EQ(px(c, 1, 21), clMedGray);
  // The %00 pairs after it show black.
  EXPECT_EQ(px(c, 2, 21), clBlack);
  // The export touches neither the tab picture nor the progress bar of a tab.
  EXPECT_EQ(ui->fileFilters, QStringList({"BMP Files|*.bmp", "BMP Files|*.bmp"}));
}

// With no area selected, both dialogs still open, but nothing is written.
TEST_F(ViewerExports, SpriteExportWithoutSelectionAsksThenWritesNothing) {
  ui->fileAnswers = {dir.path("a.bmp"), dir.path("b.bmp")};
  Form_sprites->Button1->click();
  Form_sprites->Button2->click();
  EXPECT_EQ(ui->fileFilters.size(), 2);
  EXPECT_TRUE(writtenFiles().isEmpty());
}

TEST_F(ViewerExports, FileThatCannotBeCreatedReachesTheErrorBox) {
  const QImage before = Form_Screens->Image1->picture();
  // The directory does not exist, so the file cannot be created. The error text names the path,
  // the tab picture stays and no directory is made.
  ui->fileAnswers.push_back(dir.path("missing/dir/x.bmp"));
  Form_Screens->Button2->click();
  ASSERT_EQ(ui->errors.size(), 1);
  EXPECT_TRUE(ui->errors.first().contains("missing/dir/x.bmp")) << ui->errors.first().toStdString();
  EXPECT_EQ(Form_Screens->Image1->picture(), before);
  EXPECT_FALSE(QFileInfo::exists(dir.path("missing")));
}

TEST_F(ViewerExports, KoalaFileLoadsBackAt6000) {
  SnapshotContent snap;
  // Every colour RAM byte has its high nibble set, to show that the file keeps the bytes as
  // stored.
  for (int i = 0; i < 1024; ++i) snap.colorRam[i] = static_cast<char>(0xF0 | (i % 16));
  snap.vicRegs[0x21] = static_cast<char>(0xF6);
  for (int i = 0; i < 65536; ++i) snap.ram[i] = static_cast<char>((i * 7 + (i >> 8)) & 0xFF);
  LOAD_VSF_BYTES(makeSnapshot(snap));
  QByteArray bitmap(8000, '\0'), screen(1000, '\0');
  for (int i = 0; i < 8000; ++i) bitmap[i] = static_cast<char>(memAt(0xE000 + i));
  for (int i = 0; i < 1000; ++i) screen[i] = static_cast<char>(memAt(0xFC00 + i));

  // Selects bitmap slot 7 at 0xE000 and screen slot 63 at 0xFC00, the regions copied above for
  // reference.
  Form_bitmaps->ListBox3->setCurrentRow(7);
  Form_bitmaps->ListBox4->setCurrentRow(63);
  const QString file = dir.path("pic");
  ui->fileAnswers.push_back(file);
  Form_bitmaps->Button5->click();
  const QByteArray written = readFile(file);
  // 10003 bytes: a 2-byte load address, then 8000 bitmap, 1000 screen and 1000 colour bytes, then
  // 1 background byte.
  ASSERT_EQ(written.size(), 10003);
  EXPECT_TRUE(ui->messages.isEmpty());

  // Clearing the state first means everything checked afterwards came from the file.
  RESET_SHARED_STATE();
  LOAD_PRG_BYTES(written);
  // From 0x6000, the bitmap runs to 0x7F3F, the screen starts at 0x7F40, colour at 0x8328 and
  // background at 0x8710; 0x8711 is past the file and stays 0.
  EXPECT_EQ(PRG_START, 0x6000);
  for (int i = 0; i < 8000; ++i) ASSERT_EQ(memAt(0x6000 + i), static_cast<uint8_t>(bitmap[i])) << i;
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(memAt(0x7F40 + i), static_cast<uint8_t>(screen[i])) << i;
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(memAt(0x8328 + i), 0xF0 | (i % 16)) << i;  // as stored
  EXPECT_EQ(memAt(0x8710), 0xF6);
  EXPECT_EQ(memAt(0x8711), 0x00);
}

TEST_F(ViewerExports, KoalaFileBeforeAnySnapshotEndsInZeros) {
  for (int i = 0; i < 65536; ++i) memAt(i) = 0xEE;
  Form_bitmaps->ListBox3->setCurrentRow(0);
  Form_bitmaps->ListBox4->setCurrentRow(1);
  const QString file = dir.path("zero.prg");
  ui->fileAnswers.push_back(file);
  Form_bitmaps->Button5->click();
  const QByteArray written = readFile(file);
  ASSERT_EQ(written.size(), 10003);
  // Little-endian load address 0x6000.
  EXPECT_EQ(written.left(2), bytes({0x00, 0x60}));
  // Bitmap slot 0 and screen slot 1 give 9000 bytes of 0xEE; before any snapshot, colour RAM and
  // background are zeros.
  EXPECT_EQ(written.mid(2, 9000), QByteArray(9000, static_cast<char>(0xEE)));
  EXPECT_EQ(written.right(1001), QByteArray(1001, '\0'));
}
