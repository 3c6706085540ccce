#include "disassembler/enginetext.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace korv::diss {

namespace {

// The characters live in static buffers that outlast every copy, so the strings can point at
// them without holding heap memory of their own: copying such a string costs nothing.
struct Texts {
  std::vector<char16_t> addressChars = std::vector<char16_t>(65536 * 5);
  std::vector<QString> addresses = std::vector<QString>(65536);
  std::array<char16_t, 256 * 9> dataChars{};
  std::array<QString, 256> datas;
  std::array<char16_t, 256 * 8> monitorChars{};
  std::array<QString, 256> monitors;

  Texts() {
    for (int a = 0; a < 65536; ++a) {
      char16_t* p = addressChars.data() + a * 5;
      p[0] = '$';
      for (int i = 0; i < 4; ++i) p[1 + i] = hexDigitUpper((a >> (12 - 4 * i)) & 0xF);
      addresses[a] = QString::fromRawData(reinterpret_cast<const QChar*>(p), 5);
    }
    for (int b = 0; b < 256; ++b) {
      char16_t* d = dataChars.data() + b * 9;
      const char* prefix = ".byte $";
      for (int i = 0; i < 7; ++i) d[i] = static_cast<char16_t>(prefix[i]);
      d[7] = hexDigitUpper(b >> 4);
      d[8] = hexDigitUpper(b & 0xF);
      datas[b] = QString::fromRawData(reinterpret_cast<const QChar*>(d), 9);
      char16_t* m = monitorChars.data() + b * 8;
      m[0] = hexDigitUpper(b >> 4);
      m[1] = hexDigitUpper(b & 0xF);
      for (int i = 2; i < 8; ++i) m[i] = ' ';
      monitors[b] = QString::fromRawData(reinterpret_cast<const QChar*>(m), 8);
    }
  }
};

const Texts& texts() {
  static const Texts* const t = new Texts();  // kept to the end: entries point into it
  return *t;
}

// Two-byte texts, made when first asked for and kept.
struct PairTexts {
  static constexpr int WIDTH = 16;
  std::vector<char16_t> monitorChars = std::vector<char16_t>(65536 * 8);
  std::vector<QString> monitors = std::vector<QString>(65536);
  std::vector<char16_t> operandChars = std::vector<char16_t>(65536 * WIDTH);
  std::vector<QString> operands = std::vector<QString>(65536);
  std::array<QString, 256> templates;  // the template each opcode's texts were made from
};

PairTexts& pairTexts() {
  static PairTexts* const t = new PairTexts();  // kept to the end: entries point into it
  return *t;
}

const QString NO_TEXT;

}  // namespace

const QString& monitorText(int32_t byte, int32_t operand) {
  PairTexts& t = pairTexts();
  const std::size_t key = static_cast<std::size_t>(((byte & 0xFF) << 8) | (operand & 0xFF));
  QString& s = t.monitors[key];
  if (s.isNull()) {
    char16_t* m = t.monitorChars.data() + key * 8;
    m[0] = hexDigitUpper((byte >> 4) & 0xF);
    m[1] = hexDigitUpper(byte & 0xF);
    m[2] = ' ';
    m[3] = hexDigitUpper((operand >> 4) & 0xF);
    m[4] = hexDigitUpper(operand & 0xF);
    m[5] = m[6] = m[7] = ' ';
    s = QString::fromRawData(reinterpret_cast<const QChar*>(m), 8);
  }
  return s;
}

const QString& operandText(const QString& tpl, int32_t opcode, int32_t operand) {
  if (tpl.size() > PairTexts::WIDTH) return NO_TEXT;
  PairTexts& t = pairTexts();
  const std::size_t op = static_cast<std::size_t>(opcode & 0xFF);
  if (t.templates[op].constData() != tpl.constData() || t.templates[op].size() != tpl.size()) {
    // Another template for this opcode: the texts made from the old one no longer apply.
    if (t.templates[op] != tpl)
      for (std::size_t lo = 0; lo < 256; ++lo) t.operands[op * 256 + lo] = QString();
    t.templates[op] = tpl;
  }
  const std::size_t key = op * 256 + static_cast<std::size_t>(operand & 0xFF);
  QString& s = t.operands[key];
  if (s.isNull()) {
    char16_t* d = t.operandChars.data() + key * PairTexts::WIDTH;
    const qsizetype n = tpl.size();
    for (qsizetype i = 0; i < n; ++i) d[i] = tpl[i].unicode();
    const qsizetype p = tpl.indexOf(u'F');
    if (p >= 0 && p < n) d[p] = hexDigitUpper((operand >> 4) & 0xF);
    if (p >= 0 && p + 1 < n) d[p + 1] = hexDigitUpper(operand & 0xF);
    s = QString::fromRawData(reinterpret_cast<const QChar*>(d), n);
  }
  return s;
}

const QString& addressText(int32_t address) {
  return texts().addresses.at(static_cast<std::size_t>(address));
}
int32_t sharedAddress(const QString& text) {
  const char16_t* base = texts().addressChars.data();
  const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
  if (text.size() != 5 || p < base || p >= base + 65536 * 5) return -1;
  const std::ptrdiff_t offset = p - base;
  return offset % 5 == 0 ? static_cast<int32_t>(offset / 5) : -1;
}

const QString& dataText(int32_t byte) { return texts().datas.at(static_cast<std::size_t>(byte)); }
const QString& monitorText(int32_t byte) {
  return texts().monitors.at(static_cast<std::size_t>(byte));
}

std::vector<int32_t>& addressTable(int slot, int32_t fill) {
  static std::vector<int32_t>* tables[4] = {};
  if (slot < 0 || slot >= 4) throw std::out_of_range("address table slot");
  if (!tables[slot]) tables[slot] = new std::vector<int32_t>(65536);  // kept to the end
  std::fill(tables[slot]->begin(), tables[slot]->end(), fill);
  return *tables[slot];
}

}  // namespace korv::diss
