#pragma once
// A long text of lines held as one contiguous text and a table of line starts: a line is a
// view into the text, so a listing of 65,000 lines costs two allocations and reading line n is
// one lookup. Lines are separated by LF in the text, so a run of whole lines is one piece of it.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <utility>
#include <vector>

namespace korv {

class TextLines {
 public:
  TextLines() = default;
  // A copy holds the content only; the building room (and the pointer into it) stays behind.
  TextLines(const TextLines& other)
      : text_(other.text()), starts_(other.starts_), size_(other.size_), maxLength_(other.maxLength_),
        open_(other.open_) {}
  TextLines(TextLines&& other) noexcept
      : text_(std::move(other.text_)), buf_(std::exchange(other.buf_, nullptr)), starts_(std::move(other.starts_)),
        size_(std::exchange(other.size_, 0)), maxLength_(std::exchange(other.maxLength_, 0)),
        open_(std::exchange(other.open_, -1)) {}
  TextLines& operator=(const TextLines& other) {
    if (this != &other) *this = TextLines(other);
    return *this;
  }
  TextLines& operator=(TextLines&& other) noexcept {
    if (this != &other) {
      text_ = std::move(other.text_);
      buf_ = std::exchange(other.buf_, nullptr);
      starts_ = std::move(other.starts_);
      size_ = std::exchange(other.size_, 0);
      maxLength_ = std::exchange(other.maxLength_, 0);
      open_ = std::exchange(other.open_, -1);
    }
    return *this;
  }
  // The lines of a text split at LF (a CR before the LF is dropped); an empty text has no
  // line. A text that ends with LF has an empty last line, as in an editor.
  static TextLines fromText(QStringView text);
  static TextLines fromLines(const QStringList& lines);

  int count() const { return static_cast<int>(starts_.size()); }
  bool isEmpty() const { return starts_.empty(); }
  // Line `index`, counted from 0; an empty view for an index outside the lines.
  QStringView line(int index) const {
    if (index < 0 || index >= count()) return {};
    const qsizetype from = starts_[static_cast<std::size_t>(index)];
    return QStringView(text_).mid(from, end(index) - from);
  }
  QString lineText(int index) const { return line(index).toString(); }
  qsizetype lineLength(int index) const { return line(index).size(); }
  // The whole text, lines joined by LF.
  const QString& text() const {
    if (text_.size() != size_) {
      text_.truncate(size_);  // the room kept for building goes; its memory stays reserved
      buf_ = nullptr;
    }
    return text_;
  }
  // Offset of the first character of line `index` in text(); 0 outside the lines.
  qsizetype lineStart(int index) const {
    return index >= 0 && index < count() ? starts_[static_cast<std::size_t>(index)] : 0;
  }
  // The length of the longest line.
  qsizetype maxLength() const { return maxLength_; }
  QStringList toStringList() const;
  // The memory the text and its index hold, reserved room included, in bytes.
  std::size_t memoryBytes() const {
    return sizeof(*this) + static_cast<std::size_t>(text_.capacity()) * sizeof(QChar) +
           starts_.capacity() * sizeof(qsizetype);
  }
  bool operator==(const TextLines& other) const { return text() == other.text() && starts_ == other.starts_; }

  // Building line by line: begin a line, append its pieces, end it.
  void reserve(qsizetype characters, int lines);
  void beginLine();
  void append(QStringView piece) {
    const qsizetype n = piece.size();
    if (n == 0) return;
    makeRoom(n);
    std::copy(piece.utf16(), piece.utf16() + n, buf_ + size_);
    size_ += n;
  }
  void append(QChar c) {
    makeRoom(1);
    buf_[size_++] = c.unicode();
  }
  void endLine();
  void addLine(QStringView line) {
    beginLine();
    append(line);
    endLine();
  }

 private:
  qsizetype end(int index) const {
    return index + 1 < count() ? starts_[static_cast<std::size_t>(index) + 1] - 1 : size_;
  }
  // Room for n more characters at size_, written straight into the text's own buffer: while
  // a text is built, text_ is longer than its content and size_ says where the content ends.
  void makeRoom(qsizetype n) {
    if (buf_ && size_ + n <= text_.size()) return;
    growTo(size_ + n);
  }
  void growTo(qsizetype n);

  mutable QString text_;
  mutable char16_t* buf_ = nullptr;
  std::vector<qsizetype> starts_;
  qsizetype size_ = 0;
  qsizetype maxLength_ = 0;
  qsizetype open_ = -1;  // start of the line being built, -1 when none is open
};

}  // namespace korv
