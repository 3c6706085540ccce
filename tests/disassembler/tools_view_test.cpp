// The position that follows the listing's view, the preview text, the jump table and the
// bookmark checks, over plain lines.
#include <gtest/gtest.h>

#include "disassembler/listingtools.h"

using namespace korv;

namespace {

// A listing whose top holds label and separator lines between address lines.
const QStringList kListing = {
    "$0000  00 00 00 00 00 00 00 00  .byte",  // 0
    "L_JSR_($0810)_($0900) OK",               // 1
    "//------------------------------",       // 2
    "$0810  A9 00     LDA #$00",              // 3
    "",                                       // 4
    "L_BRS_($0812)_($0815) OK",               // 5
    "$0812  D0 FE     BNE $0812 ",            // 6
    "$0814  60        RTS ",                  // 7
    "//------------------------------",       // 8
    "$0815  EA        NOP ",                  // 9
};

}  // namespace

TEST(ToolsView, PositionFollowsTheFifthLineShown) {
  const LineSource lines = linesOf(kListing);
  const struct {
    int top;  // counted from 1
    const char* position;
  } cases[] = {
      {1, "$0810"},   // index 4 is empty, 3 holds an address
      {2, "$0810"},   // index 5 is a label, 4 empty
      {3, "$0812"},   // index 6
      {4, "$0814"},   // index 7
      {5, "$0814"},   // index 8 is a separator
      {6, "$0815"},   // index 9
      {20, "$0815"},  // past the end: from the last line up
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.top);
    const std::optional<QString> p = viewPosition(c.top, lines);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(*p, c.position);
  }
}

TEST(ToolsView, PositionStopsAtTheSecondLine) {
  // Only the first line holds an address below the fifth line shown: nothing is found.
  const QStringList top = {"$0000  00 00 00 00 00 00 00 00  .byte", "L_JSR_($0810)_($0900) OK",
                           "//------------------------------", "", "L_BRS_($0812)_($0815) OK",
                           "$0812  D0 FE     BNE $0812 "};
  EXPECT_FALSE(viewPosition(1, linesOf(top)).has_value());
  ASSERT_TRUE(viewPosition(2, linesOf(top)).has_value());
  EXPECT_EQ(*viewPosition(2, linesOf(top)), "$0812");
  // Lines that only look like addresses do not count.
  const QStringList lookalikes = {"$0000", "$08", "$081f  A9 00", " $0810", "$0810"};
  EXPECT_FALSE(viewPosition(0, linesOf(lookalikes)).has_value());
  EXPECT_EQ(*viewPosition(1, linesOf(lookalikes)), "$0810");
  EXPECT_FALSE(viewPosition(1, linesOf(QStringList())).has_value());
  EXPECT_FALSE(viewPosition(1, linesOf(QStringList({"???"}))).has_value());
}

TEST(ToolsView, PreviewAroundTheFoundLine) {
  const LineSource lines = linesOf(kListing);
  const struct {
    int32_t h;
    int emptyBefore;
  } cases[] = {{0, 4}, {3, 1}, {4, 0}, {9, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.h);
    const QStringList p = previewText(c.h, lines);
    ASSERT_EQ(p.size(), 101);
    EXPECT_EQ(p[0], "Preview:");
    // The found line is the fifth after "Preview:".
    EXPECT_EQ(p[5], kListing[c.h]);
    for (int i = 1; i <= c.emptyBefore; ++i) EXPECT_EQ(p[i], "");
    EXPECT_EQ(p[1 + c.emptyBefore], kListing[c.h - 4 + c.emptyBefore]);
    // Past the listing's last line only empty lines follow.
    const qsizetype afterLast = 1 + (kListing.size() - (c.h - 4));
    for (qsizetype i = afterLast; i < p.size(); ++i) ASSERT_EQ(p[i], "");
  }
}

TEST(ToolsView, JumpToRamTable) {
  const auto& table = ramJumps();
  const char* digits = "0123456789ABCDEF";
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    const QString block = QString("$") + QChar(digits[i]) + "000";
    EXPECT_EQ(table[static_cast<std::size_t>(i)].caption, "RAM " + block);
    EXPECT_EQ(table[static_cast<std::size_t>(i)].address, i == 0 ? QString("$0008") : block);
  }
}

TEST(ToolsView, BookmarkCaptions) {
  const struct {
    const char* selection;
    bool accepted;
  } cases[] = {
      {"$1000", true},   {"$D020", true},  {"$FFFF", true}, {"$d020", false}, {"$1000 ", false},
      {"1000", false},   {"", false},      {"$10000", false}, {"$1000  A9 00     LDA #$00", false},
      {"<empty>", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selection);
    const std::optional<QString> caption = bookmarkCaption(QString(c.selection));
    EXPECT_EQ(caption.has_value(), c.accepted);
    if (caption) {
      EXPECT_EQ(*caption, c.selection);
    }
  }
  EXPECT_FALSE(bookmarkTarget("<empty>").has_value());
  EXPECT_EQ(bookmarkTarget("$1000"), std::optional<QString>("$1000"));
  // Captions changed by other means name no address.
  for (const char* other : {"<Empty>", "", "$", "$1", "$ZZZZ", "$FFFFFF", "1000", "$d020"})
    EXPECT_FALSE(bookmarkTarget(other).has_value()) << other;
}
