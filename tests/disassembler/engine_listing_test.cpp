// The listing text: entry lines, joined data lines, label blocks, separators and comments.
#include "tests/disassembler/engine_fixture.h"

using namespace korv::test;

namespace {

// The separator that frames label blocks and, with beauty on, follows RTS, RTI and JMP.
const QString SEP = "//------------------------------";
// A comment is set off from the instruction text by these 25 spaces.
const QString BLANKS25 = QString(25, ' ');

// Decodes with verdicts, then builds the listing; all three options are on unless a test turns
// them off.
QStringList run(bool comments = true, bool beauty = true, bool concat = true) {
  judge();
  return BUILDLISTING(comments, beauty, concat).toStringList();
}

// The lines from the one that begins with `first` on.
QStringList from(const QStringList& lines, const QString& first, int count) {
  // mid stops at the end of the list, so fewer than count lines may come back; no match gives an
  // empty list.
  for (qsizetype i = 0; i < lines.size(); ++i)
    if (lines[i].startsWith(first)) return lines.mid(i, count);
  return {};
}

// A small routine: a loop that sets the border colour, then a call back to its start.
void loadRoutine() {
  // LDX #0, LDA $1010,X, STA $D020, INX, BNE, RTS, JSR $1000, then $00. The BNE's F7 is -9, so
  // $100B-9 = $1002.
  load(0x1000, {0xA2, 0x00, 0xBD, 0x10, 0x10, 0x8D, 0x20, 0xD0, 0xE8, 0xD0, 0xF7, 0x60, 0x20, 0x00, 0x10, 0x00});
}

}  // namespace

TEST(EngineListing, RoutineWithLabelsCommentsAndSeparators) {
  loadRoutine();
  const QStringList lines = run();
  // Each label block is a separator, the label and a separator. Concat joins eight bytes to a
  // line, loaded or not: the $00 at $100F takes the seven unloaded bytes after it.
  const QStringList expected = {
      "$0FF8            .byte $00,$00,$00,$00,$00,$00,$00,$00",
      SEP,
      "L_JSR_($1000)_($100C) OK",
      SEP,
      "$1000  A2 00     LDX #$00",
      SEP,
      "L_BRS_($1002)_($1009) OK",
      SEP,
      "$1002  BD 10 10  LDA $1010,X ",
      "$1005  8D 20 D0  STA $D020 " + BLANKS25 + "// Border Color",
      "$1008  E8        INX ",
      "$1009  D0 F7     BNE L_BRS_($1002)_($1009) OK",
      "$100B  60        RTS ",
      SEP,
      "$100C  20 00 10  JSR L_JSR_($1000)_($100C) OK",
      "$100F            .byte $00,$00,$00,$00,$00,$00,$00,$00",
  };
  EXPECT_EQ(from(lines, "$0FF8", static_cast<int>(expected.size())), expected);
  // 512 joined lines cover $0000-$0FFF; the line numbers of both references.
  EXPECT_EQ(lines.indexOf("$1000  A2 00     LDX #$00"), 515);
  const TDISREF& jsr = INTERNALREF[1];
  const TDISREF& bne = INTERNALREF[2];
  ASSERT_EQ(IDNREF, 3);
  EXPECT_EQ(jsr.REFLABEL, "L_BRS_($1002)_($1009) OK");  // references stand in source order
  // SLISTTO and SLISTFROM count lines from 1: they give the label line of the reference and the
  // line of its source instruction.
  EXPECT_EQ(lines[jsr.SLISTTO - 1], jsr.REFLABEL);
  EXPECT_TRUE(lines[jsr.SLISTFROM - 1].startsWith("$1009"));
  EXPECT_EQ(lines[bne.SLISTTO - 1], "L_JSR_($1000)_($100C) OK");
  EXPECT_TRUE(lines[bne.SLISTFROM - 1].startsWith("$100C"));
}

TEST(EngineListing, OptionsOff) {
  loadRoutine();
  // Without concat every entry has its own line, and without beauty no separator follows the RTS.
  const QStringList lines = run(false, false, false);
  const QStringList expected = {
      "$0FFF  00        .byte $00",
      SEP,
      "L_JSR_($1000)_($100C) OK",
      SEP,
      "$1000  A2 00     LDX #$00",
      SEP,
      "L_BRS_($1002)_($1009) OK",
      SEP,
      "$1002  BD 10 10  LDA $1010,X ",
      "$1005  8D 20 D0  STA $D020 ",
      "$1008  E8        INX ",
      "$1009  D0 F7     BNE L_BRS_($1002)_($1009) OK",
      "$100B  60        RTS ",
      "$100C  20 00 10  JSR L_JSR_($1000)_($100C) OK",
      "$100F  00        .byte $00",
  };
  EXPECT_EQ(from(lines, "$0FFF", static_cast<int>(expected.size())), expected);
  EXPECT_EQ(lines.size(), 65536 - 8 + 2 * 3);  // 7 entries for 15 bytes, two label blocks
}

TEST(EngineListing, AllDataImageGives8199Lines) {
  loadFill(0x0801, 0x3000, 0x02);  // no documented opcode, no targets
  const QStringList lines = run();
  // 8191 joined lines cover $0000-$FFF7, and the last eight bytes stand one to a line: 8199 lines
  // in all.
  ASSERT_EQ(lines.size(), 8199);
  EXPECT_EQ(lines[0], "$0000            .byte $00,$00,$00,$00,$00,$00,$00,$00");
  EXPECT_EQ(lines[0x101], "$0808            .byte $02,$02,$02,$02,$02,$02,$02,$02");
  EXPECT_TRUE(lines[8190].startsWith("$FFF0            .byte "));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(lines[8191 + i], "$" + korv::intToHex(0xFFF8 + i, 4) + "            .byte $00");
}

TEST(EngineListing, TwentyDataBytesGiveLinesOfEightEightAndFour) {
  // The NOP ends the data run, so its 20 bytes split into lines of 8, 8 and 4.
  loadFill(0x2000, 0x2013, 0x02);
  load(0x2014, {0xEA});
  const QStringList lines = from(run(), "$2000", 4);
  EXPECT_EQ(lines, (QStringList{"$2000            .byte $02,$02,$02,$02,$02,$02,$02,$02",
                                "$2008            .byte $02,$02,$02,$02,$02,$02,$02,$02",
                                "$2010            .byte $02,$02,$02,$02", "$2014  EA        NOP "}));
}

TEST(EngineListing, JamTargetInsideAJoinedRun) {
  // The JSR at $2008 targets $2003, inside a run joined from $2000. The verdict reads JAM, and the
  // label block stands before the joined line, not at $2003.
  load(0x1FFD, {0xEA, 0xEA, 0xEA});
  loadFill(0x2000, 0x2007, 0x02);
  load(0x2008, {0x20, 0x03, 0x20});
  const QStringList lines = from(run(), "$1FFF", 5);
  EXPECT_EQ(lines, (QStringList{"$1FFF  EA        NOP ", SEP, "L_JSR_($2003)_($2008) JAM", SEP,
                                "$2000            .byte $02,$02,$02,$02,$02,$02,$02,$02"}));
  const QStringList all = BUILDLISTING(true, true, true).toStringList();
  EXPECT_EQ(all[INTERNALREF[1].SLISTTO - 1], "L_JSR_($2003)_($2008) JAM");
}

TEST(EngineListing, TwoReferencesToOneEntry) {
  load(0x1000, {0xEA, 0x20, 0x00, 0x10, 0x4C, 0x00, 0x10});
  // Both references to $1000 share one block, with one separator before the two labels and one
  // after them.
  const QStringList lines = from(run(), "L_", 5);
  EXPECT_EQ(lines, (QStringList{"L_JSR_($1000)_($1001) OK", "L_JMP_($1000)_($1004) OK", SEP,
                                "$1000  EA        NOP ", "$1001  20 00 10  JSR L_JSR_($1000)_($1001) OK"}));
  const QStringList all = BUILDLISTING(true, true, true).toStringList();
  const qsizetype first = all.indexOf("L_JSR_($1000)_($1001) OK");
  EXPECT_EQ(all[first - 1], SEP);
  EXPECT_NE(all[first - 2], SEP);
}

TEST(EngineListing, LabelBlockAfterAReturnsSeparator) {
  load(0x1000, {0x60, 0xEA, 0x4C, 0x01, 0x10});
  // After the RTS, a single separator both ends the return and opens the label block of $1001.
  const QStringList lines = from(run(), "$1000", 5);
  EXPECT_EQ(lines, (QStringList{"$1000  60        RTS ", SEP, "L_JMP_($1001)_($1002) OK", SEP,
                                "$1001  EA        NOP "}));
}

TEST(EngineListing, LabelsOnTheFirstTwoEntries) {
  load(0x0000, {0xEA, 0xEA});
  load(0x0810, {0x4C, 0x00, 0x00, 0x4C, 0x01, 0x00});
  // At the top of the listing, each of the first two entries gets a separator and its label, with
  // no separator between label and entry.
  const QStringList lines = run().mid(0, 6);
  EXPECT_EQ(lines, (QStringList{SEP, "L_JMP_($0000)_($0810) OK", "$0000  EA        NOP ", SEP,
                                "L_JMP_($0001)_($0813) OK", "$0001  EA        NOP "}));
}

TEST(EngineListing, BeautySeparators) {
  load(0x1000, {0x4C, 0x31, 0xEA, 0x20, 0x31, 0xEA, 0x40, 0xEA, 0x4C, 0x81, 0xEA});
  // Loading $EA31 gives the JMP and the JSR a target entry, so they get labels. $EA81 stays
  // unloaded, so the last JMP keeps its address and its comment.
  load(0xEA31, {0xEA});
  const QStringList lines = from(run(), "$1000", 7);
  EXPECT_EQ(lines, (QStringList{"$1000  4C 31 EA  JMP L_JMP_($EA31)_($1000) OK", SEP,
                                "$1003  20 31 EA  JSR L_JSR_($EA31)_($1003) OK", "$1006  40        RTI ", SEP,
                                "$1007  EA        NOP ",
                                "$1008  4C 81 EA  JMP $EA81" + BLANKS25 + "// Restore A/X/Y and End IRQ"}));
  // The separator after a JMP comes even when the JMP carries a comment.
  EXPECT_EQ(from(BUILDLISTING(true, true, true).toStringList(), "$1008", 2)[1], SEP);
}

TEST(EngineListing, Comments) {
  struct Case {
    std::initializer_list<int> bytes;
    const char* comment;  // nullptr: none
  };
  // The comment is looked up by the operand's address. Nearby addresses such as $D031, $D41D,
  // $DC10 and $DD10 have none, and an indirect JMP and an immediate operand get none either.
  const Case cases[] = {
      {{0x8D, 0x20, 0xD0}, "Border Color"},
      {{0xAD, 0x0D, 0xDC}, "Interrupt (IRQ) Control Register"},
      {{0x20, 0xD2, 0xFF}, "Output Vector, chrout"},
      {{0x20, 0xAF, 0xF5}, "Print \"SEARCHING\""},
      {{0xAD, 0xBC, 0xB9}, "Table of Flpt Constants  1.00"},
      {{0x8D, 0x30, 0xD0}, "Switch to FAST-Mode"},
      {{0x8D, 0x31, 0xD0}, nullptr},
      {{0x8D, 0x1D, 0xD4}, nullptr},
      {{0x8D, 0x10, 0xDC}, nullptr},
      {{0x8D, 0x10, 0xDD}, nullptr},
      {{0x20, 0xD3, 0xFF}, nullptr},
      {{0x6C, 0x20, 0xD0}, nullptr},
      {{0x8D, 0x0F, 0xDD}, "Control Register B "},
      {{0xA9, 0x20}, nullptr},
  };
  for (const Case& c : cases) {
    RESET_SHARED_STATE();
    load(0x1000, c.bytes);
    const QString line = from(run(), "$1000", 1).value(0);
    SCOPED_TRACE(line.toStdString());
    const qsizetype at = line.indexOf("//");
    if (!c.comment) {
      EXPECT_EQ(at, -1);
      continue;
    }
    // Starting 25 characters before the slashes checks the padding and the text together, trailing
    // space included.
    EXPECT_EQ(line.mid(at - 25), BLANKS25 + "// " + c.comment);
  }
  // With a verdict (the KERNAL loaded there) the call gets its label and no comment.
  RESET_SHARED_STATE();
  load(0xFFD2, {0x6C, 0x26, 0x03});
  load(0x1000, {0x20, 0xD2, 0xFF});
  EXPECT_EQ(from(run(), "$1000", 1).value(0), "$1000  20 D2 FF  JSR L_JSR_($FFD2)_($1000) OK");
}

TEST(EngineComments, TableAndLookup) {
  COMMENTFILLER();
  // The rows come in groups: 0 to 31 from $DC00, 32 to 109 from $D000 to $D41C, 110 to 327 from
  // $A000, and 328 to 610 from $E000 to $FFFE.
  EXPECT_EQ(DISCOMMENT[0].DISROM, "$DC00");
  EXPECT_EQ(DISCOMMENT[31].DISBLABLA, "Control Register B ");
  EXPECT_EQ(DISCOMMENT[32].DISROM, "$D000");
  EXPECT_EQ(DISCOMMENT[80].DISROM, "$D030");
  EXPECT_EQ(DISCOMMENT[109].DISROM, "$D41C");
  EXPECT_EQ(DISCOMMENT[110].DISROM, "$A000");
  EXPECT_EQ(DISCOMMENT[327].DISBLABLA, "Evaluate <exp> ");
  EXPECT_EQ(DISCOMMENT[328].DISROM, "$E000");
  EXPECT_EQ(DISCOMMENT[610].DISROM, "$FFFE");
  EXPECT_EQ(DISCOMMENT[610].DISBLABLA, "Vector: IRQ");
  EXPECT_EQ(DISCOMMENT[4].DISBLABLA, "Timer A Low-Byte  (Kernal-IRQ, Tape)");
  QStringList seen;
  // No address appears twice among the 611 rows, so a lookup can match only one of them.
  for (long r = 0; r <= 610; ++r) {
    EXPECT_FALSE(seen.contains(DISCOMMENT[r].DISROM)) << r;
    seen << DISCOMMENT[r].DISROM;
  }
}

TEST(EngineListing, LinesAreIndependentTexts) {
  loadRoutine();
  QString kept;
  {
    QStringList lines = run();
    const qsizetype at = lines.indexOf("$1008  E8        INX ");
    ASSERT_GT(at, 0);
    // Each line ends where it should, also for code that reads it as a zero-terminated text.
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(lines[at].utf16())), "$1008  E8        INX ");
    lines[at].append(" changed");
    lines[at + 1].replace(0, 1, "#");
    EXPECT_EQ(lines[at], "$1008  E8        INX  changed");
    EXPECT_EQ(lines[at + 1], "#1009  D0 F7     BNE L_BRS_($1002)_($1009) OK");
    EXPECT_EQ(lines[at + 2], "$100B  60        RTS ");
    kept = lines[at + 2];
  }
  // A line outlives the list it came from, and a new listing does not touch it.
  const QStringList again = BUILDLISTING(true, true, true).toStringList();
  EXPECT_EQ(kept, "$100B  60        RTS ");
  kept.append('!');
  EXPECT_EQ(kept, "$100B  60        RTS !");
  EXPECT_TRUE(again.contains("$100B  60        RTS "));
}

TEST(EngineListing, LongListingOfCommentedLines) {
  // 21,845 stores to $D020, each line with its comment, then one byte.
  for (int a = 0; a + 2 <= 0xFFFF; a += 3) load(a, {0x8D, 0x20, 0xD0});
  load(0xFFFF, {0xEA});
  const QStringList lines = run();
  ASSERT_EQ(lines.size(), 21845 + 1);
  const QString tail = "  8D 20 D0  STA $D020 " + BLANKS25 + "// Border Color";
  EXPECT_EQ(lines[0], "$0000" + tail);
  EXPECT_EQ(lines[21844], "$FFFC" + tail);
  EXPECT_EQ(lines[21845], "$FFFF  EA        NOP ");
}
