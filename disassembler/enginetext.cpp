#include "disassembler/enginetext.h"

#include <array>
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

}  // namespace

const QString& addressText(int32_t address) {
  return texts().addresses.at(static_cast<std::size_t>(address));
}
const QString& dataText(int32_t byte) { return texts().datas.at(static_cast<std::size_t>(byte)); }
const QString& monitorText(int32_t byte) {
  return texts().monitors.at(static_cast<std::size_t>(byte));
}

}  // namespace korv::diss
