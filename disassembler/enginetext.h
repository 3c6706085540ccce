#pragma once
// Texts the disassembler writes over and over (address texts, data bytes), held in constant
// tables built by the compiler and shared by every entry that needs them, and quick readers
// for address texts.
#include <QString>
#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "platform/hexconv.h"

namespace korv::diss {

// "$" and the address in four upper-case hex digits, for 0 to $FFFF (taken modulo $10000).
// The text refers to a constant table: making and copying it allocates nothing.
QString addressText(int32_t address);
// ".byte $" and the byte in two upper-case hex digits (byte modulo 256), likewise shared.
QString dataText(int32_t byte);
// The byte in two upper-case hex digits and six blanks: the bytes column of a one-byte entry.
QString monitorText(int32_t byte);

// Texts of two-byte instructions, kept once made and shared like the texts above:
// "hh lo" and three blanks, the bytes column;
QString monitorText(int32_t byte, int32_t operand);
// the template of a two-byte instruction that is no branch with the operand byte written over
// its first two F digits;
QString operandText(const QString& tpl, int32_t opcode, int32_t operand);
// the template of a branch with the target's four digits written over its F digits.
// Both give a null text for a template that cannot be kept (then the caller makes its own).
QString branchText(const QString& tpl, int32_t opcode, int32_t target);

// The upper-case hex digit of a value 0 to 15.
constexpr char16_t hexDigitUpper(int v) { return static_cast<char16_t>(v < 10 ? '0' + v : 'A' + v - 10); }

// An instruction text made from its template: the template's characters (at most `capacity`
// of them) into `d`, the `count` digits (values 0 to 15) written over them from the template's
// first F on, as far as the characters written reach. Returns the number of characters
// written.
inline qsizetype writeOperand(char16_t* d, qsizetype capacity, const QString& tpl, const int* digits, int count) {
  const qsizetype n = std::min(tpl.size(), capacity);
  for (qsizetype i = 0; i < n; ++i) d[i] = tpl[i].unicode();
  const qsizetype p = tpl.indexOf(u'F');
  if (p >= 0)
    for (int i = 0; i < count && p + i < n; ++i) d[p + i] = hexDigitUpper(digits[i]);
  return n;
}

// The four hex digits at `from` (either case unless `upperOnly`), or -1 when the text does not
// hold four such digits there.
inline int32_t fourDigits(QStringView s, qsizetype from, bool upperOnly) {
  if (from < 0 || from + 4 > s.size()) return -1;
  int32_t v = 0;
  const char16_t* d = s.utf16() + from;
  for (int i = 0; i < 4; ++i) {
    const int h = korv::hexDigitValue(d[i], upperOnly);
    if (h < 0) return -1;
    v = v * 16 + h;
  }
  return v;
}

// The length of an address text, "$" and four hex digits: the key at the start of a listing line.
inline constexpr qsizetype kAddressTextLength = 5;

// The value of an address text: exactly "$" and four hex digits (upper case only when
// `upperOnly`), else -1.
inline int32_t addressValue(QStringView s, bool upperOnly) {
  if (s.size() != kAddressTextLength || s[0] != u'$') return -1;
  return fourDigits(s, 1, upperOnly);
}

// Case-sensitive substring test for the short texts of the listing; an empty needle occurs
// everywhere, as in any substring search.
inline bool containsText(QStringView hay, QStringView needle) {
  const qsizetype n = needle.size();
  if (n == 0) return true;
  const char16_t* h = hay.utf16();
  const char16_t* w = needle.utf16();
  for (qsizetype i = 0; i + n <= hay.size(); ++i) {
    if (h[i] != w[0]) continue;
    qsizetype k = 1;
    while (k < n && h[i + k] == w[k]) ++k;
    if (k == n) return true;
  }
  return false;
}

// The texts one after the other, built with a single allocation.
inline QString joinTexts(std::initializer_list<QStringView> parts) {
  qsizetype n = 0;
  for (QStringView p : parts) n += p.size();
  QString s(n, Qt::Uninitialized);
  char16_t* d = reinterpret_cast<char16_t*>(s.data());
  for (QStringView p : parts) {
    if (p.isEmpty()) continue;
    std::memcpy(d, p.utf16(), static_cast<std::size_t>(p.size()) * sizeof(char16_t));
    d += p.size();
  }
  return s;
}

// Sets a text to the given characters, writing into the text's own buffer when it holds one
// that is big enough and shared with nobody: a new decode then mostly reuses the buffers of
// the last one instead of giving them back and asking for new ones.
inline void setText(QString& text, const char16_t* chars, qsizetype n) {
  if (text.isDetached() && text.capacity() >= n) {
    text.resize(n);
    char16_t* d = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < n; ++i) d[i] = chars[i];
  } else {
    text = QString(reinterpret_cast<const QChar*>(chars), n);
  }
}

// A table with one cell per address (65,536 cells), kept from call to call: a run needs
// several such tables, and handing them back to the system each time would make every run
// fault them in anew. Each caller owns its own table (`slot`, 0 to 3); the cells are set to
// `fill`.
std::vector<int32_t>& addressTable(int slot, int32_t fill);

}  // namespace korv::diss
