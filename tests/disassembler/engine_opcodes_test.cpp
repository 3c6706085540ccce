// The opcode table against a 6502 opcode matrix written out independently, row by row of the
// chip's 16 x 16 grid.
#include <QSet>
#include <map>

#include "tests/disassembler/engine_fixture.h"

namespace {

// Mnemonic and mode of every value; modes: imp acc imm zp zpx zpy abs abx aby izx izy rel ind.
// Undocumented values are marked with a leading "*".
// clang-format off
const char* const MATRIX[256] = {
 "BRK imp","ORA izx","*JAM imp","*SLO izx","*NOP zp","ORA zp","ASL zp","*SLO zp","PHP imp","ORA imm","ASL acc","*ANC imm","*NOP abs","ORA abs","ASL abs","*SLO abs",
 "BPL rel","ORA izy","*JAM imp","*SLO izy","*NOP zpx","ORA zpx","ASL zpx","*SLO zpx","CLC imp","ORA aby","*NOP imp","*SLO aby","*NOP abx","ORA abx","ASL abx","*SLO abx",
 "JSR abs","AND izx","*JAM imp","*RLA izx","BIT zp","AND zp","ROL zp","*RLA zp","PLP imp","AND imm","ROL acc","*ANC imm","BIT abs","AND abs","ROL abs","*RLA abs",
 "BMI rel","AND izy","*JAM imp","*RLA izy","*NOP zpx","AND zpx","ROL zpx","*RLA zpx","SEC imp","AND aby","*NOP imp","*RLA aby","*NOP abx","AND abx","ROL abx","*RLA abx",
 "RTI imp","EOR izx","*JAM imp","*SRE izx","*NOP zp","EOR zp","LSR zp","*SRE zp","PHA imp","EOR imm","LSR acc","*ASR imm","JMP abs","EOR abs","LSR abs","*SRE abs",
 "BVC rel","EOR izy","*JAM imp","*SRE izy","*NOP zpx","EOR zpx","LSR zpx","*SRE zpx","CLI imp","EOR aby","*NOP imp","*SRE aby","*NOP abx","EOR abx","LSR abx","*SRE abx",
 "RTS imp","ADC izx","*JAM imp","*RRA izx","*NOP zp","ADC zp","ROR zp","*RRA zp","PLA imp","ADC imm","ROR acc","*ARR imm","JMP ind","ADC abs","ROR abs","*RRA abs",
 "BVS rel","ADC izy","*JAM imp","*RRA izy","*NOP zpx","ADC zpx","ROR zpx","*RRA zpx","SEI imp","ADC aby","*NOP imp","*RRA aby","*NOP abx","ADC abx","ROR abx","*RRA abx",
 "*NOP imm","STA izx","*NOP imm","*SAX izx","STY zp","STA zp","STX zp","*SAX zp","DEY imp","*NOP imm","TXA imp","*ANE imm","STY abs","STA abs","STX abs","*SAX abs",
 "BCC rel","STA izy","*JAM imp","*SHA izy","STY zpx","STA zpx","STX zpy","*SAX zpy","TYA imp","STA aby","TXS imp","*SHS aby","*SHY abx","STA abx","*SHX aby","*SHA aby",
 "LDY imm","LDA izx","LDX imm","*LAX izx","LDY zp","LDA zp","LDX zp","*LAX zp","TAY imp","LDA imm","TAX imp","*LXA imm","LDY abs","LDA abs","LDX abs","*LAX abs",
 "BCS rel","LDA izy","*JAM imp","*LAX izy","LDY zpx","LDA zpx","LDX zpy","*LAX zpy","CLV imp","LDA aby","TSX imp","*LAS aby","LDY abx","LDA abx","LDX aby","*LAX aby",
 "CPY imm","CMP izx","*NOP imm","*DCP izx","CPY zp","CMP zp","DEC zp","*DCP zp","INY imp","CMP imm","DEX imp","*SBX imm","CPY abs","CMP abs","DEC abs","*DCP abs",
 "BNE rel","CMP izy","*JAM imp","*DCP izy","*NOP zpx","CMP zpx","DEC zpx","*DCP zpx","CLD imp","CMP aby","*NOP imp","*DCP aby","*NOP abx","CMP abx","DEC abx","*DCP abx",
 "CPX imm","SBC izx","*NOP imm","*ISB izx","CPX zp","SBC zp","INC zp","*ISB zp","INX imp","SBC imm","NOP imp","*SBC imm","CPX abs","SBC abs","INC abs","*ISB abs",
 "BEQ rel","SBC izy","*JAM imp","*ISB izy","*NOP zpx","SBC zpx","INC zpx","*ISB zpx","SED imp","SBC aby","*NOP imp","*ISB aby","*NOP abx","SBC abx","INC abx","*ISB abx",
};
// clang-format on

struct Mode {
  // Operand template placed after the mnemonic in the table's text; it uses $FF or $FFFF as
  // placeholders rather than real operand values, so OPTEXT is compared with this template.
  const char* operand;
  // Instruction length including the opcode byte: 1 for imp and acc, 2 for a one-byte operand (rel
  // included), 3 for the absolute and indirect forms.
  int bytes;
  // Expected TYP text compared exactly; some entries end with a blank and others do not, and that
  // spacing is part of the check.
  const char* typ;
};

// Keyed by the mode word of a MATRIX cell; the test reads it with at(), which throws on a word
// that is not listed here.
const std::map<QString, Mode> MODES = {
    {"imp", {"", 1, "Implied "}},         {"acc", {"A", 1, "Accumulator "}},
    {"imm", {"#$FF", 2, "Immediate "}},   {"zp", {"$FF", 2, "ZeroPage"}},
    {"zpx", {"$FF,X", 2, "ZeroPage,X"}},  {"zpy", {"$FF,Y", 2, "ZeroPage,Y"}},
    {"abs", {"$FFFF", 3, "Absolute"}},    {"abx", {"$FFFF,X", 3, "Absolute,X"}},
    {"aby", {"$FFFF,Y", 3, "Absolute,Y"}}, {"izx", {"($FF,X)", 2, "(Indirect,X)"}},
    {"izy", {"($FF),Y", 2, "(Indirect),Y"}}, {"rel", {"$FFFF", 2, "Relative"}},
    {"ind", {"($FFFF)", 3, "(Abs.Indirect) "}},
};

// Returns the row index only when exactly one of the 256 rows carries the value, so a missing
// value and a value held by two rows both give -1.
long rowOf(int value) {
  long found = -1;
  int hits = 0;
  for (long r = 0; r <= 255; ++r)
    if (MYOPCODES[r].OPCODE == value) {
      found = r;
      ++hits;
    }
  return hits == 1 ? found : -1;
}

}  // namespace

// Checks values 1 to 255 only; value 0 is left to the next test because its row differs from the
// matrix.
TEST(EngineOpcodes, EveryValueMatchesTheChip) {
  OPCODEFILLER();
  int undocumented = 0;
  for (int v = 1; v < 256; ++v) {
    // The value is printed as two lowercase hex digits, e.g. 26 gives "$1a".
    SCOPED_TRACE(QString("opcode $%1").arg(v, 2, 16, QChar('0')).toStdString());
    QString cell = MATRIX[v];
    const bool illegal = cell.startsWith('*');
    // The marker is stripped so that the cell parses like a documented one; for example "*SLO izx"
    // becomes mnemonic SLO, mode izx.
    if (illegal) cell.remove(0, 1), ++undocumented;
    const QString mnemonic = cell.section(' ', 0, 0);
    const QString mode = cell.section(' ', 1, 1);
    const Mode m = MODES.at(mode);
    const long r = rowOf(v);
    // ASSERT ends the whole test here because every check below indexes the table with r.
    ASSERT_GE(r, 0) << "value not in exactly one row";
    const TOPCODES& row = MYOPCODES[r];
    // Each row's NO field must equal its own position in the table.
    EXPECT_EQ(row.NO, r);
    EXPECT_EQ(row.BYTES, m.bytes);
    EXPECT_EQ(row.ILLEGAL, illegal ? 1 : 0);
    // Undocumented values sit in rows 151 to 255 and documented ones in rows 1 to 150; row 0
    // belongs to neither group.
    if (illegal) {
      EXPECT_GE(r, 151);
    } else {
      EXPECT_GE(r, 1);
      EXPECT_LE(r, 150);
    }
    QString typ = m.typ;
    // The stack instructions are the only implied ones that carry their own type text.
    if (mode == "imp" && QStringList{"PHP", "PLP", "PHA", "PLA", "RTI", "RTS"}.contains(mnemonic))
      typ = "Implied/Stack ";
    EXPECT_EQ(row.TYP, typ);
    // The closing blank: implied rows are the mnemonic and one blank; immediate rows and a few
    // documented ones end with the operand; all others carry one blank after it.
    const bool endsWithOperand =
        mode == "imm" ||
        (!illegal && (mnemonic == "ORA" || (mnemonic == "AND" && mode == "zp") || mnemonic == "BPL" ||
                      mnemonic == "JSR" || (mnemonic == "JMP" && mode == "abs")));
    // For example, ORA abs gives "ORA $FFFF", LDA abs gives "LDA $FFFF " and CLC gives "CLC ".
    QString expected = mnemonic + " ";
    if (mode != "imp") expected += QString(m.operand) + (endsWithOperand ? "" : " ");
    EXPECT_EQ(row.OPTEXT, expected);
  }
  // The 150 documented rows and these 105 together make up all 255 values checked.
  EXPECT_EQ(undocumented, 105);
}

// Row 0 holds BRK, but it has ILLEGAL 2 and type "JAM ", which departs from the matrix cell "BRK
// imp".
TEST(EngineOpcodes, RowZeroIsBrkAndNoDecoderFindsIt) {
  OPCODEFILLER();
  EXPECT_EQ(MYOPCODES[0].OPCODE, 0);
  EXPECT_EQ(MYOPCODES[0].OPTEXT, "BRK ");
  EXPECT_EQ(MYOPCODES[0].BYTES, 1);
  EXPECT_EQ(MYOPCODES[0].ILLEGAL, 2);
  EXPECT_EQ(MYOPCODES[0].TYP, "JAM ");
  // A loaded $00 is an unknown byte for the linear decoder and for both trial decoders.
  korv::test::load(0x1000, {0x00, 0x00});
  PASS1({});
  EXPECT_EQ(korv::test::entry(0x1000).IDTYPE, 4);
  // The trial decoders start at the second $00; their entry 1 is that byte.
  PASS1_PREVIEW(0x1001, -1, -1);
  EXPECT_EQ(INTERNALDISS_PRE[1].IDTYPE, 4);
  PASS1_ILLEGAL(0x1001, -1, -1);
  EXPECT_EQ(INTERNALDISS_ILLEGAL[1].IDTYPE, 4);
}

// Adjacent rows with the same mnemonic collapse into one item, so a mnemonic split across two
// groups appears twice and fails the comparison.
TEST(EngineOpcodes, DocumentedRowsAreGroupedByMnemonicInTheirOrder) {
  OPCODEFILLER();
  QStringList order;
  for (long r = 1; r <= 150; ++r) {
    const QString m = MYOPCODES[r].OPTEXT.left(3);
    if (order.isEmpty() || order.last() != m) order << m;
  }
  const QStringList expected = QString("ORA BPL NOP JSR AND BIT ROL BMI RTI EOR LSR BVC RTS ADC ROR BVS STA STY "
                                       "STX BCC LDY LDA LDX BCS CPY CMP DEC BNE CPX SBC INC BEQ PHP CLC PLP SEC "
                                       "PHA JMP CLI PLA SEI DEY TXA TYA TXS TAY TAX TSX INY DEX CLD INX ASL CLV SED")
                                   .split(' ');
  EXPECT_EQ(order, expected);
}

// The second fill has to leave every row's text and type exactly as the first fill wrote them, so
// repeating the fill must not change or extend any row.
TEST(EngineOpcodes, FillingAgainWritesTheSameRows) {
  OPCODEFILLER();
  QStringList first;
  for (long r = 0; r <= 255; ++r) first << MYOPCODES[r].OPTEXT + MYOPCODES[r].TYP;
  OPCODEFILLER();
  for (long r = 0; r <= 255; ++r) EXPECT_EQ(MYOPCODES[r].OPTEXT + MYOPCODES[r].TYP, first[r]);
}
