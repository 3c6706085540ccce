// The listing tools' address checks and the two Quicksearch searches on small images.
#include "disassembler/listingtools.h"
#include "tests/disassembler/engine_fixture.h"

using namespace korv;
using namespace korv::test;

namespace {

class ToolsSearch : public ::testing::Test {
 protected:
  void SetUp() override { RESET_SHARED_STATE(); }
};

// A program at $0300 with every kind of instruction text the searches must tell apart.
void loadSearchProgram() {
  load(0x0300, {
                   0x8D, 0x20, 0xD0,  // $0300 STA $D020
                   0xBD, 0x20, 0xD0,  // $0303 LDA $D020,X
                   0xA5, 0x20,        // $0306 LDA $20
                   0x6C, 0x14, 0x03,  // $0308 JMP ($0314)
                   0x8D, 0x14, 0x03,  // $030B STA $0314
                   0xD0, 0x04,        // $030E BNE $0314 (two bytes)
                   0xBD, 0x14, 0x03,  // $0310 LDA $0314,X
                   0x20, 0x10, 0x08,  // $0313 JSR $0810
                   0xAD, 0x1F, 0x08,  // $0316 LDA $081F
                   0x8D, 0x20, 0x08,  // $0319 STA $0820
                   0xAD, 0x0F, 0x08,  // $031C LDA $080F
                   0x6C, 0x15, 0x08,  // $031F JMP ($0815)
                   0xBD, 0x15, 0x08,  // $0322 LDA $0815,X
                   0x60,              // $0325 RTS
               });
  decode();
}

}  // namespace

TEST_F(ToolsSearch, AddressSelections) {
  const struct {
    const char* text;
    int32_t value;
  } cases[] = {
      {"$D020", 0xD020}, {"$0000", 0}, {"$FFFF", 0xFFFF}, {"$09AF", 0x09AF}, {"$d020", -1}, {"$1000 ", -1},
      {"1000", -1},      {" $100", -1}, {"$10000", -1},   {"$G000", -1},     {"$", -1},     {"", -1},
      {"$D02", -1},      {"#D020", -1}, {"$D0 0", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(addressSelectionValue(QString(c.text)), c.value);
  }
}

TEST_F(ToolsSearch, LeadingAddressOfListingLines) {
  const struct {
    const char* line;
    int32_t value;
  } cases[] = {
      {"$0810  A9 00     LDA #$00", 0x0810},
      {"$0810", 0x0810},
      {"$E000  00 00 00 00 00 00 00 00  .byte", 0xE000},
      {"L_JSR_($0810)_($0313) OK", -1},
      {"//------------------------------", -1},
      {"", -1},
      {"$081", -1},
      {"$081f  A9 00", -1},
      {" $0810", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(leadingAddress(QString(c.line)), c.value);
  }
}

TEST_F(ToolsSearch, RamAddressListsThreeByteInstructionsHoldingTheText) {
  loadSearchProgram();
  EXPECT_EQ(quicksearchAddress(u"$D020"), QStringList({"$0300_STA $D020 ", "$0303_LDA $D020,X "}));
  // The branch's text holds $0314 too, but it has two bytes.
  EXPECT_EQ(quicksearchAddress(u"$0314"),
            QStringList({"$0308_JMP ($0314) ", "$030B_STA $0314 ", "$0310_LDA $0314,X "}));
  EXPECT_EQ(quicksearchAddress(u"$C000"), QStringList());
  for (const char* refused : {"$d020", "D020", "$D020 ", "$D02", "STA $D020"}) {
    SCOPED_TRACE(refused);
    EXPECT_FALSE(quicksearchAddress(QString(refused)).has_value());
  }
}

TEST_F(ToolsSearch, RamRangeListsAbsoluteOperandsBeforeTheLastLine) {
  loadSearchProgram();
  // Lines $0810 to $0820: the range $0810 to $081F; JMP ($0815) never matches.
  EXPECT_EQ(quicksearchRange(u"$0810  A9 00     LDA #$00", u"$0820"),
            QStringList({"$0313_JSR $0810", "$0316_LDA $081F ", "$0322_LDA $0815,X "}));
  const struct {
    const char* first;
    const char* last;
  } refused[] = {
      {"$0810  A9 00", "$0811  60"},           // one apart: B is not below E
      {"$0810", "$0810"},                      // one line
      {"L_JSR_($0810)_($0313) OK", "$0820"},   // a label line first
      {"//------------------------------", "$0820"},
      {"$0810  A9 00", ""},                    // ends at the start of a line
      {"$0810  A9 00", "$08"},                 // ends before the fifth character
      {"$0820  A9 00", "$0810  60"},           // upside down
      {"$081f  A9 00", "$0820"},               // lower case
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(std::string(c.first) + " / " + c.last);
    EXPECT_FALSE(quicksearchRange(QString(c.first), QString(c.last)).has_value());
  }
  const std::optional<AddressRange> r = selectedLinesRange(u"$0810  A9", u"$0812  60");
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->start, 0x0810);
  EXPECT_EQ(r->end, 0x0811);
}

TEST_F(ToolsSearch, SearchesBeforeAnyRunFindNothing) {
  IDN = 0;
  EXPECT_EQ(quicksearchAddress(u"$D020"), QStringList());
  EXPECT_EQ(quicksearchRange(AddressRange{0, 0xFFFF}), QStringList());
}

TEST_F(ToolsSearch, RamRangeOverTheWholeImage) {
  loadSearchProgram();
  EXPECT_EQ(quicksearchRange(AddressRange{0, 0xFFFF}).size(), 9);
}
