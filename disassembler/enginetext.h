#pragma once
// Texts the disassembler writes over and over (address texts, data bytes), built once and
// shared by every entry that needs them, and quick readers for the address texts.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace korv::diss {

// "$" and the address in four upper-case hex digits, for 0 to $FFFF.
const QString& addressText(int32_t address);
// The address of a text that addressText gave out (or a copy of it), without reading its
// characters; -1 for any other text.
int32_t sharedAddress(const QString& text);

// ".byte $" and the byte in two upper-case hex digits.
const QString& dataText(int32_t byte);
// The byte in two upper-case hex digits and six blanks: the bytes column of a one-byte entry.
const QString& monitorText(int32_t byte);

// "hh lo" and three blanks: the bytes column of a two-byte instruction.
const QString& monitorText(int32_t byte, int32_t operand);
// The template of a two-byte instruction that is no branch with its operand byte written over
// the first two F digits; a null text when the template is too long to keep.
const QString& operandText(const QString& tpl, int32_t opcode, int32_t operand);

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
inline int32_t fourDigits(QStringView s, qsizetype from, bool upperOnly) {
  if (from < 0 || from + 4 > s.size()) return -1;
  int32_t v = 0;
  const char16_t* d = s.utf16() + from;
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
inline int32_t addressValue(QStringView s, bool upperOnly) {
  if (s.size() != 5 || s[0] != u'$') return -1;
  return fourDigits(s, 1, upperOnly);
}

// The same for an entry's address text, quick for the shared address texts.
inline int32_t entryAddress(const QString& s, bool upperOnly) {
  const int32_t a = sharedAddress(s);
  return a >= 0 ? a : addressValue(s, upperOnly);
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

// Texts that share one block of characters, each with its own terminating zero: one
// allocation for many short texts of a pass. The block goes when its last text goes. A text
// that no longer fits is allocated on its own.
class TextBlock {
 public:
  explicit TextBlock(qsizetype capacity) {
    if (capacity <= 0) return;
    auto allocated = QTypedArrayData<char16_t>::allocate(capacity);
    header_ = allocated.first;
    block_ = allocated.second;
    capacity_ = header_ ? capacity : 0;
  }
  ~TextBlock() {
    if (header_ && !header_->deref()) QTypedArrayData<char16_t>::deallocate(header_);
  }
  TextBlock(const TextBlock&) = delete;
  TextBlock& operator=(const TextBlock&) = delete;

  QString add(std::initializer_list<QStringView> parts) {
    qsizetype n = 0;
    for (QStringView p : parts) n += p.size();
    if (used_ + n + 1 > capacity_) return joinTexts(parts);
    char16_t* start = block_ + used_;
    char16_t* d = start;
    for (QStringView p : parts) {
      const char16_t* c = p.utf16();
      for (qsizetype i = 0; i < p.size(); ++i) *d++ = c[i];
    }
    *d = 0;
    used_ += n + 1;
    header_->ref();
    return QString(QStringPrivate(header_, start, n));
  }

 private:
  QTypedArrayData<char16_t>* header_ = nullptr;
  char16_t* block_ = nullptr;
  qsizetype capacity_ = 0, used_ = 0;
};

// A table with one cell per address, kept from call to call: a run needs several such tables,
// and handing them back to the system each time would make every run fault them in anew.
// Each caller owns its own table (`slot`); the cells are set to `fill`.
std::vector<int32_t>& addressTable(int slot, int32_t fill);

}  // namespace korv::diss
