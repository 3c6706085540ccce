#pragma once
// The disassembler's tables: one entry per decoded instruction or data byte of the memory
// image, one reference per judged jump, call or branch, the two small tables of the trial
// decoders, the opcode table and the I/O and ROM comment table. Only the disassembler writes
// them; they live with the shared state so that every part of it sees the same run.
#include <QString>
#include <cstdint>

#include "platform/fixedarray.h"

// One decoded instruction or data byte.
struct TDISSENTRY {
  int32_t ID = 0;
  int32_t IDTYPE = 0;         // entry kind: korv::kNotLoadedEntry and the rest below
  int32_t ILLEGAL = 0;        // the row's opcode kind, or korv::kSetAsideData / kUnknownData
  int32_t OPCODE = 0;
  int32_t BYTEAMOUNT = 0;
  int32_t REFERENCETO = 0;
  int32_t REFERENCETYPE = 0;  // target verdict: korv::kNoVerdict and the rest below
  int32_t REFERENCEFROM = 0;
  QString MYLABEL;
  QString MEMORYADDRESS;      // "$" and four upper-case hex digits
  QString MONITOR;            // the entry's bytes, always 8 characters
  QString ASS;                // the instruction text or ".byte $hh"
  QString ALTERASS;           // the label text printed in place of the operand
  QString COMMENT;
  // The address of the entry's first byte as a number, 0 to $FFFF, set by the decoder beside
  // MEMORYADDRESS, so that the passes need not read it back from the text.
  int32_t address = 0;
};

// One judged jump, call or branch.
struct TDISREF {
  int32_t ID = 0;
  int32_t REFID = 0;
  int32_t REFIDTYPE = 0;  // the verdict: korv::kVerdictOk, kVerdictJam or kVerdictBad
  int32_t REFTO = 0;      // entry above whose listing line the label stands
  int32_t REFFROM = 0;    // the jumping entry
  int32_t SLISTFROM = 0;  // listing line of the jumping entry
  int32_t SLISTTO = 0;    // listing line of the label
  QString REFLABEL;
};

namespace korv {

// Entry kinds, the values of TDISSENTRY.IDTYPE; 1 is never used. A data entry is any entry
// that is not an instruction entry.
constexpr int32_t kNotLoadedEntry = 0;    // an address whose load mark is 0
constexpr int32_t kExcludedEntry = 2;     // a byte in an exclude-list range or forced to data
constexpr int32_t kInstructionEntry = 3;  // a byte that begins an instruction
constexpr int32_t kUnknownByteEntry = 4;  // a loaded byte that decodes as no instruction
// TDISSENTRY.BYTEAMOUNT of an instruction with an absolute operand, JSR $FFD2 and the like.
constexpr int32_t kThreeByteEntry = 3;

// Target verdicts, the values of TDISSENTRY.REFERENCETYPE and TDISREF.REFIDTYPE; 3 is never
// stored.
constexpr int32_t kNoVerdict = 0;
constexpr int32_t kVerdictOk = 1;   // the target begins an instruction entry
constexpr int32_t kVerdictJam = 2;  // the target is an unknown-byte entry
constexpr int32_t kVerdictBad = 4;  // no entry begins at the target: it lies inside an instruction

// Reference kinds: the instructions whose targets are judged, by TDISSENTRY.OPCODE.
constexpr int32_t kJmpAbsoluteOpcode = 0x4C;
constexpr int32_t kJsrOpcode = 0x20;
// The eight branches: $10, $30, $50, $70, $90, $B0, $D0, $F0.
constexpr bool isBranchOpcode(int32_t opcode) { return (opcode & 0x1F) == 0x10; }

// Opcode kinds, the values of TOPCODES.ILLEGAL; an instruction entry copies its row's.
constexpr int32_t kDocumentedOpcode = 0;
constexpr int32_t kUndocumentedOpcode = 1;  // found only by the Illegal Shaker's decoder
constexpr int32_t kBrkRow = 2;              // row 0, which no decoder searches
// TDISSENTRY.ILLEGAL of a data entry: a byte that was set aside (not loaded, excluded or
// forced to data) is marked, an unknown byte is not.
constexpr int32_t kSetAsideData = 1;
constexpr int32_t kUnknownData = 0;

}  // namespace korv

// One row of the opcode table.
struct TOPCODES {
  int32_t NO = 0;
  uint8_t OPCODE = 0;
  QString OPTEXT;  // template: the F digits are overwritten by the operand
  int32_t BYTES = 0;
  int32_t ILLEGAL = 0;  // korv::kDocumentedOpcode, kUndocumentedOpcode or kBrkRow
  QString TYP;
};

// One row of the comment table.
struct TDISCOMMENT {
  QString DISROM;     // "$" and four upper-case hex digits
  QString DISBLABLA;  // the description
};

// The tables start zeroed (every number 0, every text empty) and hold static storage, so the
// big ones cost neither stack nor start-up time. Counters hold the next free index.
inline korv::FixedArray<TDISSENTRY, 1, 100000> INTERNALDISS;
inline int32_t IDN = 0;
inline korv::FixedArray<TDISREF, 1, 100000> INTERNALREF;
inline int32_t IDNREF = 0;
inline korv::FixedArray<TDISSENTRY, 1, 100> INTERNALDISS_PRE;
inline int32_t IDNPRE = 0;
inline korv::FixedArray<TDISSENTRY, 1, 100> INTERNALDISS_ILLEGAL;
inline int32_t IDNILLEGAL = 0;
inline korv::FixedArray<TOPCODES, 0, 255> MYOPCODES;
inline korv::FixedArray<TDISCOMMENT, 0, 610> DISCOMMENT;
