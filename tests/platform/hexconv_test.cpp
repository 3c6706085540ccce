/*
 * Checks the hex and decimal text conversions. hexToInt reads bare hex digits as a 32-bit value.
 * intToHex pads to a minimum width. strToInt takes decimal with an optional sign, or hex after a $
 * prefix. Any text that is refused throws ConvertError.
 */
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/hexconv.h"

using namespace korv;

TEST(HexConv, ParsesDigits) {
  EXPECT_EQ(hexToInt("0801"), 0x0801);
  EXPECT_EQ(hexToInt("ffff"), 0xFFFF);
  // Eight F digits come back as the signed 32-bit pattern, so all ones reads as -1 rather than
  // 4294967295.
  EXPECT_EQ(hexToInt("FFFFFFFF"), -1);
}

TEST(HexConv, InvalidTextNamesItself) {
  try {
    hexToInt("08G0");
    FAIL();
  } catch (const ConvertError& e) {
    // The message puts a $ before the text, although the call was given bare digits.
    EXPECT_STREQ(e.what(), "\"$08G0\" is an invalid integer");
  }
  EXPECT_THROW(hexToInt(""), ConvertError);
  EXPECT_THROW(hexToInt("1 2"), ConvertError);
}

TEST(HexConv, IntToHexPadsNeverCuts) {
  EXPECT_EQ(intToHex(0x801, 4), "0801");
  // The width is a minimum only: 0x10000 needs five digits and keeps all five. Digits come out
  // upper case.
  EXPECT_EQ(intToHex(0x10000, 4), "10000");
  EXPECT_EQ(intToHex(0xab, 2), "AB");
}

TEST(HexConv, StrToIntTakesTheWhole32BitRange) {
  struct Case {
    const char* text;
    int64_t value;  // kRefused when the text is refused
  };
  // INT64_MIN lies outside the int32 range, so it cannot match any value that strToInt accepts.
  constexpr int64_t kRefused = INT64_MIN;
  const Case cases[] = {
      {"-2147483648", INT32_MIN}, {"-2147483649", kRefused}, {"2147483647", INT32_MAX},
      {"2147483648", kRefused},   {"+2147483647", INT32_MAX}, {"-0", 0},
      {"  12", 12},               {"$0801", 0x0801},          {"$FFFFFFFF", -1},
      {"$100000000", kRefused},   {"-", kRefused},            {"12a", kRefused},
  };
  for (const Case& c : cases) {
    if (c.value == kRefused) {
      EXPECT_THROW(strToInt(c.text), ConvertError) << c.text;
    } else {
      int32_t v = 0;
      EXPECT_NO_THROW(v = strToInt(c.text)) << c.text;
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}
