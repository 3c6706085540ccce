// The two colour theme tables and what applying a theme changes.
#include <gtest/gtest.h>

#include "disassembler/diss.h"
#include "disassembler/navigation.h"

using namespace korv;

namespace {

struct DisCase {
  int32_t index;
  const char* name;
  QRgb background, line, text;
};

class DisColors : public ::testing::TestWithParam<DisCase> {};

// Seeds GROUNDCOLOR, LINECOLOR and NAVICOLOR1 with values that no theme uses. A wrong colour in
// any of the three therefore shows that applyDisTheme wrote it, or failed to. Only the first two
// must take the theme's background and line colours; the bar's NAVICOLOR1 must keep its seed.
TEST_P(DisColors, SetsGroundAndLineColourAndGivesThePaneColours) {
  const DisCase& c = GetParam();
  GROUNDCOLOR = 0x123456;
  LINECOLOR = 0x654321;
  NAVICOLOR1 = 0x010101;
  // applyDisTheme returns the row it applied, or null when the index chooses none. The ASSERT
  // stops the test before a null row is dereferenced.
  const DisTheme* t = applyDisTheme(c.index);
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t->name, c.name);
  EXPECT_EQ(GROUNDCOLOR, c.background);
  EXPECT_EQ(LINECOLOR, c.line);
  EXPECT_EQ(t->background, c.background);
  EXPECT_EQ(t->text, c.text);
  EXPECT_EQ(NAVICOLOR1, 0x010101u);  // the bar's colours stay
}

// Six pane themes, at indices 0 to 5. Each uses 0xC0C0C0 as its line colour except White on Blue,
// which uses 0x0085CD.
INSTANTIATE_TEST_SUITE_P(Themes, DisColors,
                         ::testing::Values(DisCase{0, "Black on White", 0xFFFFFF, 0xC0C0C0, 0x000000},
                                           DisCase{1, "White on Black", 0x000000, 0xC0C0C0, 0xFFFFFF},
                                           DisCase{2, "White on Blue", 0x003D5E, 0x0085CD, 0xFFFFFF},
                                           DisCase{3, "White on Olive", 0x4F4F2F, 0xC0C0C0, 0xFFFFFF},
                                           DisCase{4, "White on Pink", 0x502F71, 0xC0C0C0, 0xFFFFFF},
                                           DisCase{5, "White on Cold", 0x405860, 0xC0C0C0, 0xFFFFFF}));

// One row of the bar's theme table. The three colours are expected in NAVICOLOR1, NAVICOLOR2 and
// NAVICOLOR3, in that order.
struct NaviCase {
  int32_t index;
  const char* name;
  QRgb under120, from120, from128;
};

class NaviColors : public ::testing::TestWithParam<NaviCase> {};

// Every bar theme, whatever its index, must set NAVICOLOR4 to 0x494949 and NAVICOLOR5 to black, so
// both are seeded with other values first. The arrow colours are seeded too, to show they stay.
TEST_P(NaviColors, SetsTheBarColours) {
  const NaviCase& c = GetParam();
  GROUNDCOLOR = 0x123456;
  LINECOLOR = 0x654321;
  NAVICOLOR4 = 0x808080;
  NAVICOLOR5 = 0x111111;
  // Unlike applyDisTheme, this reports success as a bool and is looked up again through naviTheme
  // for the name.
  ASSERT_TRUE(applyNaviTheme(c.index));
  EXPECT_STREQ(naviTheme(c.index)->name, c.name);
  EXPECT_EQ(NAVICOLOR1, c.under120);
  EXPECT_EQ(NAVICOLOR2, c.from120);
  EXPECT_EQ(NAVICOLOR3, c.from128);
  EXPECT_EQ(NAVICOLOR4, 0x494949u);
  EXPECT_EQ(NAVICOLOR5, 0x000000u);
  // currentNaviPalette must reflect the globals just set: under120 equals NAVICOLOR1 and excluded
  // equals NAVICOLOR4.
  const NaviPalette p = currentNaviPalette();
  EXPECT_EQ(p.under120, c.under120);
  EXPECT_EQ(p.excluded, 0x494949u);
  EXPECT_EQ(GROUNDCOLOR, 0x123456u);  // the arrows' colours stay
  EXPECT_EQ(LINECOLOR, 0x654321u);
}

INSTANTIATE_TEST_SUITE_P(Themes, NaviColors,
                         ::testing::Values(NaviCase{0, "Blue", 0x005A8B, 0x0085CD, 0x009AEE},
                                           NaviCase{1, "Cold", 0x6B7D8B, 0x9EB7CD, 0xB7D5EE},
                                           NaviCase{2, "Latte", 0x8B8368, 0xCDC09A, 0xEEDFB2},
                                           NaviCase{3, "Olive", 0x4F4F2F, 0x8B8B52, 0xCDCD79},
                                           NaviCase{4, "Pink", 0x623A8B, 0x9060CD, 0xA76AEE},
                                           NaviCase{5, "Chocolate", 0x8B704A, 0xCDA66C, 0xEEC07E},
                                           NaviCase{6, "Lemon", 0x748B45, 0xAACD66, 0xC6EE76}));

// Indices that choose no row: negatives, the first past the end (6 for the pane table, 7 for the
// bar's), a far one, and INT32_MIN. INT32_MIN is written as -2147483647 - 1 because the literal
// 2147483648 does not fit an int32_t.
TEST(Themes, AnIndexThatChoosesNoItemChangesNothing) {
  for (int32_t index : {-1, 6, 7, 100, -2147483647 - 1}) {
    GROUNDCOLOR = 0x123456;
    LINECOLOR = 0x654321;
    EXPECT_EQ(applyDisTheme(index), nullptr) << index;
    EXPECT_EQ(GROUNDCOLOR, 0x123456u);
    EXPECT_EQ(LINECOLOR, 0x654321u);
  }
  // Index 6 is left out of this list because it is a valid bar theme.
  for (int32_t index : {-1, 7, 100}) {
    NAVICOLOR1 = 0x010203;
    NAVICOLOR4 = 0x808080;
    EXPECT_FALSE(applyNaviTheme(index)) << index;
    EXPECT_EQ(NAVICOLOR1, 0x010203u);
    EXPECT_EQ(NAVICOLOR4, 0x808080u);
  }
}

}  // namespace
