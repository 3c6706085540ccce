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
  int32_t IDTYPE = 0;         // 0 not loaded, 2 excluded, 3 instruction, 4 unknown byte
  int32_t ILLEGAL = 0;
  int32_t OPCODE = 0;
  int32_t BYTEAMOUNT = 0;
  int32_t REFERENCETO = 0;
  int32_t REFERENCETYPE = 0;  // target verdict: 0 none, 1 OK, 2 JAM, 4 BAD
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
  int32_t REFIDTYPE = 0;
  int32_t REFTO = 0;      // entry above whose listing line the label stands
  int32_t REFFROM = 0;    // the jumping entry
  int32_t SLISTFROM = 0;  // listing line of the jumping entry
  int32_t SLISTTO = 0;    // listing line of the label
  QString REFLABEL;
};

// One row of the opcode table.
struct TOPCODES {
  int32_t NO = 0;
  uint8_t OPCODE = 0;
  QString OPTEXT;  // template: the F digits are overwritten by the operand
  int32_t BYTES = 0;
  int32_t ILLEGAL = 0;  // 0 documented, 1 undocumented, 2 BRK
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
