#pragma once
// The state the whole program shares: the C64 memory image with its load marks, the raw bytes
// of the last loaded file and the description of that load, the chip registers of the last
// snapshot, and the C64 palette. Every module reads and writes it directly, by name.
// Tables count from 1 where the C64 address a lives in cell a + 1.
#include <cstdint>

#include "platform/fixedarray.h"

using korv::FixedArray;

// The memory image: cell a + 1 holds the byte at C64 address a; cells above 65536 are spare.
inline FixedArray<uint8_t, 1, 100000> MYC64BUFFER;
// Load marks, indexed like the image: 1 where the byte came from the loaded file.
inline FixedArray<uint8_t, 1, 100000> MYC64BUFFERTYPE;
// The last loaded file's bytes as read, the first byte in cell 1.
inline FixedArray<uint8_t, 1, 200000> MYBUFFER;

// Load description.
inline int64_t PRG_SIZE = 0;
inline int64_t PRG_START = 0;
inline int64_t PRG_END = 0;
inline int64_t PRG_START_LOW = 0;
inline int64_t PRG_START_HIGH = 0;
inline uint8_t IAMVICE = 0;
inline int32_t STARTFORGRID = 0;

// Registers of the last snapshot that held their module.
inline uint8_t VICE_AA = 0;
inline uint8_t VICE_AX = 0;
inline uint8_t VICE_AY = 0;
inline uint8_t VICE_PLOW = 0;
inline uint8_t VICE_PHIGH = 0;
inline FixedArray<uint8_t, 1, 16> VICE_CIA1;
inline FixedArray<uint8_t, 1, 16> VICE_CIA2;
inline FixedArray<uint8_t, 1, 48> VICE_VICII_BASE;
inline FixedArray<uint8_t, 1, 1024> VICE_VICII;

// The C64 palette as $00BBGGRR values, filled when the main window is created.
inline FixedArray<int32_t, 0, 15> C64COLORS;

// The palette entry as a 24-bit #RRGGBB value.
inline uint32_t c64ColorRgb(long index) {
  const uint32_t v = static_cast<uint32_t>(C64COLORS[index]);
  return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}

// Byte at C64 address a of the image (cell a + 1).
inline uint8_t& memAt(long address) { return MYC64BUFFER[address + 1]; }
// The n bytes from C64 address a on (cells a + 1 to a + n) for bulk reads; both ends are
// checked, so a run that leaves the table raises an IndexError. nullptr for n <= 0.
inline uint8_t* memSpan(long address, long n) { return MYC64BUFFER.span(address + 1, n); }

// Puts every shared variable back to zero, as at program start (used by tests).
void RESET_SHARED_STATE();
#include "core/disstables.h"
