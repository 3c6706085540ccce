#include "core/loaders.h"

#include <algorithm>
#include <cstring>

#include "core/base.h"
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

// A raw-buffer cell for reading module data: cells beyond the buffer read as zero.
uint8_t rawCell(int64_t cell) { return MYBUFFER.inBounds(cell) ? MYBUFFER[cell] : 0; }

// Name test over what the raw buffer holds now (the bytes just read and, behind them, what
// earlier loads left).
bool bufferNameAt(int64_t cell, const char* name) {
  return nameAt(MYBUFFER.span(1, MYBUFFER.count), static_cast<int64_t>(MYBUFFER.count), cell, name);
}

void copyToBuffer(const QByteArray& data) {
  if (data.isEmpty()) return;
  std::memcpy(MYBUFFER.span(1, data.size()), data.constData(), static_cast<std::size_t>(data.size()));
}

QString hex2(int v) { return intToHex(v, 2); }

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
  for (int64_t i = 3; i <= n; ++i) {
    MYC64BUFFER[PRG_START + i - 2] = MYBUFFER[i];
    MYC64BUFFERTYPE[PRG_START + i - 2] = 1;
  }
  return extra;
}

QStringList LOAD_VSF_BYTES(const QByteArray& data) {
  copyToBuffer(data);
  const int64_t n = data.size();
  // Cells behind this file's bytes read as zero for this load, so that a short snapshot
  // does not show an earlier file's bytes as its own.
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
  for (int64_t k = 0; k <= 0xFFFF; ++k) {
    MYC64BUFFER[k + 1] = rawCell(p + 26 + k);
    MYC64BUFFERTYPE[k + 1] = 1;
  }
  const uint8_t portDir = rawCell(p + 23);
  const uint8_t portData = rawCell(p + 22);
  MYC64BUFFER[1] = portDir;
  MYC64BUFFER[2] = portData;
  MYBUFFER[p + 26] = portDir;
  MYBUFFER[p + 27] = portData;

  int64_t q = 256;
  for (int64_t c = 1; c <= 256; ++c) {
    if (bufferNameAt(c, "MAINCPU")) {
      q = c;
      VICE_AA = rawCell(q + 26);
      VICE_AX = rawCell(q + 27);
      VICE_AY = rawCell(q + 28);
      VICE_PLOW = rawCell(q + 30);
      VICE_PHIGH = rawCell(q + 31);
      break;
    }
  }

  const int64_t s = q + 65535;
  const int64_t e = n - 100;
  for (int64_t c = s + 1; c <= e + 1; ++c) {
    if (bufferNameAt(c, "CIA1"))
      for (long k = 1; k <= 16; ++k) VICE_CIA1[k] = rawCell(c + 22 + k - 1);
  }
  for (int64_t c = s; c <= e; ++c) {
    if (bufferNameAt(c, "CIA2"))
      for (long k = 1; k <= 16; ++k) VICE_CIA2[k] = rawCell(c + 22 + k - 1);
  }
  for (int64_t c = s; c <= e; ++c) {
    if (bufferNameAt(c, "VIC-II")) {
      for (long k = 1; k <= 1024; ++k) VICE_VICII[k] = rawCell(c + 65 + k - 1);
      for (long k = 1; k <= 48; ++k) VICE_VICII_BASE[k] = rawCell(c + 1141 + k - 1);
    }
  }
  IAMVICE = 1;
  QStringList extra;
  const int64_t missing = PRG_SIZE - n;
  if (missing > 0)
    extra << "Snapshot ends early: " + QString::number(missing) + " Bytes of the memory image are not in the file.";
  return extra;
}

QStringList PRG_LOG_LINES(const QString& fileName) {
  return {"Using PRG File: ", fileName, "RAM-Range: $" + intToHex(PRG_START, 4) + "-$" + intToHex(PRG_END, 4)};
}

QStringList VSF_LOG_LINES(const QString& fileName) {
  return {"Using VICE-Snapshot: ", fileName, "RAM-Range: $" + intToHex(PRG_START, 4) + "-$" + intToHex(PRG_END, 4),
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
