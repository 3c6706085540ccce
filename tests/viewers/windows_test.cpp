// The three viewer windows driven through their controls on the offscreen platform.
#include <gtest/gtest.h>

#include <QTest>

#include "core/base.h"
#include "tests/support/windows.h"
#include "tests/viewers/helpers.h"
#include "viewers/bitmaps.h"
#include "viewers/screens.h"
#include "viewers/sprites.h"

using namespace korv;
using namespace korv::test;
using namespace korv::viewers;

namespace {

// The text of every row, in list order.
QStringList items(const QListWidget* list) {
  QStringList l;
  for (int i = 0; i < list->count(); ++i) l << list->item(i)->text();
  return l;
}

// The caption of every tab, in tab order.
QStringList tabs(const QTabWidget* t) {
  QStringList l;
  for (int i = 0; i < t->count(); ++i) l << t->tabText(i);
  return l;
}

// True only when the picture has the given size and every pixel is black, which is how each window
// starts.
bool isDefaultPicture(const PictureBox* box, QSize size) {
  const QImage& p = box->picture();
  if (p.size() != size) return false;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x)
      if (px(p, x, y) != clBlack) return false;
  return true;
}

// A real mouse click on the item's centre, so the list's own click handling runs, unlike
// setCurrentRow. The item needs a valid rectangle, so each test that calls this shows its window
// first.
void clickItem(QListWidget* list, int row) {
  const QRect r = list->visualItemRect(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

using ViewerWindows = WindowsTest;

}  // namespace

TEST_F(ViewerWindows, SpritesLayout) {
  TForm_sprites& f = *Form_sprites;
  EXPECT_EQ(f.windowTitle(), "Sprites");
  EXPECT_EQ(f.pos(), QPoint(0, 210));
  EXPECT_EQ(tabs(f.PageControl1), QStringList({"Single Color", "Multi Color"}));
  EXPECT_EQ(f.PageControl1->currentIndex(), 0);
  // The two spaces are expected as the window has them; Button2's text has one.
  EXPECT_EQ(f.Button1->text(), "Export as  BMP");
  EXPECT_EQ(f.Button2->text(), "Export as BMP");
  EXPECT_EQ(f.Label5->text(), "Colors 1-3:");
  const QStringList list = items(f.ListBox1);
  ASSERT_EQ(list.size(), 16);
  // 16 areas of 4 KB each, from $0000 to $F000.
  EXPECT_EQ(list.first(), "$0000 - $0FFF");
  EXPECT_EQ(list[1], "$1000 - $1FFF");
  EXPECT_EQ(list.last(), "$F000 - $FFFF");
  EXPECT_EQ(items(f.ListBox2), list);
  // Nothing is selected at first, so no sprite is drawn until a row is chosen.
  EXPECT_TRUE(f.ListBox1->selectedItems().isEmpty());
  EXPECT_TRUE(f.ListBox2->selectedItems().isEmpty());
  const QRgb start[] = {clBlack, clWhite, clGray, clBlack, clMedGray, clWhite};
  const ColorBox* boxes[] = {f.ColorBox1, f.ColorBox2, f.ColorBox3, f.ColorBox4, f.ColorBox5, f.ColorBox6};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(boxes[i]->selected(), start[i]) << "ColorBox" << i + 1;
  for (const QProgressBar* b : {f.ProgressBar1, f.ProgressBar2}) {
    EXPECT_EQ(b->minimum(), 1);
    EXPECT_EQ(b->maximum(), 64);
    EXPECT_EQ(b->value(), 1);
  }
  EXPECT_TRUE(isDefaultPicture(f.Image1, QSize(441, 387)));
  EXPECT_TRUE(isDefaultPicture(f.Image2, QSize(441, 387)));
}

TEST_F(ViewerWindows, SpriteListAndColoursRedraw) {
  TForm_sprites& f = *Form_sprites;
  f.show();
  // $40 is %01000000: only bit 6 is set. The test expects the first sprite pixel at x 49 in
  // ColorBox1's colour, and the set pixel at x 51 in ColorBox2's colour.
  poke(0x1000, {0x40});  // area 1, sprite 1: %01 in the second pair
  // A colour change without a selection draws nothing.
  f.ColorBox2->setSelected(qRgb(1, 2, 3));
  EXPECT_TRUE(isDefaultPicture(f.Image1, QSize(441, 387)));

  // Row 1 is area $1000-$1FFF, where the byte was just written.
  clickItem(f.ListBox1, 1);
  const QImage& mono = f.Image1->picture();
  EXPECT_EQ(mono.size(), QSize(441, 387));
  // The corner lies outside the sprite and is expected to be medium grey.
  EXPECT_EQ(px(mono, 0, 0), clMedGray);
  EXPECT_EQ(px(mono, 49 + 2, 43), 0xFF010203u);
  EXPECT_EQ(px(mono, 49, 43), clBlack);
  EXPECT_EQ(f.ProgressBar1->value(), 64);
  EXPECT_TRUE(f.ProgressBar1->updatesEnabled());  // it paints its new position once the handler is done
  // Once a row is selected, a colour change redraws at once; ColorBox1 gives the colour of the
  // clear pixel at x 49.
  f.ColorBox1->setSelected(qRgb(9, 9, 9));
  EXPECT_EQ(px(f.Image1->picture(), 49, 43), 0xFF090909u);

  // Multicolour: %01 takes the top box under "Colors 1-3:".
  f.PageControl1->setCurrentIndex(1);
  // setCurrentRow redraws as well; a click is not needed.
  f.ListBox2->setCurrentRow(1);
  // In multicolour, the first pair of $40 is %01, drawn at x 49 in ColorBox3's starting grey.
  EXPECT_EQ(px(f.Image2->picture(), 49, 43), clGray);
  f.ColorBox3->setSelected(qRgb(0x12, 0x34, 0x56));
  EXPECT_EQ(px(f.Image2->picture(), 49, 43), 0xFF123456u);
  f.ColorBox5->setSelected(qRgb(0x65, 0x43, 0x21));
  // ColorBox5 does not colour %01, so the pixel keeps ColorBox3's colour.
  EXPECT_EQ(px(f.Image2->picture(), 49, 43), 0xFF123456u);
  f.ColorBox4->setSelected(qRgb(0x77, 0, 0));
  // The second pair of $40 is %00 and lies four pixels further on, at x 53; ColorBox4 gives its
  // colour.
  EXPECT_EQ(px(f.Image2->picture(), 49 + 4, 43), 0xFF770000u);
  EXPECT_EQ(f.ProgressBar2->value(), 64);
  // The single-colour tab keeps its picture.
  EXPECT_EQ(px(f.Image1->picture(), 49 + 2, 43), 0xFF010203u);
}

TEST_F(ViewerWindows, BitmapsLayout) {
  TForm_bitmaps& f = *Form_bitmaps;
  EXPECT_EQ(f.windowTitle(), "Bitmaps");
  EXPECT_EQ(f.pos(), QPoint(0, 210));
  EXPECT_EQ(tabs(f.PageControl1),
            QStringList({"Bitmaps Single Color", "Bitmaps Multicolor Char ", "Bitmaps Multicolor (Koala)"}));
  const QStringList slotItems = items(f.ListBox1);
  ASSERT_EQ(slotItems.size(), 8);
  // Eight slots, 8 KB apart, each shown up to +$1F40 (8000 bytes on from its start).
  EXPECT_EQ(slotItems.first(), "$0000 - $1F40");
  EXPECT_EQ(slotItems[1], "$2000 - $3F40");
  EXPECT_EQ(slotItems.last(), "$E000 - $FF40");
  EXPECT_EQ(items(f.ListBox2), slotItems);
  EXPECT_EQ(items(f.ListBox3), slotItems);
  const QStringList screens = items(f.ListBox4);
  // 64 screens, 1 KB apart, each shown up to +$3E7 (1000 bytes).
  ASSERT_EQ(screens.size(), 64);
  EXPECT_EQ(screens.first(), "$0000-$03E7");
  EXPECT_EQ(screens[1], "$0400-$07E7");
  EXPECT_EQ(screens.last(), "$FC00-$FFE7");
  EXPECT_EQ(f.Label10->text(), "Screen(Colors):");
  EXPECT_EQ(f.Button5->text(), "Make KOALA");
  const QRgb start[] = {clBlack, clWhite, clBlack, clGray, clMedGray, clWhite};
  const ColorBox* boxes[] = {f.ColorBox1, f.ColorBox2, f.ColorBox3, f.ColorBox4, f.ColorBox5, f.ColorBox6};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(boxes[i]->selected(), start[i]) << "ColorBox" << i + 1;
  for (const QProgressBar* b : {f.ProgressBar1, f.ProgressBar2, f.ProgressBar3}) {
    EXPECT_EQ(b->minimum(), 1);
    EXPECT_EQ(b->maximum(), 25);
    EXPECT_EQ(b->value(), 1);
  }
  for (const PictureBox* p : {f.Image1, f.Image2, f.Image3}) EXPECT_TRUE(isDefaultPicture(p, QSize(320, 200)));
}

TEST_F(ViewerWindows, BitmapListsAndColoursRedraw) {
  TForm_bitmaps& f = *Form_bitmaps;
  f.show();
  // $6000 is the start of bitmap slot 3, since 3 × $2000 = $6000.
  poke(0x6000, {0x1B});
  f.ColorBox4->setSelected(qRgb(5, 5, 5));  // no selection yet: nothing drawn
  EXPECT_TRUE(isDefaultPicture(f.Image2, QSize(320, 200)));
  f.ListBox2->setCurrentRow(3);
  const QImage& multi = f.Image2->picture();
  // $1B is %00 01 10 11. The four pairs are drawn two pixels wide at x 0, 2, 4 and 6, in ColorBox3
  // to ColorBox6: black, the new 5,5,5, medium grey, and white.
  EXPECT_EQ(px(multi, 0, 0), clBlack);
  EXPECT_EQ(px(multi, 2, 0), 0xFF050505u);
  EXPECT_EQ(px(multi, 4, 0), clMedGray);
  EXPECT_EQ(px(multi, 6, 0), clWhite);
  EXPECT_EQ(f.ProgressBar2->value(), 25);
  f.ColorBox6->setSelected(qRgb(0, 0, 0x99));
  // x 7 is the second pixel of the %11 pair, so it takes ColorBox6's new colour.
  EXPECT_EQ(px(f.Image2->picture(), 7, 0), 0xFF000099u);

  f.ListBox1->setCurrentRow(3);
  // In single colour each bit is one pixel: bit 4 of $1B, at x 3, is set and takes ColorBox2's
  // white; bit 5, at x 2, is clear and takes black.
  EXPECT_EQ(px(f.Image1->picture(), 3, 0), clWhite);  // $1B = %00011011
  EXPECT_EQ(px(f.Image1->picture(), 2, 0), clBlack);
  f.ColorBox2->setSelected(qRgb(0x40, 0x40, 0x40));
  EXPECT_EQ(px(f.Image1->picture(), 3, 0), 0xFF404040u);
}

TEST_F(ViewerWindows, KoalaNeedsBothSelections) {
  TForm_bitmaps& f = *Form_bitmaps;
  f.show();
  f.PageControl1->setCurrentIndex(2);
  // $2000 is bitmap slot 1, and $55 = %01010101 gives four %01 pairs.
  poke(0x2000, {0x55});  // all %01
  // Screen slot 2 starts at 2 × $400 = $0800. A Koala %01 pair takes the high nibble of the cell's
  // screen byte, so $70 gives palette entry 7.
  poke(0x0800, {0x70});  // screen slot 2: %01 takes palette 7
  // A screen alone draws nothing; the slot afterwards draws the view.
  clickItem(f.ListBox4, 2);
  EXPECT_TRUE(isDefaultPicture(f.Image3, QSize(320, 200)));
  f.Button5->click();
  // With only a screen chosen, the button shows this message and opens no dialog.
  EXPECT_EQ(ui->messages, QStringList({"Please select a Bitmap and Screen, then try again."}));
  EXPECT_TRUE(ui->fileFilters.isEmpty());
  clickItem(f.ListBox3, 1);
  // Row 1 of ListBox3 is slot 1 at $2000, so pixel 0,0 is a %01 pair in palette colour 7.
  EXPECT_EQ(px(f.Image3->picture(), 0, 0), pal(7));  // the main window filled the palette
  EXPECT_EQ(f.ProgressBar3->value(), 25);
  // Both selected: the dialog comes, cancelled it writes nothing.
  f.Button5->click();
  EXPECT_EQ(ui->messages.size(), 1);
  // No answer is queued, so the dialog returns no file, nothing is written, and no second message
  // appears.
  EXPECT_EQ(ui->fileFilters, QStringList({"Prg Files|*.PRG"}));
}

TEST_F(ViewerWindows, ScreensLayout) {
  TForm_Screens& f = *Form_Screens;
  EXPECT_EQ(f.windowTitle(), "Charsets and Screens");
  EXPECT_EQ(f.pos(), QPoint(0, 210));
  EXPECT_EQ(tabs(f.PageControl1),
            QStringList({"Screen and Charset / Single Color", "Screen and Charset / Multi Color"}));
  for (const QComboBox* c : {f.ComboBox1, f.ComboBox2}) {
    ASSERT_EQ(c->count(), 4);
    EXPECT_EQ(c->itemText(0), "$0000 - $3FFF");
    EXPECT_EQ(c->itemText(3), "$C000 - $FFFF");
    // -1: no bank is chosen at first.
    EXPECT_EQ(c->currentIndex(), -1);
  }
  // ListBox1 starts with three empty rows, and the other lists start empty.
  EXPECT_EQ(items(f.ListBox1), QStringList({"", "", ""}));
  EXPECT_EQ(f.ListBox2->count(), 0);
  EXPECT_EQ(f.ListBox3->count(), 0);
  EXPECT_EQ(f.ListBox4->count(), 0);
  const QRgb start[] = {clBlack, clWhite, clBlack, clGreen, clLime, clWhite};
  const ColorBox* boxes[] = {f.ColorBox1, f.ColorBox2, f.ColorBox3, f.ColorBox4, f.ColorBox5, f.ColorBox6};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(boxes[i]->selected(), start[i]) << "ColorBox" << i + 1;
  EXPECT_EQ(f.ProgressBar1->maximum(), 25);
  EXPECT_EQ(f.ProgressBar2->maximum(), 25);
  EXPECT_TRUE(isDefaultPicture(f.Image1, QSize(320, 200)));
  EXPECT_TRUE(isDefaultPicture(f.Image2, QSize(320, 200)));
}

TEST_F(ViewerWindows, ScreenDrawsOnlyWithBankScreenAndCharset) {
  TForm_Screens& f = *Form_Screens;
  f.show();
  // Row 0 is one of the empty starting rows; with no bank chosen the click must draw nothing.
  clickItem(f.ListBox1, 0);  // one of the empty start items: no bank yet
  EXPECT_TRUE(isDefaultPicture(f.Image1, QSize(320, 200)));

  // Index 2 is bank $8000-$BFFF. It holds 16 screens of 1 KB and 8 charsets of 2 KB.
  f.ComboBox1->setCurrentIndex(2);
  const QStringList screens = items(f.ListBox1);
  ASSERT_EQ(screens.size(), 16);
  EXPECT_EQ(screens.first(), "$8000-$83E7");
  EXPECT_EQ(screens.last(), "$BC00-$BFE7");
  EXPECT_EQ(items(f.ListBox2).first(), "$8000-$87FF");
  EXPECT_EQ(items(f.ListBox2).last(), "$B800-$BFFF");
  EXPECT_EQ(f.ListBox3->count(), 0);  // the other tab has its own bank

  // Screen slot 1 of this bank is at $8000 + $400, and its first byte is the code for cell 0.
  poke(0x8400, {0x01});                      // screen slot 1, cell 0: code 1
  poke(0x8800 + 8, {0xF0});                  // charset slot 1, code 1, line 0
  clickItem(f.ListBox1, 1);                  // a screen alone draws nothing
  EXPECT_TRUE(isDefaultPicture(f.Image1, QSize(320, 200)));
  clickItem(f.ListBox2, 1);
  // Set bits take ColorBox2's white and clear bits take ColorBox1's black, so x 0 is white and x 4
  // is black.
  EXPECT_EQ(px(f.Image1->picture(), 0, 0), clWhite);
  EXPECT_EQ(px(f.Image1->picture(), 4, 0), clBlack);
  EXPECT_EQ(f.ProgressBar1->value(), 25);

  // A click on the selected charset redraws the image as it is now.
  memAt(0x8800 + 8) = 0x0F;
  // Clicking the row that is already selected still redraws, so the swapped bits ($0F) show at
  // once.
  clickItem(f.ListBox2, 1);
  EXPECT_EQ(px(f.Image1->picture(), 0, 0), clBlack);
  EXPECT_EQ(px(f.Image1->picture(), 4, 0), clWhite);
  f.ColorBox1->setSelected(qRgb(0x20, 0x20, 0x20));
  EXPECT_EQ(px(f.Image1->picture(), 0, 0), 0xFF202020u);

  // A bank change refills the lists without a selection and keeps the picture.
  const QImage before = f.Image1->picture();
  // Going back to bank 0 refills both lists and leaves neither selected, yet keeps the last
  // picture.
  f.ComboBox1->setCurrentIndex(0);
  EXPECT_TRUE(f.ListBox1->selectedItems().isEmpty());
  EXPECT_TRUE(f.ListBox2->selectedItems().isEmpty());
  EXPECT_EQ(items(f.ListBox2).first(), "$0000-$07FF");
  EXPECT_EQ(f.Image1->picture(), before);
  f.ColorBox2->setSelected(qRgb(1, 1, 1));  // no screen or charset now: nothing drawn
  EXPECT_EQ(f.Image1->picture(), before);
  // The screen list still has no selection, so a charset alone draws nothing.
  f.ListBox2->setCurrentRow(0);  // a charset alone draws nothing
  EXPECT_EQ(f.Image1->picture(), before);
}

TEST_F(ViewerWindows, MulticolourScreenTab) {
  TForm_Screens& f = *Form_Screens;
  f.show();
  f.PageControl1->setCurrentIndex(1);
  // Index 3 is bank $C000-$FFFF.
  f.ComboBox2->setCurrentIndex(3);
  // Screen slot 3 of this bank is at $C000 + 3 × $400, so its cell 0 holds code 2.
  poke(0xC000 + 0x400 * 3, {0x02});       // screen slot 3, cell 0: code 2
  poke(0xC000 + 0x800 * 2 + 16, {0x1B});  // charset slot 2, code 2, line 0
  f.ListBox4->setCurrentRow(2);
  EXPECT_TRUE(isDefaultPicture(f.Image2, QSize(320, 200)));
  f.ListBox3->setCurrentRow(3);
  // Each pair takes ColorBox3 to ColorBox6 in turn, using their starting colours, and is two
  // pixels wide.
  const QRgb want[4] = {clBlack, clGreen, clLime, clWhite};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(px(f.Image2->picture(), 2 * k, 0), want[k]) << k;
    EXPECT_EQ(px(f.Image2->picture(), 2 * k + 1, 0), want[k]) << k;
  }
  f.ColorBox5->setSelected(qRgb(0xAB, 0xCD, 0xEF));
  // x 4 is the %10 pair, so ColorBox5 sets its colour.
  EXPECT_EQ(px(f.Image2->picture(), 4, 0), 0xFFABCDEFu);
  EXPECT_EQ(f.ProgressBar2->value(), 25);
  // Drawing on the multicolour tab leaves the single-colour tab's picture alone.
  EXPECT_TRUE(isDefaultPicture(f.Image1, QSize(320, 200)));
}

TEST_F(ViewerWindows, ClearedSelectionDrawsNothing) {
  // A list can lose its selection (ctrl-click on the selected item); no view is drawn for "no
  // item", so nothing outside the memory image is read and the picture stays.
  Form_sprites->ListBox1->setCurrentRow(4);
  const QImage sprites = Form_sprites->Image1->picture();
  // A byte inside the selected area ($4000-$4FFF), so any redraw after this would change the
  // picture.
  memAt(0x4000) = 0xFF;
  Form_sprites->ListBox1->clearSelection();
  Form_sprites->ColorBox2->setSelected(qRgb(3, 3, 3));
  EXPECT_EQ(Form_sprites->Image1->picture(), sprites);

  Form_bitmaps->ListBox3->setCurrentRow(1);
  Form_bitmaps->ListBox4->setCurrentRow(1);
  const QImage koala = Form_bitmaps->Image3->picture();
  // $2000 is the start of the selected bitmap slot, so a redraw would show the new byte.
  memAt(0x2000) = 0xFF;
  Form_bitmaps->ListBox4->clearSelection();
  EXPECT_EQ(Form_bitmaps->Image3->picture(), koala);
  // With the screen selection cleared, the button treats the screen as not chosen and shows the
  // message.
  Form_bitmaps->Button5->click();
  EXPECT_EQ(ui->messages, QStringList({"Please select a Bitmap and Screen, then try again."}));
  EXPECT_TRUE(ui->errors.isEmpty());
}
