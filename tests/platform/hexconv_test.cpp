#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/hexconv.h"

using namespace korv;

TEST(HexConv, ParsesDigits) {
  EXPECT_EQ(hexToInt("0801"), 0x0801);
  EXPECT_EQ(hexToInt("ffff"), 0xFFFF);
  EXPECT_EQ(hexToInt("FFFFFFFF"), -1);
}

TEST(HexConv, InvalidTextNamesItself) {
  try {
    hexToInt("08G0");
    FAIL();
  } catch (const ConvertError& e) {
    EXPECT_STREQ(e.what(), "\"$08G0\" is an invalid integer");
  }
  EXPECT_THROW(hexToInt(""), ConvertError);
  EXPECT_THROW(hexToInt("1 2"), ConvertError);
}

TEST(HexConv, IntToHexPadsNeverCuts) {
  EXPECT_EQ(intToHex(0x801, 4), "0801");
  EXPECT_EQ(intToHex(0x10000, 4), "10000");
  EXPECT_EQ(intToHex(0xab, 2), "AB");
}
