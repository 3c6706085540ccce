#pragma once
// Small images for the disassembler's work routines: bytes placed and marked loaded as a
// program load would, and lookups of entries by address.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <initializer_list>

#include "disassembler/engine.h"
#include "platform/hexconv.h"

namespace korv::test {

// Places bytes at an address and marks them loaded.
inline void load(int address, std::initializer_list<int> bytes) {
  for (int b : bytes) {
    memAt(address) = static_cast<uint8_t>(b);
    MYC64BUFFERTYPE[address + 1] = 1;
    ++address;
  }
}

// Marks a range loaded with one byte value.
inline void loadFill(int first, int last, int value) {
  for (int a = first; a <= last; ++a) {
    memAt(a) = static_cast<uint8_t>(value);
    MYC64BUFFERTYPE[a + 1] = 1;
  }
}

// The tables and the decode, as a run starts.
inline void decode(const QStringList& excludes = {}) {
  OPCODEFILLER();
  COMMENTFILLER();
  PASS1(excludes);
}

// Decode and verdicts with both trap boxes checked.
inline void judge(const QStringList& excludes = {}) {
  decode(excludes);
  PASS2(true, true);
}

// Index of the entry that begins at the address, 0 when none does.
inline long entryIndex(int address) {
  const QString text = "$" + intToHex(address, 4);
  for (long i = 1; i < IDN; ++i)
    if (INTERNALDISS[i].MEMORYADDRESS == text) return i;
  return 0;
}

inline const TDISSENTRY& entry(int address) {
  const long i = entryIndex(address);
  if (i == 0) throw std::runtime_error("no entry at " + intToHex(address, 4).toStdString());
  return INTERNALDISS[i];
}

}  // namespace korv::test
