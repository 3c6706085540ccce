/*
 * Converts between text and 32-bit integers: hex with a dollar sign, signed decimal, and
 * upper-case hex output padded to a digit count. A failure raises ConvertError quoting the whole
 * text.
 */
#include "platform/hexconv.h"

#include "platform/errors.h"

namespace korv {

namespace {

[[noreturn]] void invalid(const QString& text) {
  throw ConvertError("\"" + text.toStdString() + "\" is an invalid integer");
}

// The toolkit reads hexadecimal as an unsigned 32-bit pattern: up to eight digits, leading
// zeros not counted, and a value at or above $80000000 wraps into the negative range.
int32_t parseHex(const QString& full, qsizetype from) {
  // An empty run of digits, such as "$" alone, is invalid.
  if (from >= full.size()) invalid(full);
  uint64_t v = 0;
  for (qsizetype i = from; i < full.size(); ++i) {
    const int d = hexDigitValue(full[i]);
    if (d < 0) invalid(full);
    v = v * 16 + static_cast<uint64_t>(d);
    // Checked after each digit, so a ninth significant digit fails at once.
    if (v > 0xFFFFFFFFull) invalid(full);
  }
  return static_cast<int32_t>(static_cast<uint32_t>(v));
}

}  // namespace

// The dollar sign is added so that an error quotes the text as "$digits".
int32_t hexToInt(const QString& digits) { return parseHex("$" + digits, 1); }

int32_t strToInt(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && text[i] == '$') {
    const QString rest = text.mid(i);
    return parseHex(rest, 1);
  }
  bool neg = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    neg = text[i] == '-';
    ++i;
  }
  if (i >= text.size()) invalid(text);
  int64_t v = 0;
  for (; i < text.size(); ++i) {
    const ushort u = text[i].unicode();
    if (u < '0' || u > '9') invalid(text);
    v = v * 10 + (u - '0');
    // The limit lets 2147483648 through so that "-2147483648" parses; without a minus sign the
    // value is rejected once the sign has been applied.
    if (v > 2147483648LL) invalid(text);
  }
  if (neg) v = -v;
  if (v > 2147483647LL) invalid(text);
  return static_cast<int32_t>(v);
}

QString intToHex(int64_t value, int digits) {
  QString s = QString::number(static_cast<qulonglong>(value), 16).toUpper();
  // A negative value prints as its 32-bit pattern, so -1 gives FFFFFFFF instead of sixteen digits.
  if (value < 0) s = QString::number(static_cast<quint32>(value), 16).toUpper();
  if (s.size() < digits) s = QString(digits - s.size(), QChar('0')) + s;
  return s;
}

bool isValidAddressField(const QString& text) {
  if (text.size() != 4) return false;
  for (QChar c : text) {
    if (c == ' ' || c.unicode() > 'F') return false;
  }
  return true;
}

}  // namespace korv
