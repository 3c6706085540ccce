// The constant texts of the engine behave like any other text, and every entry carries its
// address as a number beside its address text.
#include <gtest/gtest.h>

#include "disassembler/enginetext.h"
#include "tests/disassembler/engine_fixture.h"

using namespace korv::diss;

TEST(EngineTexts, ConstantTexts) {
  EXPECT_EQ(addressText(0x0810), "$0810");
  EXPECT_EQ(addressText(0xFFFF), "$FFFF");
  EXPECT_EQ(addressText(0x10000), "$0000");  // out of range wraps instead of reading past the table
  EXPECT_EQ(dataText(0xA9), ".byte $A9");
  EXPECT_EQ(monitorText(0xA9), "A9      ");
  EXPECT_EQ(monitorText(0x1FF), "FF      ");
  // A changed copy is a text of its own; the table keeps its characters.
  QString copy = addressText(0x1234);
  copy[1] = 'X';
  copy.append("!");
  EXPECT_EQ(copy, "$X234!");
  EXPECT_EQ(addressText(0x1234), "$1234");
  // Two-byte texts: made once, then the same characters every time.
  EXPECT_EQ(monitorText(0xA9, 0x07), "A9 07   ");
  EXPECT_EQ(operandText("LDA #$FF", 0xA9, 0x07), "LDA #$07");
  EXPECT_EQ(operandText("LDA #$FF", 0xA9, 0x07).constData(), operandText("LDA #$FF", 0xA9, 0x07).constData());
  EXPECT_TRUE(operandText("LDX #$FF", 0xA9, 0x07).isNull());  // another template for the opcode: not kept
  EXPECT_EQ(operandText("LDA #$FF", 0xA9, 0x07), "LDA #$07");
  EXPECT_EQ(branchText("BNE $FFFF ", 0xD0, 0x1234), "BNE $1234 ");
  EXPECT_TRUE(branchText("LDA #$FF", 0xA9, 0x1234).isNull());  // no branch
  EXPECT_EQ(addressValue(u"$12ab", false), 0x12AB);
  EXPECT_EQ(addressValue(u"$12ab", true), -1);
}

TEST(EngineTexts, EveryEntryKnowsItsAddress) {
  using namespace korv::test;
  RESET_SHARED_STATE();
  load(0x0800, {0x20, 0x00, 0x08, 0xA9, 0x00, 0xD0, 0xFE, 0x02, 0x60});
  decode({"$0805 - $0805   Little Comment"});
  ASSERT_GT(IDN, 2);
  for (long i = 1; i < IDN; ++i) {
    const TDISSENTRY& e = INTERNALDISS[i];
    ASSERT_EQ(e.MEMORYADDRESS, "$" + korv::intToHex(e.address, 4)) << i;
    if (i > 1) {
      ASSERT_EQ(e.address, INTERNALDISS[i - 1].address + INTERNALDISS[i - 1].BYTEAMOUNT) << i;
    }
  }
  EXPECT_EQ(entry(0x0805).IDTYPE, 2);
  EXPECT_EQ(entry(0x0805).ASS, ".byte $D0");
  EXPECT_EQ(entry(0x0806).ASS, "INC $6002,X ");
  EXPECT_EQ(entry(0x0803).MONITOR, "A9 00   ");
  EXPECT_EQ(entry(0x0800).MONITOR, "20 00 08");
  PASS1_PREVIEW(0x0801, -1, -1);
  for (long i = 1; i < IDNPRE; ++i)
    EXPECT_EQ(INTERNALDISS_PRE[i].MEMORYADDRESS, "$" + korv::intToHex(INTERNALDISS_PRE[i].address, 4)) << i;
  RESET_SHARED_STATE();
}
