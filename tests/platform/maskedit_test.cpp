#include <gtest/gtest.h>

#include <QTest>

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
  EXPECT_EQ(m.text(), "0 01");
}

TEST(MaskEdit, TypingIsUpperCaseLettersAndDigitsOnly) {
  MaskEdit m("$aaaa;0;_");
  m.setText("");
  m.setFocus();
  m.setCursorPosition(1);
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
