// The shared texts of the engine behave like any other text.
#include <gtest/gtest.h>

#include "disassembler/enginetext.h"

using namespace korv::diss;

TEST(EngineTexts, TextBlockTextsAreIndependent) {
  QString a, b, c;
  {
    TextBlock block(12);
    a = block.add({u"L_", u"JMP"});
    b = block.add({u"ab"});
    c = block.add({u"too long for the rest"});  // does not fit: a text of its own
  }
  EXPECT_EQ(a, "L_JMP");
  EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(a.utf16())), "L_JMP");
  EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(b.utf16())), "ab");
  EXPECT_EQ(c, "too long for the rest");
  a.append("!");
  b[0] = 'X';
  EXPECT_EQ(a, "L_JMP!");
  EXPECT_EQ(b, "Xb");
  a = QString();
  EXPECT_EQ(b, "Xb");
}

TEST(EngineTexts, SharedAddressTexts) {
  EXPECT_EQ(addressText(0x0810), "$0810");
  EXPECT_EQ(sharedAddress(addressText(0xFFFF)), 0xFFFF);
  const QString copy = addressText(0x1234);
  EXPECT_EQ(sharedAddress(copy), 0x1234);
  EXPECT_EQ(sharedAddress(QString("$1234")), -1);
  EXPECT_EQ(entryAddress(QString("$12ab"), false), 0x12AB);
  EXPECT_EQ(entryAddress(QString("$12ab"), true), -1);
  EXPECT_EQ(dataText(0xA9), ".byte $A9");
  EXPECT_EQ(monitorText(0xA9), "A9      ");
  EXPECT_EQ(monitorText(0xA9, 0x07), "A9 07   ");
  EXPECT_EQ(operandText("LDA #$FF", 0xA9, 0x07), "LDA #$07");
}
