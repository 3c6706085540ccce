#pragma once
// Address texts: "$" and hexadecimal digits, read as a 32-bit integer.
#include <QString>
#include <cstdint>

namespace korv {

// The value 0 to 15 of a hexadecimal digit, -1 for any other character. Lower-case letters
// count unless `upperCaseOnly` is set.
// Inline: the listing's hot paths read digits one by one.
inline int hexDigitValue(QChar c, bool upperCaseOnly = false) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  if (!upperCaseOnly && u >= 'a' && u <= 'f') return u - 'a' + 10;
  return -1;
}

// Parses "$" + digits. A text that does not parse raises ConvertError with the text
// '"$digits" is an invalid integer'.
int32_t hexToInt(const QString& digits);

// Parses a whole text such as "$0801" or "123" the way the toolkit's string-to-integer does
// ("$" introduces hexadecimal, otherwise decimal with an optional sign).
int32_t strToInt(const QString& text);

// Upper-case hexadecimal, zero-padded on the left to at least `digits` digits, never cut.
QString intToHex(int64_t value, int digits);

// True when the text is four characters, each at most "F" and none a blank: the check every
// address field gets. Because the mask admits only letters and digits, this means four hex digits.
bool isValidAddressField(const QString& text);

}  // namespace korv
