// The jump arrows' picture: the three passes, their glyphs, the pen width and the row heights.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/base.h"
#include "disassembler/navigation.h"

using namespace korv;

namespace {

constexpr QRgb kLine = 0x102030;
constexpr QRgb kGround = 0xF0E0D0;

// Sets the references' source and label lines (listing lines counted from 1).
void setReferences(const std::vector<std::pair<int32_t, int32_t>>& refs) {
  long r = 1;
  for (const auto& [from, to] : refs) {
    INTERNALREF[r] = TDISREF{};
    INTERNALREF[r].SLISTFROM = from;
    INTERNALREF[r].SLISTTO = to;
    ++r;
  }
  IDNREF = static_cast<int32_t>(r);
}

// Lines 101 to 131 in view at font size 9 (rows of 16 pixels), y(n) = (n - 101) * 16 + 8.
ArrowView view(int penWidth = 1) {
  ArrowView v;
  v.minLine = 101;
  v.linesShown = 30;
  v.charHigh = charHighFor(9);
  v.paneHeight = 500;
  v.penWidth = penWidth;
  v.lineColor = kLine;
  v.groundColor = kGround;
  return v;
}
int y(int n) { return (n - 101) * 16 + 8; }

QRgb at(const QImage& img, int x, int yy) { return img.pixel(x, yy) & 0xFFFFFF; }
bool line(const QImage& img, int x, int yy) { return at(img, x, yy) == kLine; }

// The run of line-coloured pixels of a row inside [from, to).
std::vector<int> lineColumns(const QImage& img, int row, int from = 0, int to = 120) {
  std::vector<int> out;
  for (int x = from; x < to; ++x)
    if (line(img, x, row)) out.push_back(x);
  return out;
}

class Arrows : public ::testing::Test {
 protected:
  void TearDown() override { IDNREF = 0; }
};

TEST_F(Arrows, NoReferencesGiveAnEmptyGround) {
  IDNREF = 0;
  const QImage pic = arrowPicture(view());
  ASSERT_EQ(pic.size(), QSize(120, 1000));
  for (int yy = 0; yy < 1000; yy += 7)
    for (int x = 0; x < 120; ++x) ASSERT_EQ(at(pic, x, yy), kGround);
}

TEST(ArrowRows, CharHighByFontSize) {
  const std::vector<std::pair<int, int>> sizes = {{6, 11},  {7, 12},  {8, 15},  {9, 16}, {10, 17}, {11, 18},
                                                  {12, 19}, {13, 20}, {14, 22}, {5, 5},  {15, 15}, {30, 30}};
  for (const auto& [size, high] : sizes) EXPECT_EQ(charHighFor(size), high) << size;
}

TEST_F(Arrows, TargetBelowTheView) {
  setReferences({{110, 200}});
  const QImage pic = arrowPicture(view());
  const int from = y(110);  // 152
  // Dashed at x 15 from the source row down to row 999 (the label's row lies past 1000).
  EXPECT_TRUE(line(pic, 15, from));
  EXPECT_FALSE(line(pic, 15, from - 1));
  EXPECT_TRUE(line(pic, 15, from + 5));
  EXPECT_FALSE(line(pic, 15, from + 6));
  EXPECT_TRUE(line(pic, 15, from + 10));
  int on = 0, off = 0;
  for (int yy = from; yy < 1000; ++yy) (line(pic, 15, yy) ? on : off) += 1;
  EXPECT_GT(on, 400);
  EXPECT_GT(off, 250);
  EXPECT_FALSE(line(pic, 14, from + 1));
  EXPECT_FALSE(line(pic, 16, from + 1));
  // The horizontal part runs to the gutter's right edge, dashed too.
  EXPECT_TRUE(line(pic, 16, from));
  EXPECT_TRUE(line(pic, 115, from));
  EXPECT_FALSE(line(pic, 14, from));
  EXPECT_LT(lineColumns(pic, from).size(), 105u);
  EXPECT_GT(lineColumns(pic, from).size(), 50u);
  // The down glyph's top row 25 pixels above the pane's bottom, at x 11 to 19.
  EXPECT_EQ(lineColumns(pic, 475, 0, 30), (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18}));
  EXPECT_EQ(lineColumns(pic, 476, 0, 30), (std::vector<int>{12, 13, 14, 15, 16, 17}));
  EXPECT_EQ(lineColumns(pic, 477, 0, 30), (std::vector<int>{13, 14, 15, 16}));
  EXPECT_EQ(lineColumns(pic, 478, 0, 30), (std::vector<int>{14, 15}));
  // No up glyph at the top.
  EXPECT_TRUE(lineColumns(pic, 1, 0, 30).empty());
}

TEST_F(Arrows, TargetAboveTheView) {
  setReferences({{120, 50}});
  const QImage pic = arrowPicture(view());
  const int from = y(120);  // 312
  EXPECT_TRUE(line(pic, 15, from));
  EXPECT_FALSE(line(pic, 15, from + 1));
  EXPECT_TRUE(lineColumns(pic, from + 1).empty());
  // The up glyph sits at the top: row 0 empty, then the triangle widening downwards.
  EXPECT_TRUE(lineColumns(pic, 0, 0, 30).empty());
  EXPECT_EQ(lineColumns(pic, 1, 0, 30), (std::vector<int>{14, 15}));
  EXPECT_EQ(lineColumns(pic, 2, 0, 30), (std::vector<int>{13, 14, 15, 16}));
  EXPECT_EQ(lineColumns(pic, 3, 0, 30), (std::vector<int>{12, 13, 14, 15, 16, 17}));
  // No down glyph.
  EXPECT_EQ(lineColumns(pic, 475, 0, 30), std::vector<int>{});
}

TEST_F(Arrows, SourceOutOfView) {
  setReferences({{300, 105}, {10, 103}});
  const QImage pic = arrowPicture(view());
  const int to = y(105);  // 72
  // Source below: dashed at x 5 from row 1000 up to the label's row, which it does not set;
  // the dashes count from row 1000.
  EXPECT_TRUE(line(pic, 5, 999));
  EXPECT_FALSE(line(pic, 5, 994));
  EXPECT_TRUE(line(pic, 5, 990));
  EXPECT_FALSE(line(pic, 5, to - 1));
  EXPECT_FALSE(line(pic, 4, to));
  EXPECT_TRUE(line(pic, 6, to));
  int on = 0;
  for (int yy = to + 1; yy < 1000; ++yy) on += line(pic, 5, yy);
  EXPECT_GT(on, 400);
  // The right glyph with its tip at (119, to).
  EXPECT_EQ(lineColumns(pic, to, 115), (std::vector<int>{115, 116, 117, 118, 119}));
  EXPECT_EQ(lineColumns(pic, to - 4, 115), (std::vector<int>{115}));
  EXPECT_EQ(lineColumns(pic, to + 4, 115), (std::vector<int>{115}));
  EXPECT_EQ(lineColumns(pic, to + 5, 115), std::vector<int>{});
  // Source above: the line from row 0 down towards the label of line 103.
  const int to2 = y(103);  // 40
  EXPECT_TRUE(line(pic, 5, 0));
  EXPECT_TRUE(line(pic, 5, 5));
  EXPECT_FALSE(line(pic, 5, 6));
  EXPECT_EQ(lineColumns(pic, to2, 115), (std::vector<int>{115, 116, 117, 118, 119}));
}

TEST_F(Arrows, BothEndsInViewTwelveAndMore) {
  std::vector<std::pair<int32_t, int32_t>> refs;
  for (int k = 0; k < 13; ++k) refs.push_back({102 + 2 * k, 103 + 2 * k});
  refs.push_back({1, 2});  // both out of view: no arrow
  setReferences(refs);
  const QImage pic = arrowPicture(view());
  for (int n = 1; n <= 12; ++n) {
    const int x = 120 - 10 * n;
    const int from = y(100 + 2 * n), to = y(101 + 2 * n);
    EXPECT_TRUE(line(pic, x, from)) << n;
    EXPECT_TRUE(line(pic, x, to - 1)) << n;
    EXPECT_FALSE(line(pic, x, to + 1)) << n;
    if (x > 0) {
      EXPECT_FALSE(line(pic, x - 1, from + 1)) << n;
    }
    EXPECT_TRUE(line(pic, 114, from)) << n;  // the horizontal part, solid
  }
  EXPECT_TRUE(line(pic, 0, y(124)));  // the twelfth vertical at x 0
  // The thirteenth: its vertical lies left of the picture, its horizontal parts show.
  const int from13 = y(126), to13 = y(127);
  EXPECT_EQ(lineColumns(pic, from13).size(), 120u);
  EXPECT_EQ(lineColumns(pic, to13, 0, 115).size(), 115u);
  EXPECT_FALSE(line(pic, 0, from13 + 1));
}

TEST_F(Arrows, LaterPassesDrawOverEarlierOnes) {
  // A target-out arrow at x 15 is crossed by a solid arrow of pass 3 along the same row.
  setReferences({{105, 500}, {104, 105}});
  const QImage pic = arrowPicture(view());
  EXPECT_EQ(lineColumns(pic, y(105), 110, 115).size(), 5u);
  EXPECT_TRUE(line(pic, 110, y(104)));
}

TEST_F(Arrows, PenWidthThree) {
  setReferences({{105, 110}});
  const QImage pic = arrowPicture(view(3));
  const int mid = (y(105) + y(110)) / 2;
  EXPECT_EQ(lineColumns(pic, mid, 100, 115), (std::vector<int>{109, 110, 111}));
  const QImage thin = arrowPicture(view(1));
  EXPECT_EQ(lineColumns(thin, mid, 100, 115), (std::vector<int>{110}));
  // The horizontal parts are three rows high.
  for (int dy : {-1, 0, 1}) EXPECT_TRUE(line(pic, 113, y(105) + dy)) << dy;
  EXPECT_FALSE(line(pic, 113, y(105) + 2));
}

TEST_F(Arrows, ViewEdgesCountAsInView) {
  // MAXLINE is MINLINE plus the whole lines shown: 131 is still in view, 132 not.
  setReferences({{101, 131}, {101, 132}});
  const QImage pic = arrowPicture(view());
  EXPECT_TRUE(line(pic, 110, y(120)));  // pass 3: the first arrow
  EXPECT_TRUE(line(pic, 15, y(101)));   // pass 1: the second
  EXPECT_FALSE(line(pic, 100, y(120)));
}

TEST_F(Arrows, FarAwayLinesAreCutToThePicture) {
  setReferences({{105, 2000000000}, {-2000000000, 106}, {106, -2000000000}});
  ArrowView v = view();
  v.charHigh = 22;
  const QImage pic = arrowPicture(v);
  EXPECT_TRUE(line(pic, 15, 999));
  EXPECT_TRUE(line(pic, 5, 1));
}

}  // namespace
