#pragma once
// Texts the disassembler writes over and over (address texts, data bytes), built once and
// shared by every entry that needs them, and quick readers for the address texts.
#include <QString>
#include <cstdint>

namespace korv::diss {

// "$" and the address in four upper-case hex digits, for 0 to $FFFF.
const QString& addressText(int32_t address);
// ".byte $" and the byte in two upper-case hex digits.
const QString& dataText(int32_t byte);
// The byte in two upper-case hex digits and six blanks: the bytes column of a one-byte entry.
const QString& monitorText(int32_t byte);

inline char16_t hexDigitUpper(int v) { return static_cast<char16_t>(v < 10 ? '0' + v : 'A' + v - 10); }

// Value of a hex digit in either case, -1 for any other character.
inline int hexValue(char16_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The four hex digits at `from` (either case unless `upperOnly`), or -1 when the text does not
// hold four such digits there.
inline int32_t fourDigits(const QString& s, qsizetype from, bool upperOnly) {
  if (from < 0 || from + 4 > s.size()) return -1;
  int32_t v = 0;
  const char16_t* d = reinterpret_cast<const char16_t*>(s.constData()) + from;
  for (int i = 0; i < 4; ++i) {
    const char16_t c = d[i];
    if (upperOnly && c >= 'a' && c <= 'f') return -1;
    const int h = hexValue(c);
    if (h < 0) return -1;
    v = v * 16 + h;
  }
  return v;
}

// The value of an address text: exactly "$" and four hex digits (upper case only when
// `upperOnly`), else -1.
inline int32_t addressValue(const QString& s, bool upperOnly) {
  if (s.size() != 5 || s[0] != u'$') return -1;
  return fourDigits(s, 1, upperOnly);
}

}  // namespace korv::diss
