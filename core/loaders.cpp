#include "core/loaders.h"

#include <algorithm>
#include <cstring>

#include "core/base.h"
#include "platform/addressrange.h"
#include "platform/errors.h"
#include "platform/hexconv.h"

namespace korv {

namespace {

// Whether the characters of `name` stand in cells cell, cell+1, ... of a 1-based byte run of
// `size` cells; a name that would run past the end does not match.
bool nameAt(const uint8_t* bytes, int64_t size, int64_t cell, const char* name) {
  const int64_t len = static_cast<int64_t>(std::strlen(name));
  if (cell < 1 || cell + len - 1 > size) return false;
  return std::memcmp(bytes + (cell - 1), name, static_cast<std::size_t>(len)) == 0;
}

int64_t findC64Mem(const QByteArray& raw) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(raw.constData());
  for (int64_t p = 1; p <= 256; ++p)
    if (nameAt(bytes, raw.size(), p, "C64MEM")) return p;
  return 0;
}

// A raw-buffer cell for reading module data: cells beyond the buffer read as zero. A snapshot
// load clears the cells behind its own bytes first, so a module read never sees what an
// earlier, longer file left there.
uint8_t rawCell(int64_t cell) { return MYBUFFER.inBounds(cell) ? MYBUFFER[cell] : 0; }

bool moduleNameAt(int64_t cell, const char* name) {
  return nameAt(MYBUFFER.span(1, MYBUFFER.count), static_cast<int64_t>(MYBUFFER.count), cell, name);
}

// A module whose whole name is `name`: its characters, then a NUL byte inside the n bytes read.
bool wholeNameAt(int64_t cell, int64_t n, const char* name) {
  const int64_t end = cell + static_cast<int64_t>(std::strlen(name));
  return moduleNameAt(cell, name) && end <= n && rawCell(end) == 0;
}

uint32_t moduleLong(int64_t cell) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | rawCell(cell + i);
  return v;
}

// Module header, by offset from the first character of the name: a 16-byte name, the major
// and minor version, and the module's size (header included), little-endian.
constexpr int64_t MODULE_MAJOR = 16;
constexpr int64_t MODULE_MINOR = 17;
constexpr int64_t MODULE_SIZE = 18;

bool versionAtLeast(int64_t module, int major, int minor) {
  const int haveMajor = rawCell(module + MODULE_MAJOR), haveMinor = rawCell(module + MODULE_MINOR);
  return haveMajor > major || (haveMajor == major && haveMinor >= minor);
}

// Where a module keeps the processor registers. From version 1.2 on the cycle counter before
// them takes 8 bytes instead of 4.
struct CpuOffsets {
  int64_t a, x, y, pcLow, pcHigh;
};
constexpr CpuOffsets CPU_SHORT_CLOCK{26, 27, 28, 30, 31};
constexpr CpuOffsets CPU_LONG_CLOCK{30, 31, 32, 34, 35};

// Releases after 3.10 name the module MAINC64CPU.
bool mainCpuAt(int64_t cell) { return moduleNameAt(cell, "MAINCPU") || moduleNameAt(cell, "MAINC64CPU"); }

void readMainCpu(int64_t module) {
  const CpuOffsets& o = versionAtLeast(module, 1, 2) ? CPU_LONG_CLOCK : CPU_SHORT_CLOCK;
  VICE_AA = rawCell(module + o.a);
  VICE_AX = rawCell(module + o.x);
  VICE_AY = rawCell(module + o.y);
  VICE_PLOW = rawCell(module + o.pcLow);
  VICE_PHIGH = rawCell(module + o.pcHigh);
}

// The C64's own CIAs only: the drive CIAs ("CIA1571D0", "CIA1581D0") begin with the same four
// characters and come later in the file.
bool c64CiaAt(int64_t cell, int64_t n, const char* name) { return wholeNameAt(cell, n, name); }

constexpr int64_t CIA_REGISTERS = 22;

void readCia(FixedArray<uint8_t, 1, 16>& regs, int64_t module) {
  for (long k = 1; k <= 16; ++k) regs[k] = rawCell(module + CIA_REGISTERS + k - 1);
}

// Two VIC-II emulations write a module named "VIC-II" with the same versions but different
// layouts; the cycle-exact one is told by its size (or, after release 3.10, by its name
// "VIC-IISC"), and every other module keeps the fast emulation's layout.
struct VicOffsets {
  int64_t colorRam, registers;
};
constexpr VicOffsets VIC_FAST{65, 1141};
constexpr VicOffsets VIC_CYCLE_EXACT_11{779, 23};
constexpr VicOffsets VIC_CYCLE_EXACT_13{783, 23};
constexpr uint32_t VIC_CYCLE_EXACT_11_SIZE = 2073;
// From version 1.3 on the module ends with a frame of w x (h + 4) bytes, w and h stored here.
constexpr uint32_t VIC_CYCLE_EXACT_13_SIZE = 2093;
constexpr int64_t VIC_CYCLE_EXACT_FRAME_W = 2081;
constexpr int64_t VIC_CYCLE_EXACT_FRAME_H = 2085;

// Whether size = base + w * (h + 4), without overflow for any stored w and h.
bool sizeWithFrame(uint32_t size, uint32_t base, uint32_t w, uint32_t h) {
  if (size < base) return false;
  const uint64_t frame = size - base, rows = static_cast<uint64_t>(h) + 4;
  if (w == 0) return frame == 0;
  return frame % w == 0 && frame / w == rows;
}

const VicOffsets& vicOffsets(int64_t module, int64_t n) {
  const int major = rawCell(module + MODULE_MAJOR), minor = rawCell(module + MODULE_MINOR);
  const uint32_t size = moduleLong(module + MODULE_SIZE);
  const bool from13 = versionAtLeast(module, 1, 3);
  const bool cycleExact =
      wholeNameAt(module, n, "VIC-IISC") || (major == 1 && minor == 1 && size == VIC_CYCLE_EXACT_11_SIZE) ||
      (from13 && sizeWithFrame(size, VIC_CYCLE_EXACT_13_SIZE, moduleLong(module + VIC_CYCLE_EXACT_FRAME_W),
                               moduleLong(module + VIC_CYCLE_EXACT_FRAME_H)));
  if (!cycleExact) return VIC_FAST;
  return from13 ? VIC_CYCLE_EXACT_13 : VIC_CYCLE_EXACT_11;
}

void readVicII(int64_t module, int64_t n) {
  const VicOffsets& o = vicOffsets(module, n);
  for (long k = 1; k <= 1024; ++k) VICE_VICII[k] = rawCell(module + o.colorRam + k - 1);
  for (long k = 1; k <= 48; ++k) VICE_VICII_BASE[k] = rawCell(module + o.registers + k - 1);
}

// Calls `visit` for every cell c of first..last, in ascending order, that lies in the first n
// cells of the raw buffer and holds `lead`: the only cells where a name beginning with it can
// start. Finding them with one search of the bytes keeps a long snapshot's scans cheap.
template <typename Visit>
void forEachLead(int64_t first, int64_t last, int64_t n, char lead, const Visit& visit) {
  const int64_t cells = std::min(n, static_cast<int64_t>(MYBUFFER.count));
  const int64_t from = std::max<int64_t>(first, 1), to = std::min(last, cells);
  if (from > to) return;
  const uint8_t* bytes = MYBUFFER.span(1, cells);
  const uint8_t* c = bytes + (from - 1);
  const uint8_t* end = bytes + to;
  while ((c = static_cast<const uint8_t*>(std::memchr(c, lead, static_cast<std::size_t>(end - c)))) != nullptr) {
    visit(static_cast<int64_t>(c - bytes) + 1);
    if (++c == end) break;
  }
}

void copyToBuffer(const QByteArray& data) {
  if (data.isEmpty()) return;
  std::memcpy(MYBUFFER.span(1, data.size()), data.constData(), static_cast<std::size_t>(data.size()));
}

QString hex2(int v) { return intToHex(v, 2); }

// Start and end of a load lie within $0000-$FFFF (the end one below the start for a file that
// holds only its load address), so they fit the range's 32-bit ends.
QString loadedRangeLine() {
  return "RAM-Range: " + AddressRange{static_cast<int32_t>(PRG_START), static_cast<int32_t>(PRG_END)}.text();
}

QString registerLine(const QString& head, const uint8_t* cells) {
  QString s = head;
  for (int i = 0; i < 8; ++i) {
    if (i) s += ' ';
    s += hex2(cells[i]);
  }
  return s;
}

}  // namespace

QString CHECK_PRG(const QByteArray& data) {
  if (data.size() < 2)
    return "This file is too short for a program file: it needs a two-byte load address. Nothing was loaded.";
  return {};
}

QString CHECK_VSF(const QByteArray& data) {
  if (findC64Mem(data) == 0)
    return "No C64MEM module in the first 256 bytes: this is not a C64 VICE snapshot. Nothing was loaded.";
  return {};
}

QStringList LOAD_PRG_BYTES(const QByteArray& data) {
  QStringList extra;
  copyToBuffer(data);
  int64_t n = data.size();
  PRG_START_LOW = MYBUFFER[1];
  PRG_START_HIGH = MYBUFFER[2];
  PRG_START = PRG_START_HIGH * 256 + PRG_START_LOW;
  // Data that would run past $FFFF have no address on the C64: keep what fits and say so.
  const int64_t fits = 0x10000 - PRG_START + 2;
  if (n > fits) {
    extra << "Data beyond $FFFF not loaded: " + QString::number(n - fits) + " Bytes.";
    n = fits;
  }
  PRG_SIZE = n;
  PRG_END = PRG_START + n - 3;
  IAMVICE = 0;
  MYC64BUFFER.fill(1, 99999, 0);
  MYC64BUFFERTYPE.fill(1, 99999, 0);
  // File cells 3..n go to image cells PRG_START + 1 on, all marked as loaded.
  const int64_t cells = n - 2;
  if (cells > 0) {
    MYC64BUFFER.copyFrom(PRG_START + 1, MYBUFFER, 3, cells);
    MYC64BUFFERTYPE.fill(PRG_START + 1, PRG_START + cells, 1);
  }
  return extra;
}

QStringList LOAD_VSF_BYTES(const QByteArray& data) {
  copyToBuffer(data);
  const int64_t n = data.size();
  // Cells behind this file's bytes read as zero for this load, so that neither the image nor
  // a module of a short snapshot shows an earlier file's bytes as its own.
  if (n < MYBUFFER.high) MYBUFFER.fill(n + 1, MYBUFFER.high, 0);
  PRG_SIZE = 65664;
  PRG_START_LOW = 0;
  PRG_START_HIGH = 0;
  PRG_START = 0;
  PRG_END = 0xFFFF;
  MYC64BUFFER.fill(1, 99999, 0);

  const int64_t p = findC64Mem(data);
  STARTFORGRID = static_cast<int32_t>(p + 26);
  PRG_SIZE = p + 26 + 65535;
  // The whole 64 KB lie inside the raw buffer for any p in the first 256 cells; cells behind
  // the file were cleared above.
  MYC64BUFFER.copyFrom(1, MYBUFFER, p + 26, 0x10000);
  MYC64BUFFERTYPE.fill(1, 0x10000, 1);
  const uint8_t portDir = rawCell(p + 23);
  const uint8_t portData = rawCell(p + 22);
  MYC64BUFFER[1] = portDir;
  MYC64BUFFER[2] = portData;
  MYBUFFER[p + 26] = portDir;
  MYBUFFER[p + 27] = portData;

  int64_t q = 256;
  for (int64_t c = 1; c <= 256; ++c) {
    if (mainCpuAt(c)) {
      q = c;
      readMainCpu(q);
      break;
    }
  }

  const int64_t s = q + 65535;
  const int64_t e = n - 100;
  forEachLead(s + 1, e + 1, n, 'C', [n](int64_t c) {
    if (c64CiaAt(c, n, "CIA1")) readCia(VICE_CIA1, c);
  });
  forEachLead(s, e, n, 'C', [n](int64_t c) {
    if (c64CiaAt(c, n, "CIA2")) readCia(VICE_CIA2, c);
  });
  forEachLead(s, e, n, 'V', [n](int64_t c) {
    if (moduleNameAt(c, "VIC-II")) readVicII(c, n);
  });
  IAMVICE = 1;
  QStringList extra;
  // A file cut before the RAM bytes begin lacks the whole image, and no more than that.
  const int64_t missing = std::min<int64_t>(PRG_SIZE - n, 0x10000);
  if (missing > 0)
    extra << "Snapshot ends early: " + QString::number(missing) + " Bytes of the memory image are not in the file.";
  return extra;
}

QStringList PRG_LOG_LINES(const QString& fileName) {
  return {"Using PRG File: ", fileName, loadedRangeLine()};
}

QStringList VSF_LOG_LINES(const QString& fileName) {
  return {"Using VICE-Snapshot: ", fileName, loadedRangeLine(),
          "Accumulators(A/X/Y): " + hex2(VICE_AA) + " " + hex2(VICE_AX) + " " + hex2(VICE_AY) +
              " with CPU at: $" + hex2(VICE_PHIGH) + hex2(VICE_PLOW)};
}

QStringList REGISTER_PAGE_LINES() {
  QStringList l;
  l << "CIA 1" << "-----" << registerLine("$DC00 ", VICE_CIA1.span(1, 8)) << registerLine("$DC08 ", VICE_CIA1.span(9, 8))
    << "     ";
  l << "CIA 2" << "-----" << registerLine("$DD00 ", VICE_CIA2.span(1, 8)) << registerLine("$DD08 ", VICE_CIA2.span(9, 8))
    << "     ";
  l << "VIC-II" << "------";
  static const char* heads[] = {"$D000 ", "$D008 ", "$D010 ", "$D018 ", "$D020 ", "$D028 "};
  for (int i = 0; i < 6; ++i) l << registerLine(heads[i], VICE_VICII_BASE.span(1 + 8 * i, 8));
  return l;
}

}  // namespace korv
