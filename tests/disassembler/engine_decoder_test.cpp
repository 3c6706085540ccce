// The linear decoder and the two trial decoders on small images.
#include "platform/errors.h"
#include "tests/disassembler/engine_fixture.h"

using namespace korv::test;

// With no byte marked loaded, every address gets a not-loaded entry of kind 0 and no reference is
// found.
TEST(EngineDecoder, NothingLoadedGivesNotLoadedEntriesOnly) {
  memAt(0x2000) = 0xA9;  // written without a load mark, as the script does
  decode();
  // Entries run from index 1 and IDN stands one past the last: 65536 one-byte entries end at
  // 65537, and entry i covers address i-1.
  EXPECT_EQ(IDN, 65537);
  EXPECT_EQ(IDNREF, 1);
  for (long i = 1; i < IDN; ++i) ASSERT_EQ(INTERNALDISS[i].IDTYPE, 0);
  const TDISSENTRY& e = entry(0x2000);
  // A not-loaded entry shows $00, not the $A9 that sits in memory.
  EXPECT_EQ(e.ASS, ".byte $00");
  EXPECT_EQ(e.MONITOR, "00      ");
  EXPECT_EQ(e.ILLEGAL, 1);
  EXPECT_EQ(e.BYTEAMOUNT, 1);
  EXPECT_EQ(e.ID, 0x2001);
}

// Kind 3 is a decoded instruction and kind 4 a loaded byte that PASS1 leaves as data. Branches
// show their target: at $1000, D0 FE gives $1000+2-2 = $1000 and 10 10 gives $1000+2+$10 = $1012.
TEST(EngineDecoder, EntryKindsAndTexts) {
  struct Case {
    std::initializer_list<int> bytes;
    int type, illegal, amount;
    const char* monitor;
    const char* ass;
  };
  const Case cases[] = {
      {{0x00}, 4, 0, 1, "00      ", ".byte $00"},
      {{0xA7, 0x12}, 4, 0, 1, "A7      ", ".byte $A7"},
      {{0x60}, 3, 0, 1, "60      ", "RTS "},
      {{0xB8}, 3, 0, 1, "B8      ", "CLV "},
      {{0xF8}, 3, 0, 1, "F8      ", "SED "},
      {{0x0A}, 3, 0, 1, "0A      ", "ASL A "},
      {{0xA9, 0x00}, 3, 0, 2, "A9 00   ", "LDA #$00"},
      {{0xB1, 0xFB}, 3, 0, 2, "B1 FB   ", "LDA ($FB),Y "},
      {{0x11, 0xFB}, 3, 0, 2, "11 FB   ", "ORA ($FB),Y"},
      {{0x20, 0xD2, 0xFF}, 3, 0, 3, "20 D2 FF", "JSR $FFD2"},
      {{0x9D, 0x00, 0x04}, 3, 0, 3, "9D 00 04", "STA $0400,X "},
      {{0x6C, 0x14, 0x03}, 3, 0, 3, "6C 14 03", "JMP ($0314) "},
      {{0xD0, 0xFE}, 3, 0, 2, "D0 FE   ", "BNE $1000 "},
      {{0x10, 0x10}, 3, 0, 2, "10 10   ", "BPL $1012"},
  };
  for (const Case& c : cases) {
    // Each case gets a clear image; otherwise a longer case such as A7 12 would leave $1001 loaded
    // for the next one.
    RESET_SHARED_STATE();
    load(0x1000, c.bytes);
    decode();
    const TDISSENTRY& e = entry(0x1000);
    SCOPED_TRACE(c.ass);
    EXPECT_EQ(e.IDTYPE, c.type);
    EXPECT_EQ(e.ILLEGAL, c.illegal);
    EXPECT_EQ(e.BYTEAMOUNT, c.amount);
    EXPECT_EQ(e.MONITOR, c.monitor);
    EXPECT_EQ(e.ASS, c.ass);
    EXPECT_EQ(e.OPCODE, c.type == 3 ? *c.bytes.begin() : 0);
    // The next entry starts right behind this one.
    EXPECT_EQ(INTERNALDISS[entryIndex(0x1000) + 1].MEMORYADDRESS, "$" + korv::intToHex(0x1000 + c.amount, 4));
  }
}

TEST(EngineDecoder, EntriesTileTheImage) {
  load(0x0801, {0x20, 0xD2, 0xFF, 0xA9, 0x00, 0x60, 0x02, 0x4C, 0x01});
  decode();
  long expectedStart = 0;
  for (long i = 1; i < IDN; ++i) {
    ASSERT_EQ(INTERNALDISS[i].MEMORYADDRESS, "$" + korv::intToHex(expectedStart, 4));
    expectedStart += INTERNALDISS[i].BYTEAMOUNT;
  }
  // The sum may pass 0x10000, because an instruction at the top keeps its full length while its
  // operand wraps.
  EXPECT_GE(expectedStart, 0x10000);
  EXPECT_TRUE(INTERNALDISS[IDN].MEMORYADDRESS.isEmpty());
}

TEST(EngineDecoder, OperandBytesAreTakenWhateverTheirMarks) {
  // An instruction just before unloaded memory and one just before an excluded range.
  load(0x10FE, {0x8D, 0x20});
  memAt(0x1100) = 0xD0;  // not loaded
  load(0x2000, {0xAD, 0x11, 0xD0, 0xEA});
  decode({"$2001 - $2003   x"});
  EXPECT_EQ(entry(0x10FE).ASS, "STA $D020 ");
  // $1100 is the STA's high operand byte, so no entry begins there.
  EXPECT_EQ(entryIndex(0x1100), 0);
  EXPECT_EQ(entry(0x1101).IDTYPE, 0);
  EXPECT_EQ(entry(0x2000).ASS, "LDA $D011 ");
  // The LDA swallows the excluded $2001 and $2002; only $2003 is left, as a kind-2 entry that
  // still shows its byte.
  EXPECT_EQ(entry(0x2003).IDTYPE, 2);
  EXPECT_EQ(entry(0x2003).ASS, ".byte $EA");
  EXPECT_EQ(entry(0x2003).MONITOR, "EA      ");
}

// Start and end are read from fixed columns, in either case of hex. Overlapping ranges join, a
// start above the end excludes nothing, and unloaded bytes stay kind 0.
TEST(EngineDecoder, ExcludeRanges) {
  struct Case {
    QStringList lines;
    int first, last;  // excluded bytes among $1000-$100F, -1 for none
  };
  const Case cases[] = {
      {{"$1008 - $1004   start above end"}, -1, -1},
      {{"$1003 - $1003   one byte"}, 0x1003, 0x1003},
      {{"$1002 - $1005   a", "$1004 - $1009   b"}, 0x1002, 0x1009},
      {{"$c000 - $cfff   unrelated", "$100a - $100f   lower case"}, 0x100A, 0x100F},
      {{"$8000 - $9FFF   unloaded memory", "$0000 - $0000   "}, -1, -1},
  };
  for (const Case& c : cases) {
    RESET_SHARED_STATE();
    loadFill(0x1000, 0x100F, 0xEA);
    decode(c.lines);
    SCOPED_TRACE(c.lines.join('|').toStdString());
    for (int a = 0x1000; a <= 0x100F; ++a) {
      const bool excluded = a >= c.first && a <= c.last && c.first >= 0;
      EXPECT_EQ(entry(a).IDTYPE, excluded ? 2 : 3) << a;
    }
    EXPECT_EQ(entry(0x8000).IDTYPE, 0);
  }
}

// PASS1 is called directly so that its ConvertError can be caught. The damaged line fails only
// when the first loaded byte, $0801, is checked, after the entries below it are made.
TEST(EngineDecoder, DamagedExcludeLineFailsAtTheFirstLoadedByte) {
  load(0x0801, {0xEA});
  const QStringList lines = {"$0000 - $00FF   Zeropage", "$C0 - $CFFF   typed two digits"};
  OPCODEFILLER();
  try {
    PASS1(lines);
    FAIL() << "no error";
  } catch (const korv::ConvertError& e) {
    EXPECT_STREQ(e.what(), "\"$C0 -\" is an invalid integer");
  }
  EXPECT_EQ(IDN, 0x0802);  // the not-loaded entries below $0801
  EXPECT_EQ(IDNREF, 1);
  EXPECT_TRUE(INTERNALDISS[IDN].MEMORYADDRESS.isEmpty());
  // With nothing loaded the damaged line does no harm.
  RESET_SHARED_STATE();
  EXPECT_NO_THROW(PASS1(lines));
  EXPECT_EQ(IDN, 65537);
}

// The message quotes the field as read from its place in the line: an empty line gives only "$",
// and an end with three digits gives "$10F".
TEST(EngineDecoder, ShortExcludeLinesAreDamagedLines) {
  load(0x0801, {0xEA});
  OPCODEFILLER();
  struct Case {
    const char* line;
    const char* error;
  };
  const Case cases[] = {{"", "\"$\" is an invalid integer"},
                        {"$1000 - $10F", "\"$10F\" is an invalid integer"},
                        {"$1000 - $XYZW   x", "\"$XYZW\" is an invalid integer"}};
  for (const Case& c : cases) {
    try {
      PASS1({c.line});
      ADD_FAILURE() << "no error for " << c.line;
    } catch (const korv::ConvertError& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
}

// Operand bytes past $FFFF are read from $0000 on, so the JSR shows $00D2. It stays the last
// entry, and $0000 keeps its own entry.
TEST(EngineDecoder, InstructionsAtTheTopOfMemory) {
  load(0xFFFE, {0x20, 0xD2});
  decode();
  EXPECT_EQ(entry(0xFFFE).ASS, "JSR $00D2");
  EXPECT_EQ(entry(0xFFFE).MONITOR, "20 D2 00");
  EXPECT_EQ(IDN - 1, entryIndex(0xFFFE));
  RESET_SHARED_STATE();
  load(0xFFFF, {0xAD});
  decode();
  EXPECT_EQ(entry(0xFFFF).ASS, "LDA $0000 ");
  EXPECT_EQ(IDN, 65537);
}

TEST(EngineDecoder, BranchTargetsWrap) {
  // Targets wrap at 65536: at $FFF0, $FFF0+2+$7F = $10071 shows as $0071; at $0000, offset $80
  // gives 2-128, shown as $FF82.
  load(0xFFF0, {0xD0, 0x7F});
  load(0x0000, {0x10, 0xFF});
  decode();
  EXPECT_EQ(entry(0xFFF0).ASS, "BNE $0071 ");
  EXPECT_EQ(entry(0x0000).ASS, "BPL $0001");
  RESET_SHARED_STATE();
  load(0x0000, {0x10, 0x80});
  decode();
  EXPECT_EQ(entry(0x0000).ASS, "BPL $FF82");
}

TEST(EngineDecoder, TrialDecoders) {
  OPCODEFILLER();
  load(0x1000, {0xA7, 0x12, 0x0B, 0x12, 0x02, 0x93, 0x10, 0x00, 0x20, 0x02, 0x10, 0xEA, 0xEA, 0xEA, 0xEA});
  // The start is given as address plus one, here $1000, and -1 forces nothing. IDNPRE stands one
  // past the last entry, so 12 means eleven entries.
  PASS1_PREVIEW(0x1001, -1, -1);
  EXPECT_EQ(IDNPRE, 12);
  EXPECT_EQ(INTERNALDISS_PRE[1].ASS, ".byte $A7");
  EXPECT_EQ(INTERNALDISS_PRE[1].IDTYPE, 4);
  // The illegal decode reads $A7 as LAX, where the linear decode left it as data.
  PASS1_ILLEGAL(0x1001, -1, -1);
  EXPECT_EQ(IDNILLEGAL, 12);
  EXPECT_EQ(INTERNALDISS_ILLEGAL[1].ASS, "LAX $12  ILLEGAL");
  EXPECT_EQ(INTERNALDISS_ILLEGAL[1].ILLEGAL, 1);
  EXPECT_EQ(INTERNALDISS_ILLEGAL[2].ASS, "ANC #$12 ILLEGAL");
  EXPECT_EQ(INTERNALDISS_ILLEGAL[3].ASS, "JAM  ILLEGAL");
  EXPECT_EQ(INTERNALDISS_ILLEGAL[4].ASS, "SHA ($10),Y  ILLEGAL");
  EXPECT_EQ(INTERNALDISS_ILLEGAL[4].BYTEAMOUNT, 2);
  EXPECT_EQ(INTERNALDISS_ILLEGAL[5].ASS, ".byte $00");
  // LAX, ANC, JAM, SHA and the data byte take 2+2+1+2+1 = 8 bytes.
  EXPECT_EQ(INTERNALDISS_ILLEGAL[6].ASS, "JSR $1002");
  EXPECT_EQ(INTERNALDISS_ILLEGAL[6].MEMORYADDRESS, "$1008");

  // The first, then the first two entries forced to data; decoding resumes behind them.
  PASS1_PREVIEW(0x1001, 0x1001, -1);
  EXPECT_EQ(INTERNALDISS_PRE[1].IDTYPE, 2);
  EXPECT_EQ(INTERNALDISS_PRE[2].MEMORYADDRESS, "$1001");
  // Forcing 0x1002 as well makes LAX's operand byte at $1001 a data entry, so ANC begins at $1002.
  PASS1_ILLEGAL(0x1001, 0x1001, 0x1002);
  EXPECT_EQ(INTERNALDISS_ILLEGAL[1].IDTYPE, 2);
  EXPECT_EQ(INTERNALDISS_ILLEGAL[1].ASS, ".byte $A7");
  EXPECT_EQ(INTERNALDISS_ILLEGAL[2].IDTYPE, 2);
  EXPECT_EQ(INTERNALDISS_ILLEGAL[2].ASS, ".byte $12");
  EXPECT_EQ(INTERNALDISS_ILLEGAL[3].MEMORYADDRESS, "$1002");
  EXPECT_EQ(INTERNALDISS_ILLEGAL[3].ASS, "ANC #$12 ILLEGAL");

  // A not-loaded byte stays not loaded when forced; the exclude list plays no part.
  PASS1_PREVIEW(0x0FFF, 0x0FFF, -1);
  // Start 0x0FFF is address $0FFE, so entries 1 and 2 are the unloaded $0FFE and $0FFF.
  EXPECT_EQ(INTERNALDISS_PRE[1].IDTYPE, 0);
  EXPECT_EQ(INTERNALDISS_PRE[2].IDTYPE, 0);
  EXPECT_EQ(INTERNALDISS_PRE[3].ASS, ".byte $A7");
}

TEST(EngineDecoder, TrialDecodeAtTheLastAddressMakesOneEntry) {
  OPCODEFILLER();
  load(0xFFFF, {0xEA});
  PASS1_ILLEGAL(65536, -1, -1);
  EXPECT_EQ(IDNILLEGAL, 2);
  EXPECT_EQ(INTERNALDISS_ILLEGAL[1].ASS, "NOP ");
  // Entries of an earlier, longer decode are cleared.
  EXPECT_TRUE(INTERNALDISS_ILLEGAL[2].ASS.isEmpty());
}

TEST(EngineDecoder, SecondDecodeClearsTheOldEntries) {
  loadFill(0x1000, 0x1FFF, 0x00);  // 4096 one-byte entries more than the code below
  judge();
  RESET_SHARED_STATE();
  load(0x1000, {0x4C, 0x00, 0x10});
  judge();
  // The JMP at $1000 refers to its own address, which gives one reference.
  EXPECT_EQ(IDNREF, 2);
  // This run has fewer entries than the first, so the slot at IDN held an old entry.
  const TDISSENTRY& e = INTERNALDISS[IDN];
  EXPECT_EQ(e.IDTYPE, 0);
  EXPECT_TRUE(e.ASS.isEmpty());
  EXPECT_TRUE(e.MEMORYADDRESS.isEmpty());
}

TEST(EngineDecoder, SecondDecodeClearsTheOldReferences) {
  load(0x1000, {0x4C, 0x00, 0x10, 0x20, 0x00, 0x10});
  judge();
  ASSERT_EQ(IDNREF, 3);
  RESET_SHARED_STATE();
  judge();
  EXPECT_EQ(IDNREF, 1);
  for (long j = 1; j <= 2; ++j) {
    EXPECT_EQ(INTERNALREF[j].REFFROM, 0);
    EXPECT_TRUE(INTERNALREF[j].REFLABEL.isEmpty());
  }
}

TEST(EngineDecoder, TrialDecodeBeforeAnyRunEnds) {
  // The opcode rows are still zero: no row matches, every byte is data.
  load(0x1000, {0x00, 0xA9, 0x00});
  PASS1_PREVIEW(0x1001, -1, -1);
  EXPECT_EQ(IDNPRE, 12);
  EXPECT_EQ(INTERNALDISS_PRE[1].IDTYPE, 4);
  EXPECT_EQ(INTERNALDISS_PRE[2].ASS, ".byte $A9");
}

TEST(EngineDecoder, WhichValuesEachDecoderKnows) {
  // Every value at a multiple of four, the rest zero: each starts an entry of its own.
  for (int v = 0; v < 256; ++v) load(0x2000 + 4 * v, {v, 0x00, 0x00, 0x00});
  decode();
  int unknownToPass1 = 0;
  // For values from $01 on, the value's row in MYOPCODES decides. Up to row 150, PASS1 and the
  // preview both decode it. Past row 150, both leave it as data, and only the illegal decode reads
  // it, with ILLEGAL 1.
  for (int v = 1; v < 256; ++v) {
    const TDISSENTRY& e = entry(0x2000 + 4 * v);
    const long r = [&] {
      for (long row = 0; row <= 255; ++row)
        if (MYOPCODES[row].OPCODE == v) return row;
      return -1L;
    }();
    EXPECT_EQ(e.IDTYPE, r <= 150 ? 3 : 4) << v;
    if (e.IDTYPE == 4) ++unknownToPass1;
    PASS1_PREVIEW(0x2000 + 4 * v + 1, -1, -1);
    EXPECT_EQ(INTERNALDISS_PRE[1].IDTYPE, e.IDTYPE) << v;
    PASS1_ILLEGAL(0x2000 + 4 * v + 1, -1, -1);
    EXPECT_EQ(INTERNALDISS_ILLEGAL[1].IDTYPE, 3) << v;
    EXPECT_EQ(INTERNALDISS_ILLEGAL[1].ILLEGAL, r <= 150 ? 0 : 1) << v;
  }
  // 105 of the 255 values from $01 have rows past 150.
  EXPECT_EQ(unknownToPass1, 105);
  EXPECT_EQ(entry(0x2000).IDTYPE, 4);
}
