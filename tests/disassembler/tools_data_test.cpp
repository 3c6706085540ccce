// Disable to Data's exclude-list lines and the two shakers' text on small images.
#include "disassembler/listingtools.h"
#include "tests/disassembler/engine_fixture.h"

using namespace korv;
using namespace korv::test;

namespace {

// Every test starts by calling RESET_SHARED_STATE and then OPCODEFILLER, in that order.
class ToolsData : public ::testing::Test {
 protected:
  void SetUp() override {
    RESET_SHARED_STATE();
    OPCODEFILLER();
  }
};

// Three heading lines and the entry lines of each trial.
struct Trial {
  // The rule, title and rule lines that open one trial of a shaker's output.
  QStringList heading;
  QStringList entries;
};

// Splits shaker output into trials. It takes three lines as a heading, then collects lines until
// the next one that starts with '-', which is the next heading's rule. An entry beginning with '-'
// would therefore end a trial early. For example, 42 lines made of three 14-line blocks give three
// trials of 11 entries each.
std::vector<Trial> trialsOf(const QStringList& text) {
  std::vector<Trial> trials;
  qsizetype p = 0;
  while (p < text.size()) {
    Trial t;
    t.heading = text.mid(p, 3);
    p += 3;
    while (p < text.size() && !text[p].startsWith('-')) t.entries << text[p++];
    trials.push_back(t);
  }
  return trials;
}

}  // namespace

// The line runs from the selection to selection + count - 1, clamped at $FFFF. So 3 bytes from
// $08FE end at $0900, and 3 from $FFFE end at $FFFF, while the wording still names the count asked
// for. jumpTo echoes the selection unchanged.
TEST_F(ToolsData, ByteEntriesAndTheirLines) {
  const struct {
    int count;
    const char* selection;
    const char* line;
  } cases[] = {
      {1, "$C000", "$C000 - $C000   -> 1st Byte"},
      {2, "$1000", "$1000 - $1001   -> 1st and 2nd Byte"},
      {3, "$08FE", "$08FE - $0900   -> 1st to 3rd Byte"},
      {1, "$FFFF", "$FFFF - $FFFF   -> 1st Byte"},
      // The end of memory ends the range.
      {2, "$FFFF", "$FFFF - $FFFF   -> 1st and 2nd Byte"},
      {3, "$FFFE", "$FFFE - $FFFF   -> 1st to 3rd Byte"},
      {3, "$FFFF", "$FFFF - $FFFF   -> 1st to 3rd Byte"},
      {3, "$FFFD", "$FFFD - $FFFF   -> 1st to 3rd Byte"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<DisableEntry> d = disableBytes(c.count, QString(c.selection));
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->line, c.line);
    EXPECT_EQ(d->jumpTo, c.selection);
  }
  // Each of these is refused for every count: a lower-case address, a whole listing line, a
  // missing '$', a trailing space, and the empty string.
  for (const char* refused : {"$d020", "$C000  A9 00     LDA #$00", "C000", "$C000 ", ""}) {
    SCOPED_TRACE(refused);
    for (int count = 1; count <= 3; ++count) EXPECT_FALSE(disableBytes(count, QString(refused)).has_value());
  }
}

// Decodes lines that end at the top of memory. Bytes inside the ranges ($FFFE, $FFFF, $FFF1) must
// show IDTYPE 2, and their neighbours outside ($FFFD, $FFF2) must show 3. The second range, 2
// bytes from $FFF0, ends at $FFF1.
TEST_F(ToolsData, LinesAtTheEndOfMemoryDecode) {
  loadFill(0xFFF0, 0xFFFF, 0xEA);
  const QStringList lines = {disableBytes(3, u"$FFFE")->line, disableBytes(2, u"$FFF0")->line};
  ASSERT_NO_THROW(decode(lines));
  EXPECT_EQ(entry(0xFFFD).IDTYPE, 3);
  EXPECT_EQ(entry(0xFFFE).IDTYPE, 2);
  EXPECT_EQ(entry(0xFFFF).IDTYPE, 2);
  EXPECT_EQ(entry(0xFFF1).IDTYPE, 2);
  EXPECT_EQ(entry(0xFFF2).IDTYPE, 3);
}

// The range starts at the first line's address and ends one byte before the second address: $1000
// to $1010 gives $100F. Each refused pair gives a second text that is not a bare four-digit
// address, a first line without a leading address, or two bare, equal addresses.
TEST_F(ToolsData, RangeEntryFromTheSelectedLines) {
  const std::optional<DisableEntry> d = disableRange(u"$1000  A9 00     LDA #$00", u"$1010");
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(d->line, "$1000 - $100F   -> Range Selection");
  EXPECT_EQ(d->jumpTo, "$1000");
  const struct {
    const char* first;
    const char* last;
  } refused[] = {
      {"$1000  A9 00", "$1001  60"},
      {"L_JSR_($1000)_($0810) OK", "$1010  60"},
      {"//------------------------------", "$1010  60"},
      {"$1000  A9 00", "$101"},
      {"$1000  A9 00", ""},
      {"$1000", "$1000"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(std::string(c.first) + " / " + c.last);
    EXPECT_FALSE(disableRange(QString(c.first), QString(c.last)).has_value());
  }
}

// Each trial is three heading lines plus eleven entries, which makes 42 lines. Each rule is as
// long as its title: 29 dashes, or 31 for the longer third title. Trial one decodes from $1000;
// trials two and three show $1000 and $1001 as bytes before STA.
TEST_F(ToolsData, CodeShakerTrials) {
  load(0x1000, {0xA9, 0x00, 0x8D, 0x20, 0xD0});
  const std::optional<QStringList> text = shakerText(false, u"$1000");
  ASSERT_TRUE(text.has_value());
  const std::vector<Trial> trials = trialsOf(*text);
  ASSERT_EQ(trials.size(), 3u);
  const QString rule29(29, '-'), rule31(31, '-');
  EXPECT_EQ(trials[0].heading, QStringList({rule29, "Shaking: Part one of three...", rule29}));
  EXPECT_EQ(trials[1].heading, QStringList({rule29, "Shaking: Part two of three...", rule29}));
  EXPECT_EQ(trials[2].heading, QStringList({rule31, "Shaking: Part three of three...", rule31}));
  for (const Trial& t : trials) EXPECT_EQ(t.entries.size(), 11);
  EXPECT_EQ(trials[0].entries.mid(0, 3),
            QStringList({"$1000  A9 00     LDA #$00", "$1002  8D 20 D0  STA $D020 ", "$1005  00        .byte $00"}));
  EXPECT_EQ(trials[1].entries.mid(0, 3),
            QStringList({"$1000  A9        .byte $A9", "$1001  00        .byte $00", "$1002  8D 20 D0  STA $D020 "}));
  EXPECT_EQ(trials[2].entries.mid(0, 3),
            QStringList({"$1000  A9        .byte $A9", "$1001  00        .byte $00", "$1002  8D 20 D0  STA $D020 "}));
  EXPECT_EQ(text->size(), 3 * (3 + 11));
}

// Index 3 is the first entry of trial one, index 1 its title, and index 15 (14 + 1) the second
// trial's title. $A7 stays a byte for the code shaker but decodes as LAX in the illegal one.
TEST_F(ToolsData, UndocumentedOpcodeInBothShakers) {
  load(0x2000, {0xA7, 0x12, 0x60});
  const QString code = shakerText(false, u"$2000")->at(3);
  const QString illegal = shakerText(true, u"$2000")->at(3);
  EXPECT_EQ(code, "$2000  A7        .byte $A7");
  EXPECT_EQ(illegal, "$2000  A7 12     LAX $12  ILLEGAL");
  EXPECT_EQ(shakerText(true, u"$2000")->at(1), "Illegal: Part one of three...");
  EXPECT_EQ(shakerText(true, u"$2000")->at(15), "Illegal: Part two of three...");
}

// Trials stop at $FFFF: three NOPs plus a JSR whose operand fills $FFFE-$FFFF give four entries.
// Six NOPs give six, and a start at $FFFF gives one.
TEST_F(ToolsData, ShakerNearTheEndOfMemory) {
  loadFill(0xFFFA, 0xFFFC, 0xEA);
  load(0xFFFD, {0x20, 0xD2, 0xFF});  // JSR at $FFFD reaches $FFFF
  for (bool illegal : {false, true}) {
    const std::vector<Trial> trials = trialsOf(*shakerText(illegal, u"$FFFA"));
    ASSERT_EQ(trials.size(), 3u);
    EXPECT_EQ(trials[0].entries.size(), 4);
    EXPECT_EQ(trials[1].entries.size(), 4);
    EXPECT_EQ(trials[2].entries.size(), 4);
    EXPECT_EQ(trials[0].entries.last(), "$FFFD  20 D2 FF  JSR $FFD2");
  }
  // Six one-byte entries at most: $FFFA to $FFFF.
  loadFill(0xFFFA, 0xFFFF, 0xEA);
  const std::vector<Trial> nops = trialsOf(*shakerText(false, u"$FFFA"));
  for (const Trial& t : nops) {
    EXPECT_EQ(t.entries.size(), 6);
    EXPECT_TRUE(t.entries.last().startsWith("$FFFF"));
  }
  EXPECT_EQ(trialsOf(*shakerText(false, u"$FFFF"))[0].entries, QStringList({"$FFFF  EA        NOP "}));
}

// Neither shaker may change IDN or the decoded text at $1000. Both refuse the same malformed
// addresses as disableBytes.
TEST_F(ToolsData, ShakersLeaveTheRunAlone) {
  load(0x1000, {0xA9, 0x00, 0x8D, 0x20, 0xD0});
  decode();
  const int32_t idn = IDN;
  const QString ass = entry(0x1000).ASS;
  shakerText(false, u"$1000");
  shakerText(true, u"$1001");
  EXPECT_EQ(IDN, idn);
  EXPECT_EQ(entry(0x1000).ASS, ass);
  for (const char* refused : {"$d020", "$1000  A9 00     LDA #$00", "1000", ""}) {
    SCOPED_TRACE(refused);
    EXPECT_FALSE(shakerText(false, QString(refused)).has_value());
    EXPECT_FALSE(shakerText(true, QString(refused)).has_value());
  }
}
