// The small shared helpers: pixel boxes and lines, work bitmaps, the line splitter, the hex
// digit, the fixed-pitch font, the list selection and the picture control's click.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QListWidget>
#include <QTest>

#include "platform/fonts.h"
#include "platform/hexconv.h"
#include "platform/clickablepicture.h"
#include "platform/listhelpers.h"
#include "platform/pixelbox.h"
#include "platform/splitlines.h"

using namespace korv;

namespace {

// The colour rows() marks with '#'; opaque(0x123456) must equal it, so it is that colour with a
// full alpha byte.
constexpr QRgb kInk = 0xFF123456u;
// Black, the colour newWorkBitmap and loadDefaultPicture fill with, and the canvas paper() starts
// from.
constexpr QRgb kPaper = 0xFF000000u;

// The image as rows of '#' (ink) and '.' (anything else).
QStringList rows(const QImage& image) {
  // Any pixel that is not exactly kInk shows as '.', so paper and half-transparent leftovers read
  // alike.
  QStringList out;
  for (int y = 0; y < image.height(); ++y) {
    QString row;
    for (int x = 0; x < image.width(); ++x) row += image.pixel(x, y) == kInk ? '#' : '.';
    out << row;
  }
  return out;
}

QImage paper() {
  QImage image(5, 3, QImage::Format_RGB32);
  image.fill(kPaper);
  return image;
}

}  // namespace

TEST(PixelBox, BoxesAndLinesAreCutToTheImageAndStopShortOfTheirEnd) {
  QImage box = paper();
  // Ends are exclusive and cut to the image: x from -2 to 3 covers columns 0 to 2, y from 1 to 9
  // covers rows 1 and 2.
  fillBox(box, -2, 1, 3, 9, kInk);
  EXPECT_EQ(rows(box), QStringList({".....", "###..", "###.."}));

  QImage lines = paper();
  // Columns 1 to 3 of row 0, since the end 4 is left out.
  horizontalLine(lines, 1, 4, 0, kInk);
  verticalLine(lines, 4, 1, 3, kInk);
  horizontalLine(lines, 0, 5, 7, kInk);  // below the image: nothing
  EXPECT_EQ(rows(lines), QStringList({".###.", "....#", "....#"}));

  QImage outlined = paper();
  // The border takes the ink and the inside the second colour, here the paper itself.
  outlinedBox(outlined, 0, 0, 5, 3, kInk, kPaper);
  EXPECT_EQ(rows(outlined), QStringList({"#####", "#...#", "#####"}));

  QImage empty = paper();
  fillBox(empty, 3, 1, 3, 2, kInk);  // no width
  EXPECT_EQ(rows(empty), rows(paper()));
}

TEST(PixelBox, WorkBitmapsStartBlackAndAreCutToThePicture) {
  EXPECT_EQ(opaque(0x123456), kInk);
  // The top byte is replaced, so 0xAB123456 becomes 0xFF123456.
  EXPECT_EQ(opaque(0xAB123456u), kInk);  // whatever stands above the colour

  const QImage work = newWorkBitmap(5, 3);
  EXPECT_EQ(work.format(), QImage::Format_RGB32);
  EXPECT_EQ(rows(work), rows(paper()));
  EXPECT_EQ(work.pixel(4, 2), kPaper);

  // A picture that cannot be loaded still yields a black bitmap of the asked size.
  const QImage missing = loadDefaultPicture(":/no/such/picture", 4, 2);
  EXPECT_EQ(missing.format(), QImage::Format_RGB32);
  EXPECT_EQ(rows(missing), QStringList({"....", "...."}));
  EXPECT_EQ(missing.pixel(3, 1), kPaper);

  // A picture of another format is made 32-bit; the larger work bitmap is cut to it.
  QImage picture(4, 2, QImage::Format_ARGB32);
  picture.fill(0x80FFFFFFu);
  QImage ink(6, 1, QImage::Format_RGB32);
  ink.fill(kInk);
  // The ink has a single row, so only row 0 turns to ink; row 1 keeps what the conversion left,
  // which is not ink.
  copyToPicture(picture, ink);
  EXPECT_EQ(picture.format(), QImage::Format_RGB32);
  EXPECT_EQ(picture.size(), QSize(4, 2));
  EXPECT_EQ(rows(picture), QStringList({"####", "...."}));
}

TEST(SplitLines, EveryLineEndEndsALine) {
  struct Case {
    const char* text;
    QStringList lines;
    bool crlf;
  };
  const Case cases[] = {
      {"", {}, false},
      {"a", {"a"}, false},
      {"a\n", {"a"}, false},
      {"a\r\nb", {"a", "b"}, true},
      {"a\rb\n\nc", {"a", "b", "", "c"}, false},
      {"\n\r\n", {"", ""}, true},
      {"a\n\rb", {"a", "", "b"}, false},
  };
  for (const Case& c : cases) {
    // crlf starts opposite to the expected value, so each case proves splitLines sets it rather
    // than leaving it.
    bool crlf = !c.crlf;
    EXPECT_EQ(splitLines(QString::fromLatin1(c.text), crlf), c.lines) << c.text;
    EXPECT_EQ(crlf, c.crlf) << c.text;
  }
}

TEST(HexDigit, ValuesAndUpperCaseOnly) {
  const struct {
    char c;
    int any;
    int upper;
  } cases[] = {{'0', 0, 0}, {'9', 9, 9}, {'A', 10, 10}, {'F', 15, 15}, {'a', 10, -1},
               {'f', 15, -1}, {'G', -1, -1}, {'g', -1, -1}, {' ', -1, -1}, {'$', -1, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(hexDigitValue(QChar(c.c)), c.any) << c.c;
    // With true as the second argument, lower-case letters are refused.
    EXPECT_EQ(hexDigitValue(QChar(c.c), true), c.upper) << c.c;
  }
  EXPECT_EQ(hexDigitValue(QChar(0xFF21)), -1);  // a full-width "A" is no digit
}

TEST(FixedPitchFont, FamilySizeAndFallback) {
  const QFont f = fixedPitchFont(13);
  EXPECT_EQ(f.family(), "Liberation Mono");
  EXPECT_EQ(f.pixelSize(), 13);
  EXPECT_EQ(f.styleHint(), QFont::Monospace);
  // Without a size the font keeps the family's default point size.
  EXPECT_EQ(fixedPitchFont().pointSizeF(), QFont("Liberation Mono").pointSizeF());
  EXPECT_EQ(fixedPitchFont(9, "DejaVu Sans Mono").family(), "DejaVu Sans Mono");
}

TEST(ListHelpers, SelectedIndexCountsTheSelectionNotTheCurrentRow) {
  QListWidget list;
  list.setSelectionMode(QAbstractItemView::SingleSelection);
  EXPECT_EQ(selectedIndex(&list), -1);  // no items
  list.addItems({"a", "b", "c"});
  EXPECT_EQ(selectedIndex(&list), -1);
  list.setCurrentRow(2);
  EXPECT_EQ(selectedIndex(&list), 2);
  list.clearSelection();
  // The current row survives clearSelection, yet selectedIndex reports -1 because it reads the
  // selection.
  ASSERT_EQ(list.currentRow(), 2);
  EXPECT_EQ(selectedIndex(&list), -1);
  list.item(0)->setSelected(true);
  EXPECT_EQ(selectedIndex(&list), 0);
}

TEST(ClickablePicture, LeftButtonReleasedOverThePictureIsAClick) {
  ClickablePicture box;
  box.resize(100, 50);
  box.setPicture(QImage(10, 5, QImage::Format_ARGB32));
  // A picture with alpha is kept as 32-bit without alpha.
  EXPECT_EQ(box.picture().format(), QImage::Format_RGB32);
  box.show();
  QList<QPoint> clicks;
  QObject::connect(&box, &ClickablePicture::clicked, [&](QPoint at) { clicks << at; });
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(30, 20));
  // Only the left button counts, so this click adds nothing.
  QTest::mouseClick(&box, Qt::RightButton, {}, QPoint(31, 21));
  QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(5, 5));
  // A release outside the control is not a click, though the press was inside.
  QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(150, 5));  // let go beside it
  EXPECT_EQ(clicks, QList<QPoint>({QPoint(30, 20)}));
}
