#include "disassembler/enginetext.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace korv::diss {

namespace {

constexpr char16_t hexDigit(int v) { return static_cast<char16_t>(v < 10 ? '0' + v : 'A' + v - 10); }

// The characters are built by the compiler into the program's constant data: no run builds
// them, and a text that refers to them costs neither an allocation nor a copy.
struct AddressChars {
  char16_t c[65536 * 5];
};
constexpr AddressChars makeAddressChars() {
  AddressChars t{};
  for (int a = 0; a < 65536; ++a) {
    char16_t* p = t.c + a * 5;
    p[0] = '$';
    for (int i = 0; i < 4; ++i) p[1 + i] = hexDigit((a >> (12 - 4 * i)) & 0xF);
  }
  return t;
}
constexpr AddressChars ADDRESS_CHARS = makeAddressChars();

struct ByteChars {
  char16_t data[256 * 9];     // ".byte $hh"
  char16_t monitor[256 * 8];  // "hh" and six blanks
};
constexpr ByteChars makeByteChars() {
  ByteChars t{};
  constexpr char16_t prefix[] = u".byte $";
  for (int b = 0; b < 256; ++b) {
    char16_t* d = t.data + b * 9;
    for (int i = 0; i < 7; ++i) d[i] = prefix[i];
    d[7] = hexDigit(b >> 4);
    d[8] = hexDigit(b & 0xF);
    char16_t* m = t.monitor + b * 8;
    m[0] = hexDigit(b >> 4);
    m[1] = hexDigit(b & 0xF);
    for (int i = 2; i < 8; ++i) m[i] = ' ';
  }
  return t;
}
constexpr ByteChars BYTE_CHARS = makeByteChars();

QString constantText(const char16_t* chars, qsizetype n) {
  return QString::fromRawData(reinterpret_cast<const QChar*>(chars), n);
}

}  // namespace

QString addressText(int32_t address) { return constantText(ADDRESS_CHARS.c + (address & 0xFFFF) * 5, 5); }
QString dataText(int32_t byte) { return constantText(BYTE_CHARS.data + (byte & 0xFF) * 9, 9); }
QString monitorText(int32_t byte) { return constantText(BYTE_CHARS.monitor + (byte & 0xFF) * 8, 8); }

std::vector<int32_t>& addressTable(int slot, int32_t fill) {
  static std::unique_ptr<std::vector<int32_t>> tables[4];
  if (slot < 0 || slot >= 4) throw std::out_of_range("address table slot");
  std::unique_ptr<std::vector<int32_t>>& t = tables[slot];
  if (!t)
    t = std::make_unique<std::vector<int32_t>>(65536, fill);
  else
    std::fill(t->begin(), t->end(), fill);
  return *t;
}

}  // namespace korv::diss
