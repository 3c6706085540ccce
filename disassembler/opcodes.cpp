// The 6502/6510 opcode table. Row 0 is BRK, which no decoder searches; rows 1-150 hold the
// documented opcodes grouped by mnemonic, rows 151-255 the undocumented ones. Each value
// occurs in exactly one row, so the order inside a block changes no result.
#include "disassembler/engine.h"

namespace {

// Addressing modes; modeInfo turns each into the operand text, the instruction size and the type
// label that writeRow copies into an opcode row.
enum Mode { IMP, ACC, IMM, ZP, ZPX, ZPY, ABS, ABSX, ABSY, INDX, INDY, REL, IND };

// One source row. writeRow copies it into MYOPCODES at a row number given by its position in
// DOCUMENTED or UNDOCUMENTED.
struct Row {
  uint8_t opcode;
  const char* mnemonic;
  Mode mode;
};

// clang-format off
constexpr Row DOCUMENTED[150] = {
  {0x09,"ORA",IMM},{0x05,"ORA",ZP},{0x15,"ORA",ZPX},{0x0D,"ORA",ABS},{0x1D,"ORA",ABSX},
  {0x19,"ORA",ABSY},{0x01,"ORA",INDX},{0x11,"ORA",INDY},
  {0x10,"BPL",REL},
  {0xEA,"NOP",IMP},
  {0x20,"JSR",ABS},
  {0x29,"AND",IMM},{0x25,"AND",ZP},{0x35,"AND",ZPX},{0x2D,"AND",ABS},{0x3D,"AND",ABSX},
  {0x39,"AND",ABSY},{0x21,"AND",INDX},{0x31,"AND",INDY},
  {0x24,"BIT",ZP},{0x2C,"BIT",ABS},
  {0x2A,"ROL",ACC},{0x26,"ROL",ZP},{0x36,"ROL",ZPX},{0x2E,"ROL",ABS},{0x3E,"ROL",ABSX},
  {0x30,"BMI",REL},
  {0x40,"RTI",IMP},
  {0x49,"EOR",IMM},{0x45,"EOR",ZP},{0x55,"EOR",ZPX},{0x4D,"EOR",ABS},{0x5D,"EOR",ABSX},
  {0x59,"EOR",ABSY},{0x41,"EOR",INDX},{0x51,"EOR",INDY},
  {0x4A,"LSR",ACC},{0x46,"LSR",ZP},{0x56,"LSR",ZPX},{0x4E,"LSR",ABS},{0x5E,"LSR",ABSX},
  {0x50,"BVC",REL},
  {0x60,"RTS",IMP},
  {0x69,"ADC",IMM},{0x65,"ADC",ZP},{0x75,"ADC",ZPX},{0x6D,"ADC",ABS},{0x7D,"ADC",ABSX},
  {0x79,"ADC",ABSY},{0x61,"ADC",INDX},{0x71,"ADC",INDY},
  {0x6A,"ROR",ACC},{0x66,"ROR",ZP},{0x76,"ROR",ZPX},{0x6E,"ROR",ABS},{0x7E,"ROR",ABSX},
  {0x70,"BVS",REL},
  {0x85,"STA",ZP},{0x95,"STA",ZPX},{0x8D,"STA",ABS},{0x9D,"STA",ABSX},{0x99,"STA",ABSY},
  {0x81,"STA",INDX},{0x91,"STA",INDY},
  {0x84,"STY",ZP},{0x94,"STY",ZPX},{0x8C,"STY",ABS},
  {0x86,"STX",ZP},{0x96,"STX",ZPY},{0x8E,"STX",ABS},
  {0x90,"BCC",REL},
  {0xA0,"LDY",IMM},{0xA4,"LDY",ZP},{0xB4,"LDY",ZPX},{0xAC,"LDY",ABS},{0xBC,"LDY",ABSX},
  {0xA9,"LDA",IMM},{0xA5,"LDA",ZP},{0xB5,"LDA",ZPX},{0xAD,"LDA",ABS},{0xBD,"LDA",ABSX},
  {0xB9,"LDA",ABSY},{0xA1,"LDA",INDX},{0xB1,"LDA",INDY},
  {0xA2,"LDX",IMM},{0xA6,"LDX",ZP},{0xB6,"LDX",ZPY},{0xAE,"LDX",ABS},{0xBE,"LDX",ABSY},
  {0xB0,"BCS",REL},
  {0xC0,"CPY",IMM},{0xC4,"CPY",ZP},{0xCC,"CPY",ABS},
  {0xC9,"CMP",IMM},{0xC5,"CMP",ZP},{0xD5,"CMP",ZPX},{0xCD,"CMP",ABS},{0xDD,"CMP",ABSX},
  {0xD9,"CMP",ABSY},{0xC1,"CMP",INDX},{0xD1,"CMP",INDY},
  {0xC6,"DEC",ZP},{0xD6,"DEC",ZPX},{0xCE,"DEC",ABS},{0xDE,"DEC",ABSX},
  {0xD0,"BNE",REL},
  {0xE0,"CPX",IMM},{0xE4,"CPX",ZP},{0xEC,"CPX",ABS},
  {0xE9,"SBC",IMM},{0xE5,"SBC",ZP},{0xF5,"SBC",ZPX},{0xED,"SBC",ABS},{0xFD,"SBC",ABSX},
  {0xF9,"SBC",ABSY},{0xE1,"SBC",INDX},{0xF1,"SBC",INDY},
  {0xE6,"INC",ZP},{0xF6,"INC",ZPX},{0xEE,"INC",ABS},{0xFE,"INC",ABSX},
  {0xF0,"BEQ",REL},
  {0x08,"PHP",IMP},{0x18,"CLC",IMP},{0x28,"PLP",IMP},{0x38,"SEC",IMP},{0x48,"PHA",IMP},
  {0x4C,"JMP",ABS},{0x6C,"JMP",IND},
  {0x58,"CLI",IMP},{0x68,"PLA",IMP},{0x78,"SEI",IMP},{0x88,"DEY",IMP},{0x8A,"TXA",IMP},
  {0x98,"TYA",IMP},{0x9A,"TXS",IMP},{0xA8,"TAY",IMP},{0xAA,"TAX",IMP},{0xBA,"TSX",IMP},
  {0xC8,"INY",IMP},{0xCA,"DEX",IMP},{0xD8,"CLD",IMP},{0xE8,"INX",IMP},
  {0x0A,"ASL",ACC},{0x06,"ASL",ZP},{0x16,"ASL",ZPX},{0x0E,"ASL",ABS},{0x1E,"ASL",ABSX},
  {0xB8,"CLV",IMP},{0xF8,"SED",IMP},
};

// Written to rows 151-255 with kUndocumentedOpcode. Only PASS1_ILLEGAL's trial decode reaches
// these rows, since PASS1 and PASS1_PREVIEW build their lookup from rows 1-150 only.
constexpr Row UNDOCUMENTED[105] = {
  {0x6B,"ARR",IMM},
  {0x4B,"ASR",IMM},
  {0xC7,"DCP",ZP},{0xD7,"DCP",ZPX},{0xCF,"DCP",ABS},{0xDF,"DCP",ABSX},{0xDB,"DCP",ABSY},
  {0xC3,"DCP",INDX},{0xD3,"DCP",INDY},
  {0xE7,"ISB",ZP},{0xF7,"ISB",ZPX},{0xEF,"ISB",ABS},{0xFF,"ISB",ABSX},{0xFB,"ISB",ABSY},
  {0xE3,"ISB",INDX},{0xF3,"ISB",INDY},
  {0x02,"JAM",IMP},{0x12,"JAM",IMP},{0x22,"JAM",IMP},{0x32,"JAM",IMP},{0x42,"JAM",IMP},
  {0x52,"JAM",IMP},{0x62,"JAM",IMP},{0x72,"JAM",IMP},{0x92,"JAM",IMP},{0xB2,"JAM",IMP},
  {0xD2,"JAM",IMP},{0xF2,"JAM",IMP},
  {0xBB,"LAS",ABSY},
  {0xA7,"LAX",ZP},{0xB7,"LAX",ZPY},{0xAF,"LAX",ABS},{0xBF,"LAX",ABSY},{0xA3,"LAX",INDX},
  {0xB3,"LAX",INDY},
  {0xAB,"LXA",IMM},
  {0x1A,"NOP",IMP},{0x3A,"NOP",IMP},{0x5A,"NOP",IMP},{0x7A,"NOP",IMP},{0xDA,"NOP",IMP},
  {0xFA,"NOP",IMP},
  {0x80,"NOP",IMM},{0x82,"NOP",IMM},{0x89,"NOP",IMM},{0xC2,"NOP",IMM},{0xE2,"NOP",IMM},
  {0x04,"NOP",ZP},{0x44,"NOP",ZP},{0x64,"NOP",ZP},
  {0x14,"NOP",ZPX},{0x34,"NOP",ZPX},{0x54,"NOP",ZPX},{0x74,"NOP",ZPX},{0xD4,"NOP",ZPX},
  {0xF4,"NOP",ZPX},
  {0x0C,"NOP",ABS},
  {0x1C,"NOP",ABSX},{0x3C,"NOP",ABSX},{0x5C,"NOP",ABSX},{0x7C,"NOP",ABSX},{0xDC,"NOP",ABSX},
  {0xFC,"NOP",ABSX},
  {0x27,"RLA",ZP},{0x37,"RLA",ZPX},{0x2F,"RLA",ABS},{0x3F,"RLA",ABSX},{0x3B,"RLA",ABSY},
  {0x23,"RLA",INDX},{0x33,"RLA",INDY},
  {0x67,"RRA",ZP},{0x77,"RRA",ZPX},{0x6F,"RRA",ABS},{0x7F,"RRA",ABSX},{0x7B,"RRA",ABSY},
  {0x63,"RRA",INDX},{0x73,"RRA",INDY},
  {0x87,"SAX",ZP},{0x97,"SAX",ZPY},{0x8F,"SAX",ABS},{0x83,"SAX",INDX},
  {0xEB,"SBC",IMM},
  {0xCB,"SBX",IMM},
  {0x93,"SHA",INDY},{0x9F,"SHA",ABSY},
  {0x9B,"SHS",ABSY},
  {0x9E,"SHX",ABSY},
  {0x9C,"SHY",ABSX},
  {0x07,"SLO",ZP},{0x17,"SLO",ZPX},{0x0F,"SLO",ABS},{0x1F,"SLO",ABSX},{0x1B,"SLO",ABSY},
  {0x03,"SLO",INDX},{0x13,"SLO",INDY},
  {0x47,"SRE",ZP},{0x57,"SRE",ZPX},{0x4F,"SRE",ABS},{0x5F,"SRE",ABSX},{0x5B,"SRE",ABSY},
  {0x43,"SRE",INDX},{0x53,"SRE",INDY},
  {0x0B,"ANC",IMM},{0x2B,"ANC",IMM},
  {0x8B,"ANE",IMM},
};
// clang-format on

struct ModeInfo {
  // The operand as it is written after the mnemonic in OPTEXT.
  const char* operand;
  // Instruction length counting the opcode, 1 to 3. The decoders step by it. REL is 2 even though
  // its operand text shows four digits, because the branch target is computed from one signed
  // byte.
  int32_t bytes;
  // Copied into the row's TYP field. For stack instructions writeRow replaces it.
  const char* typ;
};

// The switch covers every Mode value, so the final return is reached only for a value outside the
// enum.
ModeInfo modeInfo(Mode m) {
  switch (m) {
    case IMP: return {"", 1, "Implied "};
    case ACC: return {"A", 1, "Accumulator "};
    case IMM: return {"#$FF", 2, "Immediate "};
    case ZP: return {"$FF", 2, "ZeroPage"};
    case ZPX: return {"$FF,X", 2, "ZeroPage,X"};
    case ZPY: return {"$FF,Y", 2, "ZeroPage,Y"};
    case ABS: return {"$FFFF", 3, "Absolute"};
    case ABSX: return {"$FFFF,X", 3, "Absolute,X"};
    case ABSY: return {"$FFFF,Y", 3, "Absolute,Y"};
    case INDX: return {"($FF,X)", 2, "(Indirect,X)"};
    case INDY: return {"($FF),Y", 2, "(Indirect),Y"};
    case REL: return {"$FFFF", 2, "Relative"};
    case IND: return {"($FFFF)", 3, "(Abs.Indirect) "};
  }
  return {"", 1, ""};
}

// Most templates end with a blank after the operand; these historic ones end with the operand.
bool closesWithOperand(const QString& mnemonic, Mode m, bool undocumented) {
  // Immediate always ends at the operand, undocumented or not. For example, ANC 0x0B gives "ANC
  // #$FF".
  if (m == IMM) return true;
  // Every other undocumented mode ends with a blank. For example, NOP 0x1C gives "NOP $FFFF,X ".
  if (undocumented) return false;
  // ORA ends at the operand in all its modes, e.g. "ORA ($FF),Y".
  if (mnemonic == "ORA") return true;
  if (mnemonic == "AND" && m == ZP) return true;
  if (m == REL && mnemonic == "BPL") return true;
  // Only the absolute forms count here: JMP 0x6C (IND) still gives "JMP ($FFFF) ".
  if (m == ABS && (mnemonic == "JSR" || mnemonic == "JMP")) return true;
  return false;
}

// Fills MYOPCODES row `no` from `r`. `illegal` is stored as ILLEGAL and also decides the
// trailing-blank rule through closesWithOperand.
void writeRow(int32_t no, const Row& r, int32_t illegal) {
  const QString mnemonic = QString::fromLatin1(r.mnemonic);
  const ModeInfo info = modeInfo(r.mode);
  // The blank after the mnemonic is kept even with no operand, so an implied row reads e.g. "RTS
  // ".
  QString text = mnemonic + ' ';
  QString typ = QString::fromLatin1(info.typ);
  // Only implied rows skip the operand. Accumulator rows take "A", so ROL 0x2A gives "ROL A ",
  // because no accumulator mnemonic is in closesWithOperand's list.
  if (r.mode == IMP) {
    // These six move data through the stack, so they get their own type label; other implied rows
    // keep "Implied ".
    if (mnemonic == "PHP" || mnemonic == "PLP" || mnemonic == "PHA" || mnemonic == "PLA" ||
        mnemonic == "RTI" || mnemonic == "RTS")
      typ = QStringLiteral("Implied/Stack ");
  } else {
    text += QString::fromLatin1(info.operand);
    if (!closesWithOperand(mnemonic, r.mode, illegal == korv::kUndocumentedOpcode)) text += ' ';
  }
  // Row number and OPCODE differ: the table is ordered by mnemonic groups, and opcodeRows later
  // maps opcode values back to rows.
  TOPCODES& row = MYOPCODES[no];
  row.NO = no;
  row.OPCODE = r.opcode;
  row.OPTEXT = text;
  row.BYTES = info.bytes;
  row.ILLEGAL = illegal;
  row.TYP = typ;
}

}  // namespace

// Must run before any decode, because opcodeRows reads MYOPCODES. On an unfilled table every row
// has size 0, so opcodeRows skips them all and every loaded byte is decoded as unknown data.
void OPCODEFILLER() {
  // Row 0 is written by hand: decoders search rows from 1, so BRK never decodes as an instruction.
  TOPCODES& brk = MYOPCODES[0];
  brk.NO = 0;
  brk.OPCODE = 0x00;
  brk.OPTEXT = QStringLiteral("BRK ");
  brk.BYTES = 1;
  brk.ILLEGAL = korv::kBrkRow;
  brk.TYP = QStringLiteral("JAM ");
  // i + 1 leaves row 0 to BRK. The bound 150 matches DOCUMENTED's size and PASS1's
  // opcodeRows(150).
  for (int32_t i = 0; i < 150; ++i) writeRow(i + 1, DOCUMENTED[i], korv::kDocumentedOpcode);
  // i + 151 follows directly on the documented rows and ends at row 255, the last row
  // PASS1_ILLEGAL searches.
  for (int32_t i = 0; i < 105; ++i) writeRow(i + 151, UNDOCUMENTED[i], korv::kUndocumentedOpcode);
}
