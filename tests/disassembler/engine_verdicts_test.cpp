// Target verdicts, labels and references on small images.
#include "tests/disassembler/engine_fixture.h"

using namespace korv::test;

// Each case loads one source instruction and one target, judges them, then checks the source's
// verdict, the single reference and the label on the marked entry.
TEST(EngineVerdicts, EachVerdictWithItsLabelAndReference) {
  struct Case {
    const char* what;
    int sourceAt;
    std::initializer_list<int> source;
    int targetAt;
    std::initializer_list<int> target;
    QStringList excludes;
    int verdict;       // 0 none
    int markedAt;      // entry that gets the label
    // The label ends in OK for verdict 1, JAM for 2 and BAD for 4.
    const char* label;
  };
  const Case cases[] = {
      {"jump to code", 0x0810, {0x4C, 0x00, 0x10}, 0x1000, {0xEA}, {}, 1, 0x1000, "L_JMP_($1000)_($0810) OK"},
      {"call to code", 0x0810, {0x20, 0xD2, 0xFF}, 0xFFD2, {0x60}, {}, 1, 0xFFD2, "L_JSR_($FFD2)_($0810) OK"},
      {"call to a BRK byte", 0x0810, {0x20, 0x00, 0xC0}, 0xC000, {0x00}, {}, 2, 0xC000, "L_JSR_($C000)_($0810) JAM"},
      {"branch to data", 0x081E, {0xD0, 0x00}, 0x0820, {0xA7}, {}, 2, 0x0820, "L_BRS_($0820)_($081E) JAM"},
      {"jump into an instruction", 0x0900, {0x4C, 0x01, 0x10}, 0x0FFF, {0xAD, 0x20, 0xD0}, {}, 4, 0x0FFF,
       "L_JMP_($1001)_($0900) BAD"},
      {"jump into an instruction's second byte", 0x0900, {0x4C, 0x01, 0x10}, 0x1000, {0xA9, 0x01}, {}, 4, 0x1000,
       "L_JMP_($1001)_($0900) BAD"},
      {"branch into the next operand", 0x0810, {0xD0, 0x01, 0xA9, 0x00}, 0x0810, {0xD0}, {}, 4, 0x0812,
       "L_BRS_($0813)_($0810) BAD"},
      {"jump to unloaded memory", 0x0810, {0x4C, 0x00, 0x30}, 0x0813, {0x60}, {}, 0, 0, ""},
      {"jump into an excluded range", 0x0810, {0x4C, 0x00, 0x10}, 0x1000, {0xEA}, {"$1000 - $1000   x"}, 0, 0, ""},
      {"self jump", 0x0810, {0x4C, 0x10, 0x08}, 0x0810, {0x4C}, {}, 1, 0x0810, "L_JMP_($0810)_($0810) OK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case writes into the shared entry and reference tables, so they must start empty each
    // time.
    RESET_SHARED_STATE();
    load(c.targetAt, c.target);
    // For example, "branch into the next operand" has BNE +1 at $0810, aiming at $0810 + 2 + 1 =
    // $0813, the operand byte of LDA #$00 at $0812, so the label goes on the $0812 entry with
    // verdict 4.
    load(c.sourceAt, c.source);
    judge(c.excludes);
    const long src = entryIndex(c.sourceAt);
    // Entries are counted from 1, so an index of 0 or less means the source address was never
    // decoded.
    ASSERT_GT(src, 0);
    const TDISSENTRY& s = INTERNALDISS[src];
    EXPECT_EQ(s.REFERENCETYPE, c.verdict);
    EXPECT_EQ(s.ALTERASS, c.label);
    if (c.verdict == 0) {
      // With no reference recorded, the counter stays at 1, the first free slot.
      EXPECT_EQ(IDNREF, 1);
      continue;
    }
    // Exactly one reference, held in slot 1.
    ASSERT_EQ(IDNREF, 2);
    const long marked = entryIndex(c.markedAt);
    const TDISREF& r = INTERNALREF[1];
    EXPECT_EQ(r.ID, 1);
    EXPECT_EQ(r.REFFROM, src);
    EXPECT_EQ(r.REFTO, marked);
    EXPECT_EQ(r.REFIDTYPE, c.verdict);
    // For verdict 4 the reference's id names the marked entry, and the source keeps no
    // REFERENCETO.
    EXPECT_EQ(r.REFID, c.verdict == 4 ? marked : src);
    EXPECT_EQ(r.REFLABEL, c.label);
    // Judging alone leaves the listing line numbers unset.
    EXPECT_EQ(r.SLISTFROM, 0);
    EXPECT_EQ(r.SLISTTO, 0);
    EXPECT_EQ(INTERNALDISS[marked].REFERENCEFROM, src);
    EXPECT_EQ(INTERNALDISS[marked].MYLABEL, c.label);
    EXPECT_EQ(s.REFERENCETO, c.verdict == 4 ? 0 : marked);
  }
}

// The BNE at $4C40 aims at $4C40 + 2 + $0A = $4C4C, so it adds one reference in every combination
// of the two skip flags.
TEST(EngineVerdicts, TrapBoxes) {
  // JSR $2020 and JMP $4C4C whose targets begin instructions; a branch to $4C4C is judged always.
  load(0x2020, {0x60});
  load(0x4C4C, {0x60});
  load(0x0810, {0x20, 0x20, 0x20, 0x4C, 0x4C, 0x4C});
  load(0x4C40, {0xD0, 0x0A});
  struct Case {
    bool skipJsr, skipJmp;
    int jsrVerdict, jmpVerdict;
  };
  for (const Case& c : {Case{true, true, 0, 0}, Case{false, true, 1, 0}, Case{true, false, 0, 1},
                        Case{false, false, 1, 1}}) {
    // Each pass numbers its references afresh, as the count check below shows.
    decode();
    PASS2(c.skipJsr, c.skipJmp);
    EXPECT_EQ(entry(0x0810).REFERENCETYPE, c.jsrVerdict);
    EXPECT_EQ(entry(0x0813).REFERENCETYPE, c.jmpVerdict);
    EXPECT_EQ(entry(0x4C40).REFERENCETYPE, 1);
    EXPECT_EQ(entry(0x4C40).ALTERASS, "L_BRS_($4C4C)_($4C40) OK");
    EXPECT_EQ(IDNREF, 2 + c.jsrVerdict + c.jmpVerdict);
  }
}

// Both references share one target, but the target's REFERENCEFROM and label name the later call
// at $0813.
TEST(EngineVerdicts, TwoCallsToOneAddress) {
  load(0xFFD2, {0x60});
  load(0x0810, {0x20, 0xD2, 0xFF, 0x20, 0xD2, 0xFF});
  judge();
  ASSERT_EQ(IDNREF, 3);
  EXPECT_EQ(INTERNALREF[1].REFFROM, entryIndex(0x0810));
  EXPECT_EQ(INTERNALREF[2].REFFROM, entryIndex(0x0813));
  EXPECT_EQ(INTERNALREF[1].REFTO, INTERNALREF[2].REFTO);
  EXPECT_EQ(entry(0xFFD2).REFERENCEFROM, entryIndex(0x0813));
  EXPECT_EQ(entry(0xFFD2).MYLABEL, "L_JSR_($FFD2)_($0813) OK");
}

// JMP indirect, LDA absolute, RTS and RTI record no reference.
TEST(EngineVerdicts, OtherInstructionsAreNotJudged) {
  load(0x1000, {0xEA});
  load(0x0810, {0x6C, 0x00, 0x10, 0xAD, 0x00, 0x10, 0x60, 0x40});
  judge();
  EXPECT_EQ(IDNREF, 1);
  for (int a : {0x0810, 0x0813, 0x0816, 0x0817}) EXPECT_EQ(entry(a).REFERENCETYPE, 0);
}

// A second run replaces the references instead of appending, and slot 3, past the last one, keeps
// an empty label.
TEST(EngineVerdicts, SecondRunNumbersReferencesFromOne) {
  load(0x1000, {0xEA});
  load(0x0810, {0x4C, 0x00, 0x10, 0x4C, 0x00, 0x10});
  judge();
  EXPECT_EQ(IDNREF, 3);
  judge();
  EXPECT_EQ(IDNREF, 3);
  EXPECT_EQ(INTERNALREF[1].ID, 1);
  EXPECT_EQ(INTERNALREF[3].REFLABEL, "");
}
