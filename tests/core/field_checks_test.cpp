// The work routines behind the ripper's and the sine window's fields: each returns the
// refusal text its window shows, or none with the addresses read.
#include <gtest/gtest.h>

#include "core/ripfile.h"
#include "sine/plot.h"

using namespace korv;

TEST(RipFields, RefusalsInTheOrderTheWindowChecks) {
  struct Case {
    const char* start;
    const char* end;
    bool prg;
    const char* save;
    const char* refusal;
  };
  const Case cases[] = {
      {"", "2000", false, "", "Please enter a valid memory address."},
      {"10G0", "2000", false, "", "Please enter a valid memory address."},
      {"1000", "20 0", false, "", "Please enter a valid memory address."},
      {"2000", "2000", false, "", "Check save range."},
      {"2000", "1000", true, "zz", "Check save range."},
      {"1000", "2000", true, "01", "Please enter a valid save address."},
      {"1000", "2000", false, "zz", ""},  // the save address is read in PRG mode only
      {"1000", "2000", true, "0108", ""},
  };
  for (const Case& c : cases) {
    RipRequest r;
    EXPECT_EQ(checkRipFields(c.start, c.end, c.prg, c.save, r), c.refusal) << c.start << " " << c.end;
  }
  RipRequest r;
  ASSERT_EQ(checkRipFields("0801", "CFFF", true, "C000", r), "");
  EXPECT_EQ(r.range, (AddressRange{0x0801, 0xCFFF}));
  EXPECT_TRUE(r.prg);
  EXPECT_EQ(r.saveAddress, 0xC000);
}

TEST(SoundRange, RefusalsAndAddresses) {
  AddressRange range{-1, -1};
  EXPECT_EQ(checkSoundRange("", "1000", range), "Please enter a valid memory address.");
  EXPECT_EQ(checkSoundRange("1000", "10x0", range), "Please enter a valid memory address.");
  EXPECT_EQ(checkSoundRange("1000", "1000", range), "Memoryrange is not logic.");
  EXPECT_EQ(checkSoundRange("2000", "1000", range), "Memoryrange is not logic.");
  EXPECT_EQ(checkSoundRange("1000", "1FFF", range), "");
  EXPECT_EQ(range, (AddressRange{0x1000, 0x1FFF}));
}
