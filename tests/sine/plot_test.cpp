// The sine analysis window: its layout, the plot of a bank and the colour themes.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLayout>
#include <QPainter>
#include <QTest>

#include "core/base.h"
#include "platform/hexconv.h"
#include "sine/view_sine.h"
#include "tests/support/windows.h"

using namespace korv;
using namespace korv::test;

namespace {

// These are the default colours of boxes 1 to 4, compared as RGB without alpha.
constexpr QRgb kWhite = 0xFFFFFFu, kSilver = 0xC0C0C0u, kGray = 0x808080u, kMedGray = 0xA0A0A4u;

// Alpha is masked off so that every comparison uses RGB only.
QRgb px(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; }

class SineWindowTest : public WindowsTest {
 protected:
  TFormview_sine& w() { return *Formview_sine; }
  // The tests read the picture behind Image1 directly instead of grabbing the screen, except where
  // the stretch is checked.
  const QImage& picture() { return Formview_sine->Image1->picture(); }
  // A bank is 0x4000 bytes, so bank 2 covers $8000 to $BFFF.
  void fillBank(int bank, uint8_t v) {
    for (int a = bank * 0x4000; a < bank * 0x4000 + 0x4000; ++a) memAt(a) = v;
  }
  void selectBank(int row) { w().ListBox1->setCurrentRow(row); }
  // The rows of one column that hold the dot colour.
  std::vector<int> dotRows(int x, QRgb dot) {
    std::vector<int> rows;
    for (int y = 32; y < SINE_HEIGHT; ++y)
      if (px(picture(), x, y) == dot) rows.push_back(y);
    return rows;
  }
};

bool allBlack(const QImage& img) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (px(img, x, y) != 0) return false;
  return true;
}

// A label as it must look: the text in the label font on an opaque box.
QImage labelImage(const QString& text, QRgb box, QRgb ink) {
  const QFontMetrics fm(SINE_LABEL_FONT());
  QImage img(fm.horizontalAdvance(text), fm.height(), QImage::Format_RGB32);
  img.fill(QColor(box));
  QPainter p(&img);
  p.setFont(SINE_LABEL_FONT());
  p.setPen(QColor(ink));
  p.drawText(img.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  return img;
}

// Empty when the picture holds `want` with its top left corner at (x, y), else the first
// pixel that differs.
std::string differsAt(const QImage& pic, int x, int y, const QImage& want) {
  // Only the rectangle covered by want is compared; pixels around it are not looked at.
  for (int j = 0; j < want.height(); ++j)
    for (int i = 0; i < want.width(); ++i)
      if (px(pic, x + i, y + j) != px(want, i, j))
        return "pixel " + std::to_string(i) + "," + std::to_string(j) + ": " +
               QString::number(px(pic, x + i, y + j), 16).toStdString() + " instead of " +
               QString::number(px(want, i, j), 16).toStdString();
  return {};
}

}  // namespace

TEST_F(SineWindowTest, LayoutAndStartValues) {
  EXPECT_EQ(w().windowTitle(), "Sine Analysis");
  EXPECT_EQ(w().Label6->text(), "Color Theme:");
  EXPECT_EQ(w().Label3->text(), "Bytes per Seconds:");
  EXPECT_EQ(w().Label4->text(), "Begin:");
  EXPECT_EQ(w().Label5->text(), "End:");
  EXPECT_EQ(w().Label1->text(), "RAM Bank:");
  EXPECT_EQ(w().Label2->text(), "Gridcolors:");
  for (QLabel* l : {w().Label6, w().Label3, w().Label4, w().Label5, w().Label1, w().Label2})
    EXPECT_TRUE(l->font().bold()) << l->text().toStdString();
  EXPECT_EQ(w().Button1->text(), "Play Data as Wave");
  EXPECT_EQ(w().Button2->text(), "Save Data as Wave");

  QStringList themes, rates, banks;
  for (int i = 0; i < w().ComboBox2->count(); ++i) themes << w().ComboBox2->itemText(i);
  for (int i = 0; i < w().ComboBox1->count(); ++i) rates << w().ComboBox1->itemText(i);
  for (int i = 0; i < w().ListBox1->count(); ++i) banks << w().ListBox1->item(i)->text();
  EXPECT_EQ(themes, QStringList({"Gray", "Blue", "Cold", "Latte", "Olive", "Pink", "Chocolate", "Lemon"}));
  // The third rate keeps its trailing space, "1323 ".
  EXPECT_EQ(rates, QStringList({"441", "882", "1323 ", "1764", "2205", "2646", "3087", "3528", "3969", "4410",
                                "4851", "5292", "5733", "6174", "6615", "7056"}));
  EXPECT_EQ(banks, QStringList({"$0000 - $3FFF", "$4000 - $7FFF", "$8000 - $BFFF", "$C000 - $FFFF"}));
  EXPECT_EQ(w().ComboBox2->currentIndex(), 0);
  EXPECT_EQ(w().ComboBox1->currentText(), "4410");
  // -1 means no bank is selected yet, which is also why the picture starts all black.
  EXPECT_EQ(w().bankIndex(), -1);
  EXPECT_EQ(w().MaskEdit1->editMask(), "$aaaa;0;_");
  EXPECT_EQ(w().MaskEdit2->editMask(), "$aaaa;0;_");
  EXPECT_EQ(w().MaskEdit1->text(), "0000");
  EXPECT_EQ(w().MaskEdit2->text(), "FFFF");

  EXPECT_EQ(w().ColorBox1->selected() & 0xFFFFFF, kWhite);
  EXPECT_EQ(w().ColorBox2->selected() & 0xFFFFFF, kSilver);
  EXPECT_EQ(w().ColorBox3->selected() & 0xFFFFFF, kGray);
  EXPECT_EQ(w().ColorBox4->selected() & 0xFFFFFF, kMedGray);
  EXPECT_EQ(w().ColorBox5->selected() & 0xFFFFFF, 0x000000u);

  // The colour boxes stand under "Gridcolors:" in the order 2, 3, 4, 1, 5.
  auto* col = w().Panel1->layout();
  const int label = col->indexOf(w().Label2);
  const QWidget* order[] = {w().ColorBox2, w().ColorBox3, w().ColorBox4, w().ColorBox1, w().ColorBox5};
  // The boxes must directly follow the label in the panel's layout, in the order 2, 3, 4, 1, 5.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(col->indexOf(const_cast<QWidget*>(order[i])), label + 1 + i);

  EXPECT_EQ(w().Image1->width(), SINE_WIDTH);
  EXPECT_EQ(picture().size(), QSize(SINE_WIDTH, SINE_PICTURE_HEIGHT));
  EXPECT_TRUE(allBlack(picture()));
  EXPECT_EQ(w().ScrollBox1->frameShape(), QFrame::NoFrame);
}

TEST_F(SineWindowTest, PictureTakesTheScrollBoxHeight) {
  w().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
  EXPECT_EQ(w().Panel2->height(), 43);
  EXPECT_EQ(w().Panel1->width(), 123);
  EXPECT_EQ(w().Image1->height(), w().ScrollBox1->viewport()->height());
  EXPECT_EQ(w().Image1->height(), SINE_PICTURE_HEIGHT);
  w().resize(w().width(), w().height() + 100);
  QApplication::processEvents();
  EXPECT_EQ(w().Image1->height(), w().ScrollBox1->viewport()->height());
  EXPECT_EQ(w().Image1->width(), SINE_WIDTH);

  // The stretched picture: a bank of $FF lies on row 287 of 289, near the bottom.
  fillBank(0, 0xFF);
  selectBank(0);
  const QImage shown = w().Image1->grab().toImage();
  const int h = shown.height();
  EXPECT_EQ(px(shown, 100, h - 1), 0u);
  // The stretch maps picture row 287 onto row (287 * h) / 289 of the shown height; the + 1 steps
  // into the dot, away from rounding at its edge.
  EXPECT_EQ(px(shown, 100, (287 * h) / 289 + 1), kWhite);
}

TEST_F(SineWindowTest, BankOfZerosAndBankOfFFs) {
  struct Case {
    uint8_t value;
    int row;
  };
  // A byte of value v lands on row 32 + v, so 0x00 lies on row 32 and 0xFF on row 287.
  for (const Case c : {Case{0x00, 32}, Case{0xFF, 287}}) {
    fillBank(2, c.value);
    selectBank(2);
    // One dot in every column from 63 to 8255, all on the one row; nothing else in the dot colour.
    int dots = 0;
    for (int y = 0; y < SINE_HEIGHT; ++y)
      for (int x = 0; x < SINE_WIDTH; ++x)
        if (px(picture(), x, y) == kWhite) {
          ++dots;
          EXPECT_EQ(y, c.row);
        }
    // The 16384 bytes of a bank fill 8193 columns. Byte n goes to column 63 + (n + 1) / 2, so
    // column 63 holds byte 0 alone and every later column holds two bytes.
    EXPECT_EQ(dots, 8255 - 63 + 1) << int(c.value);
    for (int x : {63, 64, 4000, 8255}) EXPECT_EQ(px(picture(), x, c.row), kWhite);
    w().ListBox1->clearSelection();
  }
}

TEST_F(SineWindowTest, BytesShareColumnsTwoByTwo) {
  fillBank(1, 0x80);
  memAt(0x4000) = 10;
  memAt(0x4001) = 20;
  memAt(0x4002) = 30;
  memAt(0x4003) = 40;
  memAt(0x4004) = 40;  // same value: one pixel shows both
  memAt(0x7FFE) = 50;
  memAt(0x7FFF) = 60;
  selectBank(1);
  EXPECT_EQ(dotRows(63, kWhite), std::vector<int>({42}));
  EXPECT_EQ(dotRows(64, kWhite), std::vector<int>({52, 62}));
  EXPECT_EQ(dotRows(65, kWhite), std::vector<int>({72}));
  // Column 8254 holds bytes 0x3FFD (0x80, row 160) and 0x3FFE (50, row 82); byte 0x3FFF is alone
  // in column 8255.
  EXPECT_EQ(dotRows(8254, kWhite), std::vector<int>({82, 32 + 0x80}));
  EXPECT_EQ(dotRows(8255, kWhite), std::vector<int>({92}));
  EXPECT_EQ(dotRows(62, kWhite), std::vector<int>());
}

TEST_F(SineWindowTest, LabelsOfBankThree) {
  fillBank(3, 0x80);
  selectBank(3);
  const QImage& pic = picture();
  for (int i = 1; i <= 64; ++i) {
    // The 64 column labels start 0x100 apart at the bank's base, at x = 80 + 128 * (i - 1). They
    // are drawn in black on the silver box of the default Gray theme.
    const QString text = "$" + intToHex(0xC000 + (i - 1) * 0x100, 4);
    const QImage want = labelImage(text, kSilver, 0);
    EXPECT_EQ(differsAt(pic, 80 + 128 * (i - 1), 8, want), "") << text.toStdString();
  }
  EXPECT_EQ(intToHex(0xC000 + 63 * 0x100, 4), "FF00");
  for (int i = 1; i <= 8; ++i) {
    const QString text = "$" + intToHex((i - 1) * 32, 4);
    const QImage want = labelImage(text, kSilver, 0);
    // The eight row labels give values 0, 32, ... 224 in hex, at x = 14 and y = 32 * i + 8.
    EXPECT_EQ(differsAt(pic, 14, 32 * i + 8, want), "") << text.toStdString();
  }
  // Bank 0 labels its first column $0000 instead.
  selectBank(0);
  const QImage first = labelImage("$0000", kSilver, 0);
  EXPECT_EQ(differsAt(picture(), 80, 8, first), "");
}

TEST_F(SineWindowTest, FrameAndGridCoordinates) {
  fillBank(0, 0x80);  // dots on row 160, clear of every grid line
  w().ComboBox2->setCurrentIndex(1);  // Blue: five different colours
  selectBank(0);
  const QImage& p = picture();
  // In Blue the background, plot area and grid colours all differ from each other and from the two
  // outline greys.
  const QRgb bg = 0x009AEE, plot = 0x005A8B, grid = 0x0085CD;
  EXPECT_EQ(px(p, 0, 100), kMedGray);        // outline of the bitmap, left
  EXPECT_EQ(px(p, 8255, 10), kMedGray);      // right edge in the top margin
  EXPECT_EQ(px(p, 20, 0), kMedGray);         // top
  EXPECT_EQ(px(p, 1, 1), bg);
  EXPECT_EQ(px(p, 40, 150), bg);             // left margin between grid rows
  EXPECT_EQ(px(p, 64, 100), kGray);          // outline of the plot area, left
  EXPECT_EQ(px(p, 8255, 100), kGray);        // and right
  EXPECT_EQ(px(p, 100, 32), kGray);          // and top
  EXPECT_EQ(px(p, 100, 50), plot);
  EXPECT_EQ(px(p, 8254, 286), plot);
  // Grid rows run every 32 pixels from 31 to 287 and reach into the left margin.
  for (int y : {31, 63, 95, 127, 159, 191, 223, 255, 287}) {
    EXPECT_EQ(px(p, 5, y), grid) << y;       // across the left margin too
    EXPECT_EQ(px(p, 100, y), grid) << y;
    EXPECT_EQ(px(p, 8255, y), grid) << y;
  }
  // Grid columns run every 64 pixels from 63 to 8191 and reach into the top margin.
  for (int x = 63; x <= 8191; x += 64) {
    EXPECT_EQ(px(p, x, 2), grid) << x;       // through the top margin
    EXPECT_EQ(px(p, x, 286), grid) << x;
  }
  // Column 8255 would be the next grid column, but it shows the plot outline instead.
  EXPECT_EQ(px(p, 8191 + 64, 100), kGray);   // no line at the right edge
  EXPECT_EQ(px(p, 62, 100), bg);
  EXPECT_EQ(px(p, 65, 100), plot);
  EXPECT_EQ(px(p, 1000, 160), kWhite);
  EXPECT_EQ(p.height(), SINE_PICTURE_HEIGHT);
}

TEST_F(SineWindowTest, LastRowStaysBlack) {
  fillBank(0, 0xFF);
  selectBank(0);
  for (int i = 0; i < 8; ++i) w().ComboBox2->setCurrentIndex(i);
  selectBank(3);
  w().ColorBox3->setSelected(qRgb(0xFF, 0, 0));
  // There are ten redraws: the first bank, seven theme changes, bank 3 and the colour change.
  // Setting index 0, which is already current, does not redraw.
  EXPECT_EQ(w().redrawCount(), 10);
  // The picture has one row more than the plot, and that row stays black through every redraw.
  for (int x = 0; x < SINE_WIDTH; ++x) ASSERT_EQ(px(picture(), x, 288), 0u) << x;
}

TEST_F(SineWindowTest, ThemesSetAllFiveBoxesWithOneRedraw) {
  const struct Theme {
    const char* name;
    QRgb bg, plot, grid;
  } themes[] = {{"Gray", 0xC0C0C0, 0x808080, 0xA0A0A4},      {"Blue", 0x009AEE, 0x005A8B, 0x0085CD},
                {"Cold", 0xB7D5EE, 0x6B7D8B, 0x9EB7CD},      {"Latte", 0xEEDFB2, 0x8B8368, 0xCDC09A},
                {"Olive", 0xCDCD79, 0x4F4F2F, 0x8B8B52},     {"Pink", 0xA76AEE, 0x623A8B, 0x9060CD},
                {"Chocolate", 0xEEC07E, 0x8B704A, 0xCDA66C}, {"Lemon", 0xC6EE76, 0x748B45, 0xAACD66}};
  fillBank(0, 0x80);
  selectBank(0);
  ASSERT_EQ(w().redrawCount(), 1);
  // Box 1 is not part of any theme, so this colour change alone redraws once, and the next theme
  // sets the box back to white.
  w().ColorBox1->setSelected(qRgb(1, 2, 3));  // not part of a theme: the next theme puts it back
  ASSERT_EQ(w().redrawCount(), 2);
  // From the last theme down, so that every step changes the selection.
  for (int i = 7; i >= 0; --i) {
    const Theme& t = themes[i];
    const int before = w().redrawCount();
    w().ComboBox2->setCurrentIndex(i);
    EXPECT_EQ(w().ComboBox2->currentText(), t.name);
    EXPECT_EQ(w().redrawCount(), before + 1) << t.name;
    EXPECT_EQ(w().ColorBox1->selected() & 0xFFFFFF, kWhite) << t.name;
    EXPECT_EQ(w().ColorBox2->selected() & 0xFFFFFF, t.bg) << t.name;
    EXPECT_EQ(w().ColorBox3->selected() & 0xFFFFFF, t.plot) << t.name;
    EXPECT_EQ(w().ColorBox4->selected() & 0xFFFFFF, t.grid) << t.name;
    EXPECT_EQ(w().ColorBox5->selected() & 0xFFFFFF, 0u) << t.name;
    EXPECT_EQ(px(picture(), 1, 1), t.bg) << t.name;
    EXPECT_EQ(px(picture(), 100, 50), t.plot) << t.name;
    EXPECT_EQ(px(picture(), 100, 63), t.grid) << t.name;
    EXPECT_EQ(px(picture(), 100, 160), kWhite) << t.name;
  }
  // A single colour change redraws without touching the theme list.
  w().ComboBox2->setCurrentIndex(3);
  const int before = w().redrawCount();
  w().ColorBox5->setSelected(qRgb(0xFF, 0, 0));
  EXPECT_EQ(w().redrawCount(), before + 1);
  EXPECT_EQ(w().ComboBox2->currentText(), "Latte");
  // Box 5 is the label ink: after the change the label reads red on the Latte background.
  const QImage label = labelImage("$0000", 0xEEDFB2, 0xFF0000);
  EXPECT_EQ(differsAt(picture(), 80, 8, label), "");
}

// Until a bank is selected, neither theme and colour changes nor DRAWGRIDMAIN draws anything, and
// the count stays 0.
TEST_F(SineWindowTest, NothingDrawnWithoutABank) {
  fillBank(0, 0x80);
  w().ComboBox2->setCurrentIndex(2);
  EXPECT_EQ(w().ColorBox2->selected() & 0xFFFFFF, 0xB7D5EEu);
  w().ColorBox4->setSelected(qRgb(0, 0xFF, 0));
  DRAWGRIDMAIN();
  EXPECT_EQ(w().redrawCount(), 0);
  EXPECT_TRUE(allBlack(picture()));
}

TEST_F(SineWindowTest, MemoryChangesShowOnlyAfterTheNextRedraw) {
  fillBank(0, 0x00);
  selectBank(0);
  // The picture keeps the old plot until something else causes a redraw; the theme change then
  // draws from memory as it is now.
  fillBank(0, 0xFF);  // as a new load would
  EXPECT_EQ(px(picture(), 500, 32), kWhite);
  EXPECT_NE(px(picture(), 500, 287), kWhite);
  w().ComboBox2->setCurrentIndex(4);
  EXPECT_NE(px(picture(), 500, 32), kWhite);
  EXPECT_EQ(px(picture(), 500, 287), kWhite);
}

TEST_F(SineWindowTest, ClickingABankDrawsIt) {
  fillBank(3, 0x40);
  w().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
  QListWidget* list = w().ListBox1;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
  EXPECT_EQ(w().bankIndex(), 3);
  EXPECT_EQ(w().redrawCount(), 1);
  // Value 0x40 lies on row 32 + 64 = 96.
  EXPECT_EQ(px(picture(), 300, 32 + 0x40), kWhite);
}

TEST(SinePlot, DrawsWithoutAWindow) {
  RESET_SHARED_STATE();
  for (int a = 0x8000; a < 0xC000; ++a) memAt(a) = static_cast<uint8_t>(a);
  // Here memAt(a) holds the low byte of a, so byte n of bank 2 has the value n mod 256. Column 64
  // therefore shows $01 and $02. The image has no extra black row below the plot.
  const QImage img = DRAW_SINE_PLOT(2, SINE_THEMES()[0]);
  ASSERT_EQ(img.size(), QSize(SINE_WIDTH, SINE_HEIGHT));
  EXPECT_EQ(px(img, 63, 32), kWhite);  // byte 0 of the bank: value $00
  EXPECT_EQ(px(img, 64, 33), kWhite);  // $01
  EXPECT_EQ(px(img, 64, 34), kWhite);  // $02
  EXPECT_EQ(px(img, 8255, 32 + 0xFF), kWhite);
  // Banks outside 0 to 3 throw IndexError.
  EXPECT_THROW(DRAW_SINE_PLOT(4, SINE_THEMES()[0]), IndexError);
  EXPECT_THROW(DRAW_SINE_PLOT(-1, SINE_THEMES()[0]), IndexError);
}
