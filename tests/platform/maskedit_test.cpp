/*
 * Checks the masked edit, the address-field test and the bounds-checked FixedArray. A mask such as
 * "$aaaa;0;_" shows its literal $ and _ blanks in displayText(). text() holds only the entered
 * characters, without literals or trailing blanks. FixedArray takes indexes from its lower to its
 * upper bound inclusive. Access, fill, span and copy outside these bounds throw IndexError.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "platform/fixedarray.h"
#include "platform/hexconv.h"
#include "platform/maskedit.h"

using namespace korv;

TEST(MaskEdit, TextDropsLiteralsAndTrailingBlanks) {
  MaskEdit m("$aaaa;0;_");
  EXPECT_EQ(m.text(), "");
  EXPECT_EQ(m.displayText(), "$____");
  m.setText("0801");
  EXPECT_EQ(m.text(), "0801");
  EXPECT_EQ(m.displayText(), "$0801");
  m.setText("08");
  EXPECT_EQ(m.text(), "08");
  m.setText("0 01");
  // A blank inside the text is kept as a space; only trailing blanks are dropped.
  EXPECT_EQ(m.text(), "0 01");
}

TEST(MaskEdit, TypingIsUpperCaseLettersAndDigitsOnly) {
  MaskEdit m("$aaaa;0;_");
  m.setText("");
  m.setFocus();
  m.setCursorPosition(1);
  // The minus is refused and typed letters turn upper case, so "c0-g" fills the first three places
  // with C0G.
  QTest::keyClicks(&m, "c0-g");
  EXPECT_EQ(m.text(), "C0G");
  EXPECT_FALSE(isValidAddressField(m.text()));
}

TEST(MaskEdit, SequenceMask) {
  MaskEdit m("aa,aa,aa,aa,aa,aa,aa,aa,aa,aa;0;_");
  EXPECT_EQ(m.text(), "");
  m.setText("A9008D");
  EXPECT_EQ(m.text(), "A9008D");
  EXPECT_EQ(m.displayText(), "A9,00,8D,__,__,__,__,__,__,__");
}

TEST(AddressField, Validity) {
  struct Case {
    const char* text;
    bool valid;
  };
  const Case cases[] = {{"0801", true}, {"FFFF", true}, {"", false},     {"080", false},
                        {"08 1", false}, {"08G1", false}, {"0801F", false}, {"abcd", false}};
  for (const Case& c : cases) EXPECT_EQ(isValidAddressField(c.text), c.valid) << c.text;
}

TEST(FixedArray, BoundsAreChecked) {
  FixedArray<uint8_t, 1, 16> a;
  a[1] = 1;
  a[16] = 16;
  EXPECT_EQ(a[16], 16);
  EXPECT_THROW(a[0], IndexError);
  EXPECT_THROW(a[17], IndexError);
  EXPECT_THROW(a.fill(10, 17, 0), IndexError);
  EXPECT_THROW(a.span(15, 3), IndexError);
  EXPECT_EQ(a.span(1, 16)[15], 16);
}

// Both the target and the source runs are checked before anything is written: a run past index 8,
// or past the source's 3, leaves every byte at 0. A zero-length copy writes nothing.
TEST(FixedArray, RangeCopyChecksBothRunsBeforeWriting) {
  FixedArray<uint8_t, 1, 8> small;
  FixedArray<uint8_t, 0, 3> source;
  for (long k = 0; k <= 3; ++k) source[k] = static_cast<uint8_t>(10 + k);
  small.copyFrom(5, source, 0, 4);
  EXPECT_EQ(small[5], 10);
  EXPECT_EQ(small[8], 13);
  small.fillAll(0);
  EXPECT_THROW(small.copyFrom(6, source, 0, 4), IndexError);
  EXPECT_THROW(small.copyFrom(1, source, 1, 4), IndexError);
  for (long k = 1; k <= 8; ++k) EXPECT_EQ(small[k], 0) << k;
  small.copyFrom(1, source, 3, 0);
  EXPECT_EQ(small[1], 0);
}

TEST(FixedArray, RangeCopyWithinOneTableMovesTheRun) {
  struct Case {
    long to, from;
    const char* after;
  };
  // Overlapping runs copy as if through a buffer. For (3, 1), "ABCD" lands on positions 3 to 6 and
  // gives "ABABCDGH", not a repeated "AB".
  const Case cases[] = {{3, 1, "ABABCDGH"}, {1, 3, "CDEFEFGH"}, {2, 2, "ABCDEFGH"}};
  for (const Case& c : cases) {
    FixedArray<char, 1, 8> a;
    for (long k = 1; k <= 8; ++k) a[k] = static_cast<char>('A' + k - 1);
    a.copyFrom(c.to, a, c.from, 4);
    EXPECT_EQ(std::string(a.span(1, 8), 8), c.after) << c.to << " " << c.from;
  }
}
