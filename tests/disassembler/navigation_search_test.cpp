// The address search over the listing's lines and where the caret placement leaves the view.
#include <gtest/gtest.h>

#include <QStringList>

#include "disassembler/navigation.h"
#include "platform/errors.h"

using namespace korv;

namespace {

// A listing in the shapes the run writes: a joined data line first, entry lines of two and
// three bytes, a label line, a joined data line of eight bytes, a separator and a short line.
const QStringList kListing = {
    "$0000            .byte $00,$00,$00,$00,$00,$00,$00,$00",  // 0: $0000-$0007
    "//------------------------------",                         // 1
    "$0008  A9 00     LDA #$00",                                // 2: $0008-$0009
    "$000A  8D 20 D0  STA $D020",                               // 3: $000A-$000C
    "L_JSR_($000D)_($0030) OK",                                 // 4
    "$000D            .byte $01,$02,$03,$04,$05,$06,$07,$08",  // 5: $000D-$0014
    "$0015  60        RTS",                                     // 6
    "$00",                                                      // 7: shorter than a key
    "$FFFF            .byte $00",                               // 8
};

struct SearchCase {
  const char* text;
  int32_t line;
};

class Search : public ::testing::TestWithParam<SearchCase> {};

TEST_P(Search, FindsTheLineThatHoldsTheAddress) {
  const SearchCase& c = GetParam();
  EXPECT_EQ(locateLine(c.text, linesOf(kListing)), c.line) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Listing, Search,
    ::testing::Values(SearchCase{"$0008", 2},    // its own line
                      SearchCase{"$0009", 2},    // an instruction's second byte
                      SearchCase{"$000B", 3},    // second byte of three
                      SearchCase{"$000C", 3},    // third byte
                      SearchCase{"$0010", 5},    // inside a joined data line
                      SearchCase{"$0014", 5},    // its eighth byte, eight addresses down
                      SearchCase{"$000a", 3},    // lower case finds the same line
                      SearchCase{"$000c", 3},    // lower case in the second pass
                      SearchCase{"$0016", 6},    // past the last instruction: the one below
                      SearchCase{"$001E", -1},   // nine addresses past: nothing
                      SearchCase{"$0003", -1},   // only the first line holds it
                      SearchCase{"$0000", -1},   // the first line itself is never examined
                      SearchCase{"$0007", -1},   // below $0008, down to $0000 only
                      SearchCase{"$FFFF", 8},    // the top of memory
                      SearchCase{"l_jsr", 4},    // any five characters, case ignored
                      SearchCase{"$00", -1},     // too short for a key: the second pass reads 0
                      SearchCase{"$00009", 2},   // too long for a key: the second pass reads 9
                      SearchCase{"$10000", 8},   // $FFFF is the first address below it
                      SearchCase{"$10008", -1},  // above $FFFF the texts have five digits
                      SearchCase{"$FFFFFFFF", -1}));

TEST(Search, AddressesBelowZeroMatchNoLine) {
  // The texts below $0002 are formed from -1 to -6 and carry eight digits: they must not match
  // the line of $FFFF, nor wrap round to it.
  const QStringList lines = {"???", "$0000  EA        NOP", "$FFFF            .byte $00"};
  EXPECT_EQ(locateLine("$0001", linesOf(lines)), 1);
  EXPECT_EQ(locateLine("$0008", linesOf(lines)), 1);
  EXPECT_EQ(locateLine("$0009", linesOf(lines)), -1);
  const QStringList high = {"???", "$FFFF            .byte $00"};
  EXPECT_EQ(locateLine("$0002", linesOf(high)), -1);
}

TEST(Search, BeforeAnyRunTheListingHoldsOnlyThePlaceholder) {
  const QStringList placeholder = {"???"};
  EXPECT_EQ(locateLine("$1000", linesOf(placeholder)), -1);
  EXPECT_EQ(locateLine("$0000", linesOf(QStringList())), -1);
}

TEST(Search, TextThatIsNoNumberFailsInTheSecondPassOnly) {
  // Found in the first pass, the text is never read as a number.
  EXPECT_EQ(locateLine("L_JSR", linesOf(kListing)), 4);
  for (const char* text : {"", "$", "$12G4", "XYZ", "$123456789"}) {
    try {
      locateLine(text, linesOf(kListing));
      ADD_FAILURE() << "no error for " << text;
    } catch (const ConvertError& e) {
      const QString digits = QString(text).startsWith('$') ? QString(text) : "$" + QString(text);
      EXPECT_EQ(QString(e.what()), "\"" + digits + "\" is an invalid integer");
    }
  }
}

TEST(Search, SecondPassPrefersTheHighestAddressBelow) {
  // From the bottom up, the first line within eight addresses wins.
  const QStringList lines = {"x", "$1000  EA        NOP", "$1001  EA        NOP", "$1002  EA        NOP",
                             "$2000  EA        NOP"};
  EXPECT_EQ(locateLine("$1005", linesOf(lines)), 3);
  EXPECT_EQ(locateLine("$1001", linesOf(lines)), 2);
}

TEST(Search, SelectionsThatJumpToSelectionTakes) {
  for (const char* ok : {"$0000", "$FFFF", "$09AF", "$A0B1"}) EXPECT_TRUE(isAddressSelection(QString(ok))) << ok;
  for (const char* no : {"", "$", "$123", "$12345", "01234", "x1234", "$10a0", "$FFFf", "$12G4", "$12 4", " $123",
                         "$-123", "L_JSR"})
    EXPECT_FALSE(isAddressSelection(QString(no))) << no;
}

struct PlacementCase {
  int32_t line, shown, count, top;
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, TopLineAfterTheCaretMoves) {
  const PlacementCase& c = GetParam();
  EXPECT_EQ(adjustedTopLine(c.line, c.shown, c.count), c.top);
}

INSTANTIATE_TEST_SUITE_P(
    View, Placement,
    ::testing::Values(
        // Far down: the line stands h - 1 rows above the bottom row (rows 490-509, line 500).
        PlacementCase{500, 20, 1000, 490}, PlacementCase{500, 21, 1000, 489},
        // Within the first window of the text nothing scrolls.
        PlacementCase{5, 20, 1000, 0}, PlacementCase{10, 20, 1000, 0}, PlacementCase{11, 20, 1000, 1},
        PlacementCase{0, 20, 1000, 0},
        // Near the end the caret is clamped to the last line, which comes to the bottom row.
        PlacementCase{995, 20, 1000, 980}, PlacementCase{999, 20, 1000, 980},
        // A short text and panes of one line or none.
        PlacementCase{3, 20, 5, 0}, PlacementCase{7, 1, 100, 7}, PlacementCase{7, 0, 100, 7},
        PlacementCase{0, 0, 1, 0}, PlacementCase{0, 20, 0, 0}));

TEST(Placement, ShowingTheCaretScrollsOnlyAsFarAsNeeded) {
  EXPECT_EQ(topToShow(10, 15, 20), 10);
  EXPECT_EQ(topToShow(10, 5, 20), 5);
  EXPECT_EQ(topToShow(10, 30, 20), 11);
  EXPECT_EQ(topToShow(10, 29, 20), 10);
}

}  // namespace
