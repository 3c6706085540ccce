// The address range the exclude list, the ripper, the script, the sine sound and the
// Quicksearch share: its size and bounds, its text, and the two ways it is read.
#include <gtest/gtest.h>

#include "platform/addressrange.h"
#include "platform/errors.h"

using namespace korv;

TEST(AddressRange, SizeBoundsAndContents) {
  struct Case {
    AddressRange range;
    int64_t count;
    bool inImage;
  };
  const Case cases[] = {
      {{0x1000, 0x1000}, 1, true},
      {{0x0000, 0xFFFF}, 0x10000, true},
      {{0x1001, 0x1000}, 0, true},       // end below start: empty, wherever it lies
      {{0x10000, 0x0005}, 0, true},
      {{0xFFFF, 0x10000}, 2, false},     // one past the image
      {{-1, 2}, 4, false},
      {{INT32_MIN, INT32_MAX}, 0x100000000LL, false},  // counted without overflow
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range.text().toStdString());
    EXPECT_EQ(c.range.count(), c.count);
    EXPECT_EQ(c.range.isEmpty(), c.count == 0);
    EXPECT_EQ(c.range.liesInImage(), c.inImage);
  }
  const AddressRange r{0x0810, 0x0811};
  EXPECT_FALSE(r.contains(0x080F));
  EXPECT_TRUE(r.contains(0x0810));
  EXPECT_TRUE(r.contains(0x0811));
  EXPECT_FALSE(r.contains(0x0812));
  EXPECT_FALSE((AddressRange{5, 4}).contains(4));
}

TEST(AddressRange, Text) {
  EXPECT_EQ((AddressRange{0x0801, 0xcfff}).text(), "$0801-$CFFF");
  EXPECT_EQ((AddressRange{0x0, 0xFF}).text(u" - "), "$0000 - $00FF");
  EXPECT_EQ((AddressRange{0xFFFF, 0x10000}).text(), "$FFFF-$10000");  // never cut
}

TEST(AddressRange, FromFields) {
  struct Case {
    const char* start;
    const char* end;
    std::optional<AddressRange> range;
  };
  const Case cases[] = {
      {"0801", "CFFF", AddressRange{0x0801, 0xCFFF}},
      {"2000", "1000", AddressRange{0x2000, 0x1000}},  // order is the caller's to judge
      {"ffff", "0000", std::nullopt},  // lower-case letters lie above "F"
      {"", "1000", std::nullopt},
      {"100", "1000", std::nullopt},
      {"10000", "1000", std::nullopt},
      {"1000", "10 0", std::nullopt},
      {"1000", "10G0", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " / " + c.end);
    EXPECT_EQ(AddressRange::fromFields(c.start, c.end), c.range);
  }
  // A start field that passes the field check but is no number is read before the end
  // field is looked at.
  EXPECT_THROW(AddressRange::fromFields("10#0", ""), ConvertError);
}

TEST(AddressRange, FromColumns) {
  EXPECT_EQ(AddressRange::fromColumns("$1000 - $10FF   x", 1, 9), (AddressRange{0x1000, 0x10FF}));
  EXPECT_EQ(AddressRange::fromColumns("$e000 - $ffff", 1, 9), (AddressRange{0xE000, 0xFFFF}));
  EXPECT_EQ(AddressRange::fromColumns("x2000yyy1000", 1, 8), (AddressRange{0x2000, 0x1000}));
  struct Refused {
    const char* line;
    const char* message;
  };
  const Refused refused[] = {
      {"", "\"$\" is an invalid integer"},
      {"$1000 - $10F", "\"$10F\" is an invalid integer"},
      {"$1000 - $XYZW", "\"$XYZW\" is an invalid integer"},
      {"$C0 - $C0FF", "\"$C0 -\" is an invalid integer"},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.line);
    try {
      AddressRange::fromColumns(r.line, 1, 9);
      ADD_FAILURE() << "no error";
    } catch (const ConvertError& e) {
      EXPECT_STREQ(e.what(), r.message);
    }
  }
}
