// The result lists of a run and the interpreter and byte-sequence scans.
#include "tests/disassembler/engine_fixture.h"
#include "tests/support/scripted_ui.h"

using namespace korv::test;

namespace {

// Parallel to REGISTER_NAMES: the list at index i is reported under the name at index i.
QStringList* const REGISTER_LISTS[] = {&SID_LIST,     &CIA1_LIST,   &CIA2_LIST,     &VIC2_GFX,
                                       &VIC2_IRQ,     &VIC2_SPRITES, &SCREEN_LIST, &COLORRAM_LIST,
                                       &CLEARSCREEN_LIST, &SELFJUMP_LIST};
const char* const REGISTER_NAMES[] = {"SID", "CIA1", "CIA2", "GFX", "IRQ", "SPRITES", "SCREEN", "COLORRAM",
                                      "CLEARSCREEN", "SELFJUMP"};

// The names of the register lists that hold a line.
QStringList listsHolding(const QString& line) {
  // Names come out in array order, which is why expectations such as {"GFX", "IRQ"} list GFX
  // first.
  QStringList names;
  for (std::size_t i = 0; i < std::size(REGISTER_LISTS); ++i)
    if (REGISTER_LISTS[i]->contains(line)) names << REGISTER_NAMES[i];
  return names;
}

// Decodes the image, then runs the result pass; by default snippets are on and no start line is
// requested.
void analyse(bool snippets = true, bool startChecked = false, const QString& start = "") {
  judge();
  PASS4(snippets, startChecked, start);
}

}  // namespace

TEST(EngineResults, RegisterLists) {
  struct Case {
    std::initializer_list<int> bytes;
    const char* line;
    QStringList lists;
  };
  // Operand width matters: STA $D4 is zero page ($00D4) and hits no register list. JSR $E544 is
  // CLEARSCREEN while JMP $E544 is not. JMP $1000 and LDA $1000,X at $1000 count as SELFJUMP, but
  // JMP ($1000) and BNE $1000 do not.
  const Case cases[] = {
      {{0x8D, 0x11, 0xD0}, "$1000_STA $D011 ", {"GFX", "IRQ"}},
      {{0xAD, 0x0D, 0xDC}, "$1000_LDA $DC0D ", {"CIA1", "IRQ"}},
      {{0x8D, 0x00, 0xDD}, "$1000_STA $DD00 ", {"CIA2", "GFX"}},
      {{0x8D, 0x15, 0xD0}, "$1000_STA $D015 ", {"SPRITES"}},
      {{0x9D, 0x20, 0xD0}, "$1000_STA $D020,X ", {"GFX"}},
      {{0x8D, 0x18, 0xD4}, "$1000_STA $D418 ", {"SID"}},
      {{0xA9, 0xD4}, "$1000_LDA #$D4", {}},
      {{0x85, 0xD4}, "$1000_STA $D4 ", {}},
      {{0xAD, 0xF8, 0x07}, "$1000_LDA $07F8 ", {"SPRITES"}},
      {{0x8D, 0xE7, 0x07}, "$1000_STA $07E7 ", {"SCREEN"}},
      {{0x99, 0x00, 0xDB}, "$1000_STA $DB00,Y ", {"COLORRAM"}},
      {{0x4C, 0x31, 0xEA}, "$1000_JMP $EA31", {"IRQ"}},
      {{0x4C, 0x44, 0xE5}, "$1000_JMP $E544", {}},
      {{0x20, 0x44, 0xE5}, "$1000_JSR $E544", {"CLEARSCREEN"}},
      {{0x20, 0x81, 0xFF}, "$1000_JSR $FF81", {"CLEARSCREEN"}},
      {{0x6C, 0x14, 0x03}, "$1000_JMP ($0314) ", {"IRQ"}},
      {{0x4C, 0x00, 0x10}, "$1000_JMP $1000", {"SELFJUMP"}},
      {{0x6C, 0x00, 0x10}, "$1000_JMP ($1000) ", {}},
      {{0xBD, 0x00, 0x10}, "$1000_LDA $1000,X ", {"SELFJUMP"}},
      {{0x20, 0x44, 0xE4}, "$1000_JSR $E444", {}},
      {{0xD0, 0xFE}, "$1000_BNE $1000 ", {}},
      // Both ends of every register range and the operands just outside them.
      // SID $D400-$D4FF, colour RAM $D800-$DBFF, CIA 1 $DC00-$DCFF, CIA 2 $DD00-$DDFF.
      {{0xAD, 0xFF, 0xD3}, "$1000_LDA $D3FF ", {}},
      {{0xAD, 0x00, 0xD4}, "$1000_LDA $D400 ", {"SID"}},
      {{0xAD, 0xFF, 0xD4}, "$1000_LDA $D4FF ", {"SID"}},
      {{0xAD, 0x00, 0xD5}, "$1000_LDA $D500 ", {}},
      {{0xAD, 0xFF, 0xD7}, "$1000_LDA $D7FF ", {}},
      {{0xAD, 0x00, 0xD8}, "$1000_LDA $D800 ", {"COLORRAM"}},
      {{0xAD, 0xFF, 0xDB}, "$1000_LDA $DBFF ", {"COLORRAM"}},
      {{0xAD, 0x00, 0xDC}, "$1000_LDA $DC00 ", {"CIA1"}},
      {{0xAD, 0x0C, 0xDC}, "$1000_LDA $DC0C ", {"CIA1"}},
      {{0xAD, 0x0E, 0xDC}, "$1000_LDA $DC0E ", {"CIA1"}},
      {{0xAD, 0xFF, 0xDC}, "$1000_LDA $DCFF ", {"CIA1"}},
      {{0xAD, 0x01, 0xDD}, "$1000_LDA $DD01 ", {"CIA2"}},
      {{0xAD, 0x0C, 0xDD}, "$1000_LDA $DD0C ", {"CIA2"}},
      {{0xAD, 0x0D, 0xDD}, "$1000_LDA $DD0D ", {"CIA2", "IRQ"}},
      {{0xAD, 0x0E, 0xDD}, "$1000_LDA $DD0E ", {"CIA2"}},
      {{0xAD, 0xFF, 0xDD}, "$1000_LDA $DDFF ", {"CIA2"}},
      {{0xAD, 0x00, 0xDE}, "$1000_LDA $DE00 ", {}},
      // The VIC-II: sprites $D000-$D010, $D013-$D015, $D017, $D01B-$D01F, $D025-$D02E; graphics
      // $D011, $D016, $D018, $D020-$D023; interrupts $D011-$D012, $D019-$D01A.
      {{0xAD, 0xFF, 0xCF}, "$1000_LDA $CFFF ", {}},
      {{0xAD, 0x00, 0xD0}, "$1000_LDA $D000 ", {"SPRITES"}},
      {{0xAD, 0x10, 0xD0}, "$1000_LDA $D010 ", {"SPRITES"}},
      {{0xAD, 0x12, 0xD0}, "$1000_LDA $D012 ", {"IRQ"}},
      {{0xAD, 0x13, 0xD0}, "$1000_LDA $D013 ", {"SPRITES"}},
      {{0xAD, 0x16, 0xD0}, "$1000_LDA $D016 ", {"GFX"}},
      {{0xAD, 0x17, 0xD0}, "$1000_LDA $D017 ", {"SPRITES"}},
      {{0xAD, 0x18, 0xD0}, "$1000_LDA $D018 ", {"GFX"}},
      {{0xAD, 0x19, 0xD0}, "$1000_LDA $D019 ", {"IRQ"}},
      {{0xAD, 0x1A, 0xD0}, "$1000_LDA $D01A ", {"IRQ"}},
      {{0xAD, 0x1B, 0xD0}, "$1000_LDA $D01B ", {"SPRITES"}},
      {{0xAD, 0x1F, 0xD0}, "$1000_LDA $D01F ", {"SPRITES"}},
      {{0xAD, 0x21, 0xD0}, "$1000_LDA $D021 ", {"GFX"}},
      {{0xAD, 0x22, 0xD0}, "$1000_LDA $D022 ", {"GFX"}},
      {{0xAD, 0x23, 0xD0}, "$1000_LDA $D023 ", {"GFX"}},
      {{0xAD, 0x24, 0xD0}, "$1000_LDA $D024 ", {}},
      {{0xAD, 0x25, 0xD0}, "$1000_LDA $D025 ", {"SPRITES"}},
      {{0xAD, 0x2E, 0xD0}, "$1000_LDA $D02E ", {"SPRITES"}},
      {{0xAD, 0x2F, 0xD0}, "$1000_LDA $D02F ", {}},
      // Interrupt vectors $0314-$0319 and $FFFE-$FFFF; the ROM's interrupt exits $EA31, $EA7B, $EA81.
      {{0xAD, 0x13, 0x03}, "$1000_LDA $0313 ", {}},
      {{0xAD, 0x14, 0x03}, "$1000_LDA $0314 ", {"IRQ"}},
      {{0xAD, 0x19, 0x03}, "$1000_LDA $0319 ", {"IRQ"}},
      {{0xAD, 0x1A, 0x03}, "$1000_LDA $031A ", {}},
      {{0xAD, 0xFD, 0xFF}, "$1000_LDA $FFFD ", {}},
      {{0xAD, 0xFE, 0xFF}, "$1000_LDA $FFFE ", {"IRQ"}},
      {{0xAD, 0xFF, 0xFF}, "$1000_LDA $FFFF ", {"IRQ"}},
      {{0xAD, 0x30, 0xEA}, "$1000_LDA $EA30 ", {}},
      {{0xAD, 0x31, 0xEA}, "$1000_LDA $EA31 ", {"IRQ"}},
      {{0xAD, 0x32, 0xEA}, "$1000_LDA $EA32 ", {}},
      {{0xAD, 0x7A, 0xEA}, "$1000_LDA $EA7A ", {}},
      {{0xAD, 0x7B, 0xEA}, "$1000_LDA $EA7B ", {"IRQ"}},
      {{0xAD, 0x7C, 0xEA}, "$1000_LDA $EA7C ", {}},
      {{0xAD, 0x80, 0xEA}, "$1000_LDA $EA80 ", {}},
      {{0xAD, 0x81, 0xEA}, "$1000_LDA $EA81 ", {"IRQ"}},
      {{0xAD, 0x82, 0xEA}, "$1000_LDA $EA82 ", {}},
      // Screen memory $0400-$07EF; the sprite pointers $07F8-$07FF; $07F0-$07F7 in neither.
      {{0xAD, 0xFF, 0x03}, "$1000_LDA $03FF ", {}},
      {{0xAD, 0x00, 0x04}, "$1000_LDA $0400 ", {"SCREEN"}},
      {{0xAD, 0xEF, 0x07}, "$1000_LDA $07EF ", {"SCREEN"}},
      {{0xAD, 0xF0, 0x07}, "$1000_LDA $07F0 ", {}},
      {{0xAD, 0xF7, 0x07}, "$1000_LDA $07F7 ", {}},
      {{0xAD, 0xFF, 0x07}, "$1000_LDA $07FF ", {"SPRITES"}},
      {{0xAD, 0x00, 0x08}, "$1000_LDA $0800 ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Each case needs empty lists; otherwise the total below would count lines from earlier cases.
    RESET_SHARED_STATE();
    load(0x1000, c.bytes);
    analyse();
    EXPECT_EQ(listsHolding(c.line), c.lists);
    int total = 0;
    for (QStringList* l : REGISTER_LISTS) total += static_cast<int>(l->size());
    // The sum over all lists must equal the expected count, so the line is in no other list and no
    // other line was listed.
    EXPECT_EQ(total, c.lists.size());
  }
}

TEST(EngineResults, VerdictLists) {
  load(0xC000, {0x02});                                  // unknown byte: JAM targets
  load(0x2000, {0xAD, 0x00, 0x30});                      // BAD targets at $2001
  load(0x3000, {0xEA});
  load(0x0810, {0x20, 0x00, 0xC0, 0x20, 0x01, 0x20,      // JSR JAM, JSR BAD
                0x4C, 0x00, 0xC0, 0x4C, 0x01, 0x20,      // JMP JAM, JMP BAD
                0x20, 0x00, 0x30});                      // JSR OK
  load(0xBFF0, {0xD0, 0x0E, 0xF0, 0xFF});                // branch JAM to $C000, branch BAD into itself
  // JSR and JMP $2001 land on the first operand byte of the LDA at $2000, which is not the start
  // of an instruction.
  analyse();
  EXPECT_EQ(JSR_JAMLIST, QStringList{"$0810_JSR $C000"});
  EXPECT_EQ(JSR_PROLIST, QStringList{"$0813_JSR $2001"});
  EXPECT_EQ(JMP_JAMLIST, QStringList{"$0816_JMP $C000"});
  EXPECT_EQ(JMP_PROLIST, QStringList{"$0819_JMP $2001"});
  // Worked target: the BNE at $BFF0 has offset $0E, and the next address $BFF2 plus 14 gives
  // $C000, the JAM byte.
  EXPECT_EQ(BRS_JAMLIST, QStringList{"$BFF0_BNE $C000 "});
  // Offset $FF is -1, so the next address $BFF4 minus 1 gives $BFF3, the BEQ's own operand byte.
  EXPECT_EQ(BRS_PROLIST, QStringList{"$BFF2_BEQ $BFF3 "});
  // Characters 11 to 15 are the target.
  EXPECT_EQ(JSR_JAMLIST[0].mid(10, 5), "$C000");
}

TEST(EngineResults, StartLine) {
  struct Case {
    bool checked;
    const char* field;
    bool line;
  };
  // Only a checked box with exactly four hex digits gives the line. Two digits, a blank, a non-hex
  // letter, an empty field or an unchecked box give none.
  for (const Case& c : {Case{true, "0801", true}, Case{true, "08", false}, Case{false, "0801", false},
                        Case{true, "08 1", false}, Case{true, "080g", false}, Case{true, "", false}}) {
    PASS4(true, c.checked, c.field);
    // value(0) returns an empty string on an empty list, so this comparison is simply false there.
    EXPECT_EQ(SOP_LIST.value(0) == "$0801_Programstart", c.line) << c.field;
    EXPECT_EQ(SOP_LIST.size(), c.line ? 1 : 0);
  }
}

TEST(EngineResults, Snippets) {
  // Ten NOPs after an RTS, after a JMP absolute, after data; then after JMP indirect and RTI.
  struct Case {
    std::initializer_list<int> before;
    bool snippet;
  };
  // The last case, INX, shows that a run after a plain instruction is not a snippet.
  const Case cases[] = {{{0x60}, true}, {{0x4C, 0x00, 0x30}, true}, {{0x02}, true},
                        {{0x6C, 0x00, 0x30}, false}, {{0x40}, false}, {{0xE8}, false}};
  for (const Case& c : cases) {
    RESET_SHARED_STATE();
    load(0x2000, c.before);
    // The first NOP follows the prefix; for the RTS case this is $2001.
    const int start = 0x2000 + static_cast<int>(c.before.size());
    // Both bounds are inclusive, so this fills ten NOPs, e.g. $2001 to $200A.
    loadFill(start, start + 9, 0xEA);
    analyse();
    const QString line = "$" + korv::intToHex(start, 4) + "_NOP ";
    EXPECT_EQ(SOP_LIST.contains(line), c.snippet) << line.toStdString();
    // Without snippets and without a start line, the list stays empty.
    analyse(false);
    EXPECT_TRUE(SOP_LIST.isEmpty());
  }
  // Nine instructions only, or a run that a jump reaches, is no snippet.
  RESET_SHARED_STATE();
  load(0x2000, {0x60});
  // $2001 to $2009 is only nine NOPs.
  loadFill(0x2001, 0x2009, 0xEA);
  load(0x3000, {0x60});
  loadFill(0x3001, 0x300A, 0xEA);
  // JMP $3001 targets the first NOP of the ten at $3001 to $300A, so that run is reached by a
  // jump.
  load(0x4000, {0x4C, 0x01, 0x30});
  analyse();
  EXPECT_FALSE(SOP_LIST.contains("$2001_NOP "));
  EXPECT_FALSE(SOP_LIST.contains("$3001_NOP "));
}

TEST(EngineResults, FirstThreeAndLastEightyEntriesAreNoSnippets) {
  // Code from $0000: entry 4 ($0003) follows a data byte, entry 3 ($0002) too.
  load(0x0000, {0x02, 0x02, 0x02});
  loadFill(0x0003, 0x0020, 0xEA);
  load(0x0001, {0x02});
  analyse();
  // Entry n sits at address n-1 here, so $0003 is entry 4, the first that may start a snippet.
  EXPECT_EQ(SOP_LIST, QStringList{"$0003_NOP "});
  RESET_SHARED_STATE();
  load(0x0000, {0x02, 0x02});
  loadFill(0x0002, 0x0020, 0xEA);
  analyse();
  EXPECT_TRUE(SOP_LIST.isEmpty());  // the start would be entry 3
  // The last 80 entries: IDN is 65537, so entry 65456 ($FFAF) is the last that may start one.
  RESET_SHARED_STATE();
  load(0xFFAE, {0x60});
  loadFill(0xFFAF, 0xFFFF, 0xEA);
  analyse();
  EXPECT_TRUE(SOP_LIST.contains("$FFAF_NOP "));
  RESET_SHARED_STATE();
  // One byte later, the NOP run starts at $FFB0, entry 65457, the first of the last 80 entries
  // (65457 to 65536).
  load(0xFFAF, {0x60});
  loadFill(0xFFB0, 0xFFFF, 0xEA);
  analyse();
  EXPECT_FALSE(SOP_LIST.contains("$FFB0_NOP "));
  EXPECT_TRUE(SOP_LIST.contains("$FFAF_RTS "));  // entry 65456 follows unloaded memory
}

TEST(EngineResults, SecondRunEmptiesTheLists) {
  // STA $D020 fills GFX, JSR $C000 hits the $02 byte and fills the JSR JAM list, and JMP $1006 at
  // $1006 jumps to itself.
  load(0x1000, {0x8D, 0x20, 0xD0, 0x20, 0x00, 0xC0, 0x4C, 0x06, 0x10});
  load(0xC000, {0x02});
  analyse(true, true, "1000");
  EXPECT_FALSE(VIC2_GFX.isEmpty());
  EXPECT_FALSE(JSR_JAMLIST.isEmpty());
  EXPECT_FALSE(SELFJUMP_LIST.isEmpty());
  RESET_SHARED_STATE();
  // The image is reset before this second run, so anything left in a list comes from the first
  // run.
  analyse();
  // Indexes 0 to 27 are all tried; indexes without a list return null and are skipped by the if.
  for (int i = 0; i <= 27; ++i) {
    // These lists are filled by PASS5, which analyse does not run.
    if (i >= 7 && i <= 13) continue;  // the scans' lists
    if (QStringList* l = RESULTLIST(i)) {
      EXPECT_TRUE(l->isEmpty()) << i;
    }
  }
}

TEST(EngineResults, SelectorIndexes) {
  EXPECT_EQ(RESULTLIST(0), &JMP_JAMLIST);
  EXPECT_EQ(RESULTLIST(5), &BRS_PROLIST);
  EXPECT_EQ(RESULTLIST(7), &INTERPRETERLIST1);
  EXPECT_EQ(RESULTLIST(13), &SEQUENCELIST3);
  EXPECT_EQ(RESULTLIST(15), &SOP_LIST);
  EXPECT_EQ(RESULTLIST(20), &VIC2_IRQ);
  EXPECT_EQ(RESULTLIST(27), &QUICKSEARCH);
  // Values outside 0 to 27 give null, and so do 6, 10, 14 and 16.
  for (int i : {-1, 6, 10, 14, 16, 28}) EXPECT_EQ(RESULTLIST(i), nullptr);
}

// ---- Scans --------------------------------------------------------------------------------

TEST(EngineScans, DefaultFields) {
  // The scripted UI collects any message the pass would show, so the checks can read them from
  // ui->messages.
  ScopedUi ui;
  // A9 00 8D 20 D0 8D 21 D0 starting at the second byte of an instruction at $0812.
  load(0x0812, {0xA2, 0xA9, 0x00, 0x8D, 0x20, 0xD0, 0x8D, 0x21, 0xD0});
  load(0x0900, {0x20, 0x00, 0x10, 0xB1, 0xFB, 0x4C, 0x40, 0x08, 0x78, 0xA9, 0x00, 0x01, 0x58});
  judge();
  // An empty returned text means that all fields were accepted.
  EXPECT_EQ(PASS5(TSCANFIELDS{}), "");
  EXPECT_TRUE(ui->messages.isEmpty());
  EXPECT_EQ(SEQUENCELIST1, QStringList{"$0812_$0813"});
  EXPECT_EQ(INTERPRETERLIST1, QStringList{"$0900_JSR $1000"});
  EXPECT_EQ(INTERPRETERLIST2, QStringList{"$0903_LDA ($FB),Y "});
  EXPECT_EQ(INTERPRETERLIST3, QStringList{"$0905_JMP $0840"});
  EXPECT_EQ(SEQUENCELIST2, QStringList{"$0908_$0908"});
  EXPECT_EQ(SEQUENCELIST3, QStringList{"$090B_$090B"});
}

// The pattern match ignores case. A match must begin inside the range, both ends inclusive, even
// when its bytes run past the end.
TEST(EngineScans, PatternsAndRanges) {
  ScopedUi ui;
  load(0x0FFE, {0x20, 0x00, 0x10, 0xEA, 0x20, 0x00, 0x10, 0xA9, 0x1A});
  judge();
  TSCANFIELDS f;
  f.PATTERN[0] = "jsr $1000";   // lower case finds the same
  f.INTERSTART[0] = "0FFF";     // the call at $0FFE begins before the range
  f.INTEREND[0] = "1002";       // the call at $1002 begins at its end and runs past it
  f.PATTERN[1] = "byte";        // never matches a data entry
  f.PATTERN[2] = "";            // an empty pattern finds nothing
  PASS5(f);
  EXPECT_EQ(INTERPRETERLIST1, QStringList{"$1002_JSR $1000"});
  EXPECT_TRUE(INTERPRETERLIST2.isEmpty());
  EXPECT_TRUE(INTERPRETERLIST3.isEmpty());
  // Each PASS5 fills the lists anew from the current fields.
  f.PATTERN[1] = "#$1A";
  PASS5(f);
  EXPECT_EQ(INTERPRETERLIST2, QStringList{"$1005_LDA #$1A"});
}

// The sequence matches may overlap: $1000 to $1002 hold 00 00 00, so "0000" starts at $1000 and at
// $1001 but not at $1002, since $1003 is $FF.
TEST(EngineScans, SequenceRangesAndOverlaps) {
  ScopedUi ui;
  loadFill(0x1000, 0x1002, 0x00);
  load(0x1003, {0xFF});
  loadFill(0x1FFF, 0x2001, 0x77);
  memAt(0x3000) = 0x00;  // not loaded: no match starts here
  judge();
  TSCANFIELDS f;
  f.SEQUENCE[0] = "0000";
  f.SEQUENCE[1] = "77";
  f.SEQSTART[1] = "1000";
  f.SEQEND[1] = "1FFF";
  f.SEQUENCE[2] = "";
  PASS5(f);
  EXPECT_EQ(SEQUENCELIST1, (QStringList{"$1000_$1000", "$1001_$1001"}));
  // $77 also sits at $2000 and $2001, but only $1FFF lies in the range $1000 to $1FFF.
  EXPECT_EQ(SEQUENCELIST2, QStringList{"$1FFF_$1FFF"});
  EXPECT_TRUE(SEQUENCELIST3.isEmpty());
}

TEST(EngineScans, SequenceSeesTheImageAsItIsNow) {
  ScopedUi ui;
  load(0x1000, {0xAD, 0x34, 0x12});
  judge();
  memAt(0x1001) = 0x58;  // changed after the run: the old entry still names the place
  TSCANFIELDS f;
  f.SEQUENCE[2] = "5812";
  PASS5(f);
  // The bytes are read from memory as it is now, but the entry is still the LDA decoded at $1000.
  EXPECT_EQ(SEQUENCELIST3, QStringList{"$1000_$1001"});
  EXPECT_EQ(INTERPRETERLIST1.size(), 0);
}

// Each case first runs a default scan so both lists hold one line. A rejected field must return
// its message and leave those lines untouched instead of listing matches for "LDA" and "00".
TEST(EngineScans, FailingFieldsReturnTheirMessageAndKeepTheLists) {
  load(0x0900, {0x20, 0x00, 0x10, 0xA9, 0x00, 0x8D, 0x20, 0xD0, 0x8D, 0x21, 0xD0});
  judge();
  struct Case {
    const char* what;
    void (*change)(TSCANFIELDS&);
    const char* message;
  };
  // Addresses must be exactly four uppercase hex digits. A sequence must be an even number of hex
  // digits with no blanks; 22 digits is rejected, while 20 digits is accepted in the next test.
  const Case cases[] = {
      {"range 12__", [](TSCANFIELDS& f) { f.INTEREND[2] = "12"; }, "Please enter a valid memory address."},
      {"range 1 23", [](TSCANFIELDS& f) { f.SEQSTART[1] = "1 23"; }, "Please enter a valid memory address."},
      {"range empty", [](TSCANFIELDS& f) { f.SEQEND[2] = ""; }, "Please enter a valid memory address."},
      {"range lower case", [](TSCANFIELDS& f) { f.INTERSTART[0] = "0a00"; }, "Please enter a valid memory address."},
      {"range G", [](TSCANFIELDS& f) { f.INTERSTART[0] = "G000"; }, "Please enter a valid memory address."},
      {"range #", [](TSCANFIELDS& f) { f.INTERSTART[0] = "#000"; }, "Please enter a valid memory address."},
      {"interpreter order", [](TSCANFIELDS& f) { f.INTERSTART[1] = "2000"; f.INTEREND[1] = "1000"; },
       "Check interpreter search ranges."},
      {"sequence order", [](TSCANFIELDS& f) { f.SEQSTART[2] = "2000"; f.SEQEND[2] = "1000"; },
       "Check sequence search ranges."},
      {"odd sequence", [](TSCANFIELDS& f) { f.SEQUENCE[0] = "A9008"; }, "Check your sequence."},
      {"blank in sequence", [](TSCANFIELDS& f) { f.SEQUENCE[1] = "A9 08D"; }, "Check your sequence."},
      {"letter in sequence", [](TSCANFIELDS& f) { f.SEQUENCE[2] = "0G"; }, "Check your sequence."},
      {"too long sequence", [](TSCANFIELDS& f) { f.SEQUENCE[2] = QString(22, '0'); }, "Check your sequence."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedUi ui;
    PASS5(TSCANFIELDS{});
    ASSERT_EQ(INTERPRETERLIST1.size(), 1);
    ASSERT_EQ(SEQUENCELIST1.size(), 1);
    TSCANFIELDS f;
    f.PATTERN[0] = "LDA";
    f.SEQUENCE[0] = "00";
    c.change(f);
    EXPECT_EQ(PASS5(f), c.message);
    EXPECT_TRUE(ui->messages.isEmpty());  // the window shows it, not the pass
    EXPECT_EQ(INTERPRETERLIST1, QStringList{"$0900_JSR $1000"});
    EXPECT_EQ(SEQUENCELIST1, QStringList{"$0903_$0903"});
  }
}

// A range whose start equals its end is accepted, and so is a sequence of ten bytes (20 digits).
TEST(EngineScans, FieldsAtTheirLimitsAreAcceptedAndScanned) {
  // Calls at $0FFE and $1002, then the ten bytes 20 00 10 EA 20 00 10 A9 1A 60 from $0FFE on.
  load(0x0FFE, {0x20, 0x00, 0x10, 0xEA, 0x20, 0x00, 0x10, 0xA9, 0x1A, 0x60});
  judge();
  struct Case {
    const char* what;
    void (*change)(TSCANFIELDS&);
    QStringList* list;
    QStringList lines;
  };
  const Case cases[] = {
      {"interpreter range of one address",
       [](TSCANFIELDS& f) { f.INTERSTART[0] = "1002"; f.INTEREND[0] = "1002"; }, &INTERPRETERLIST1,
       {"$1002_JSR $1000"}},
      {"interpreter range of one address, row 3",
       [](TSCANFIELDS& f) { f.PATTERN[2] = "JSR"; f.INTERSTART[2] = "0FFE"; f.INTEREND[2] = "0FFE"; },
       &INTERPRETERLIST3, {"$0FFE_JSR $1000"}},
      {"sequence range of one address",
       [](TSCANFIELDS& f) { f.SEQUENCE[1] = "2000"; f.SEQSTART[1] = "1002"; f.SEQEND[1] = "1002"; },
       &SEQUENCELIST2, {"$1002_$1002"}},
      {"sequence of ten bytes", [](TSCANFIELDS& f) { f.SEQUENCE[0] = "200010EA200010A91A60"; }, &SEQUENCELIST1,
       {"$0FFE_$0FFE"}},
      // All ten bytes are compared: a different tenth byte is no match.
      {"sequence of ten bytes, the last one differing",
       [](TSCANFIELDS& f) { f.SEQUENCE[0] = "200010EA200010A91A61"; }, &SEQUENCELIST1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedUi ui;
    TSCANFIELDS f;
    c.change(f);
    // A null QString compares equal to the empty result of a successful run.
    EXPECT_EQ(PASS5(f), QString());
    EXPECT_EQ(*c.list, c.lines);
  }
}

// Without judge no decode exists, so the bytes 01 58 are not listed, no JSR is listed, and no
// message is shown.
TEST(EngineScans, WithoutADecodeNoEntryIsNamed) {
  ScopedUi ui;
  load(0x1000, {0x01, 0x58});
  PASS5(TSCANFIELDS{});
  EXPECT_TRUE(ui->messages.isEmpty());
  EXPECT_TRUE(SEQUENCELIST3.isEmpty());
  EXPECT_TRUE(INTERPRETERLIST1.isEmpty());
}
