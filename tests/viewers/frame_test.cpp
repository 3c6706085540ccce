// The viewer frame as an interface: the same checks run over the sprites, bitmaps and screens
// windows. Every tab has its panel beside the stretched picture, starts with the default
// picture and a progress bar at its first unit, steps the bar through a redraw, and exports a
// BMP file.
#include <gtest/gtest.h>

#include <QImage>
#include <QSplitter>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/base.h"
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

// What one tab of a viewer window shows and how the test drives it.
struct FrameTab {
  // The tab page the window's tab widget holds at this tab's index; the first test compares
  // pages->widget(i) with it, so tabs() must list the tabs in their tab order.
  QWidget* sheet;
  // Must hold exactly two widgets: the panel first, then the picture box.
  QSplitter* splitter;
  QWidget* panel;
  PictureBox* image;
  // Its range is 1 to units(), and it starts at 1 rather than 0.
  QProgressBar* bar;
  QPushButton* exportButton;
  std::function<void()> select;  // a selection that redraws the tab
  // Not always the picture size: sprite tabs show a 441x387 picture but write a 192x168 BMP.
  QSize exportSize;              // the size of the BMP the export writes
};

// Each frame struct has the same static members, which the typed tests reach through TypeParam;
// adding a window means adding a struct like this and naming it in Frames.
struct SpritesFrame {
  static QWidget* window() { return Form_sprites; }
  static QTabWidget* pages() { return Form_sprites->PageControl1; }
  static QSize pictureSize() { return {441, 387}; }
  static int units() { return 64; }
  // Built anew on each call; the select lambdas refer to the window object that exists at the time
  // of the call, so a test should take the tabs while its windows exist.
  static std::vector<FrameTab> tabs() {
    TForm_sprites& f = *Form_sprites;
    return {{f.TabSheet1, f.Splitter1, f.Panel1, f.Image1, f.ProgressBar1, f.Button1,
             [&f] { f.ListBox1->setCurrentRow(1); }, {192, 168}},
            {f.TabSheet2, f.Splitter2, f.Panel2, f.Image2, f.ProgressBar2, f.Button2,
             [&f] { f.ListBox2->setCurrentRow(1); }, {192, 168}}};
  }
};

struct BitmapsFrame {
  static QWidget* window() { return Form_bitmaps; }
  static QTabWidget* pages() { return Form_bitmaps->PageControl1; }
  static QSize pictureSize() { return {320, 200}; }
  static int units() { return 25; }
  static std::vector<FrameTab> tabs() {
    TForm_bitmaps& f = *Form_bitmaps;
    return {{f.TabSheet1, f.Splitter1, f.Panel1, f.Image1, f.ProgressBar1, f.Button2,
             [&f] { f.ListBox1->setCurrentRow(1); }, {320, 200}},
            {f.TabSheet2, f.Splitter2, f.Panel2, f.Image2, f.ProgressBar2, f.Button3,
             [&f] { f.ListBox2->setCurrentRow(1); }, {320, 200}},
            {f.TabSheet3, f.Splitter3, f.Panel3, f.Image3, f.ProgressBar3, f.Button4,
             [&f] {
               // The Koala tab draws only once both a bitmap slot and a screen are selected, so
               // both lists are set here.
               f.ListBox3->setCurrentRow(1);
               f.ListBox4->setCurrentRow(1);
             },
             {320, 200}}};
  }
};

struct ScreensFrame {
  static QWidget* window() { return Form_Screens; }
  static QTabWidget* pages() { return Form_Screens->PageControl1; }
  static QSize pictureSize() { return {320, 200}; }
  static int units() { return 25; }
  static std::vector<FrameTab> tabs() {
    TForm_Screens& f = *Form_Screens;
    return {{f.TabSheet1, f.Splitter1, f.Panel1, f.Image1, f.ProgressBar1, f.Button2,
             [&f] {
               // The bank comes first, because choosing it is what fills both lists; with no bank,
               // rows 1 of the lists do not yet exist.
               f.ComboBox1->setCurrentIndex(0);
               f.ListBox1->setCurrentRow(1);
               f.ListBox2->setCurrentRow(1);
             },
             {320, 200}},
            {f.TabSheet2, f.Splitter2, f.Panel4, f.Image2, f.ProgressBar2, f.Button3,
             [&f] {
               f.ComboBox2->setCurrentIndex(0);
               f.ListBox3->setCurrentRow(1);
               f.ListBox4->setCurrentRow(1);
             },
             {320, 200}}};
  }
};

template <typename Frame>
class ViewerFrameInterface : public WindowsTest {
 protected:
  // A per-test directory that holds the BMP files the export test writes.
  TempDir dir;
};

using Frames = ::testing::Types<SpritesFrame, BitmapsFrame, ScreensFrame>;

// Test names by window rather than by type.
struct FrameNames {
  // The index is ignored; a plain if is enough because every branch returns a string.
  template <typename T>
  static std::string GetName(int) {
    if (std::is_same_v<T, SpritesFrame>) return "Sprites";
    if (std::is_same_v<T, BitmapsFrame>) return "Bitmaps";
    return "Screens";
  }
};
TYPED_TEST_SUITE(ViewerFrameInterface, Frames, FrameNames);

// px forces the alpha channel to opaque, so only the colour is compared with clBlack; an empty
// image counts as all black.
bool allBlack(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (px(image, x, y) != clBlack) return false;
  return true;
}

}  // namespace

TYPED_TEST(ViewerFrameInterface, EveryTabHasItsPanelBesideTheDefaultPicture) {
  const std::vector<FrameTab> tabs = TypeParam::tabs();
  QTabWidget* pages = TypeParam::pages();
  // ASSERT rather than EXPECT, because the loop indexes tabs by the page count.
  ASSERT_EQ(pages->count(), static_cast<int>(tabs.size()));
  EXPECT_EQ(pages->parentWidget(), TypeParam::window());
  for (int i = 0; i < pages->count(); ++i) {
    const FrameTab& t = tabs[static_cast<std::size_t>(i)];
    SCOPED_TRACE(i);
    EXPECT_EQ(pages->widget(i), t.sheet);
    // ASSERT, because the next two lines read widgets 0 and 1.
    ASSERT_EQ(t.splitter->count(), 2);
    EXPECT_EQ(t.splitter->widget(0), t.panel);
    EXPECT_EQ(t.splitter->widget(1), t.image);
    // Equal minimum and maximum widths keep the splitter from resizing the panel.
    EXPECT_EQ(t.panel->minimumWidth(), t.panel->maximumWidth());  // the panel keeps its width
    EXPECT_TRUE(t.panel->isAncestorOf(t.bar));
    EXPECT_TRUE(t.panel->isAncestorOf(t.exportButton));
    EXPECT_EQ(t.image->picture().size(), TypeParam::pictureSize());
    EXPECT_TRUE(allBlack(t.image->picture()));
    EXPECT_EQ(t.bar->minimum(), 1);
    EXPECT_EQ(t.bar->maximum(), TypeParam::units());
    EXPECT_EQ(t.bar->value(), 1);
  }
}

TYPED_TEST(ViewerFrameInterface, RedrawStepsTheBarAndKeepsThePictureSize) {
  for (const FrameTab& t : TypeParam::tabs()) {
    // Non-zero bytes in slot 1 of every viewer: screen slot 1 of bank 0 at $0400, sprite area 1
    // ($1000-$1FFF), and bitmap slot 1 at $2000. These give each redraw something to decode.
    poke(0x0400, {0xFF, 0xFF, 0xFF});
    poke(0x1040, {0xFF, 0xFF, 0xFF});
    poke(0x2000, {0xFF});
    t.select();
    // A finished redraw leaves the bar at its maximum, for example 64 on a sprite tab.
    EXPECT_EQ(t.bar->value(), TypeParam::units());
    // Updates must be on again once the redraw is done, or the bar would not paint its final
    // position.
    EXPECT_TRUE(t.bar->updatesEnabled());
    EXPECT_EQ(t.image->picture().size(), TypeParam::pictureSize());
  }
  EXPECT_TRUE(this->ui->messages.isEmpty());
  EXPECT_TRUE(this->ui->errors.isEmpty());
}

TYPED_TEST(ViewerFrameInterface, ExportWritesABmpFile) {
  int n = 0;
  for (const FrameTab& t : TypeParam::tabs()) {
    t.select();
    // A numbered name for each tab, so that no export overwrites an earlier one.
    const QString file = this->dir.path(QString("export%1.bmp").arg(n++));
    // Queued as the answer to the save dialog that the click opens.
    this->ui->fileAnswers.push_back(file);
    t.exportButton->click();
    const QByteArray bytes = readFile(file);
    // 54 bytes is a BMP file header of 14 bytes plus a 40-byte info header, the least a real BMP
    // holds.
    ASSERT_GE(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    // Qt decodes the file independently, so the size check covers more than the header bytes.
    EXPECT_EQ(QImage::fromData(bytes, "BMP").size(), t.exportSize);
  }
  // One "BMP Files|*.bmp" filter is expected per export, so every tab must open exactly one
  // dialog.
  EXPECT_EQ(this->ui->fileFilters, QStringList(n, "BMP Files|*.bmp"));
  EXPECT_TRUE(this->ui->errors.isEmpty());
}
