#include "disassembler/enginetext.h"

#include "core/disstables.h"
#include "platform/largepages.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace korv::diss {

namespace {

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
    for (int i = 0; i < 4; ++i) p[1 + i] = hexDigitUpper((a >> (12 - 4 * i)) & 0xF);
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
    d[7] = hexDigitUpper(b >> 4);
    d[8] = hexDigitUpper(b & 0xF);
    char16_t* m = t.monitor + b * 8;
    m[0] = hexDigitUpper(b >> 4);
    m[1] = hexDigitUpper(b & 0xF);
    for (int i = 2; i < 8; ++i) m[i] = ' ';
  }
  return t;
}
constexpr ByteChars BYTE_CHARS = makeByteChars();

QString constantText(const char16_t* chars, qsizetype n) {
  return QString::fromRawData(reinterpret_cast<const QChar*>(chars), n);
}

// Texts of two-byte instructions, made when first asked for and then kept unchanged for the
// rest of the program in static storage, so that entries refer to them like to the constant
// tables above instead of each holding a copy. A cell is empty (its first character 0) until
// made. Each opcode's texts are made from the template it first came with; a different
// template for the same opcode gets no kept text, so no kept text ever changes.
struct PairTexts {
  static constexpr int WIDTH = 16;  // the longest template has 13 characters
  char16_t monitor[65536 * 8];
  char16_t operand[65536 * WIDTH];  // opcode * 256 + operand byte
  char16_t branch[8 * 65536 * WIDTH];  // branch number * 65536 + target
  char16_t templates[256][WIDTH];
  uint8_t templateSize[256];
};
PairTexts pairTexts;  // static storage: starts zeroed, costs nothing until touched

PairTexts& pairs() {
  static const bool advised = [] {
    adviseLargePages(&pairTexts, sizeof(pairTexts));
    return true;
  }();
  (void)advised;
  return pairTexts;
}

// Whether the opcode's kept texts are made from `tpl` (recording it on first use).
bool keptTemplate(PairTexts& t, const QString& tpl, int opcode) {
  if (tpl.isEmpty() || tpl.size() > PairTexts::WIDTH) return false;
  char16_t* kept = t.templates[opcode];
  const qsizetype n = tpl.size();
  if (t.templateSize[opcode] == 0) {
    for (qsizetype i = 0; i < n; ++i) kept[i] = tpl[i].unicode();
    t.templateSize[opcode] = static_cast<uint8_t>(n);
    return true;
  }
  return t.templateSize[opcode] == n && QStringView(kept, n) == tpl;
}

}  // namespace

QString monitorText(int32_t byte, int32_t operand) {
  PairTexts& t = pairs();
  char16_t* m = t.monitor + (((byte & 0xFF) << 8) | (operand & 0xFF)) * 8;
  if (m[0] == 0) {
    const char16_t chars[8] = {hexDigitUpper((byte >> 4) & 0xF), hexDigitUpper(byte & 0xF), ' ',
                               hexDigitUpper((operand >> 4) & 0xF), hexDigitUpper(operand & 0xF), ' ', ' ', ' '};
    std::copy(chars, chars + 8, m);
  }
  return constantText(m, 8);
}

QString operandText(const QString& tpl, int32_t opcode, int32_t operand) {
  PairTexts& t = pairs();
  if (!keptTemplate(t, tpl, opcode & 0xFF)) return {};
  char16_t* d = t.operand + (((opcode & 0xFF) << 8) | (operand & 0xFF)) * PairTexts::WIDTH;
  if (d[0] == 0) {
    const int digits[2] = {(operand >> 4) & 0xF, operand & 0xF};
    writeOperand(d, PairTexts::WIDTH, tpl, digits, 2);
  }
  return constantText(d, tpl.size());
}

QString branchText(const QString& tpl, int32_t opcode, int32_t target) {
  if (!korv::isBranchOpcode(opcode)) return {};
  PairTexts& t = pairs();
  if (!keptTemplate(t, tpl, opcode & 0xFF)) return {};
  const int branch = (opcode >> 5) & 7;
  char16_t* d = t.branch + (static_cast<std::size_t>(branch) * 65536 + (target & 0xFFFF)) * PairTexts::WIDTH;
  if (d[0] == 0) {
    const int digits[4] = {(target >> 12) & 0xF, (target >> 8) & 0xF, (target >> 4) & 0xF, target & 0xF};
    writeOperand(d, PairTexts::WIDTH, tpl, digits, 4);
  }
  return constantText(d, tpl.size());
}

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
