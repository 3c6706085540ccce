#pragma once
// Fixed-size tables with the bounds they are declared with (most count from 1).
// Every access is checked: an index outside the bounds raises an IndexError instead of
// touching memory that is not the table's.
#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/errors.h"

namespace korv {

template <typename T, long Low, long High>
class FixedArray {
  static_assert(High >= Low, "empty table");

 public:
  static constexpr long low = Low;
  static constexpr long high = High;
  static constexpr std::size_t count = static_cast<std::size_t>(High - Low + 1);

  T& operator[](long i) {
    check(i);
    return cells_[static_cast<std::size_t>(i - Low)];
  }
  const T& operator[](long i) const {
    check(i);
    return cells_[static_cast<std::size_t>(i - Low)];
  }

  static bool inBounds(long i) { return i >= Low && i <= High; }

  // Sets cells first to last (inclusive) to v; the whole range is checked first.
  void fill(long first, long last, const T& v) {
    if (last < first) return;
    check(first);
    check(last);
    std::fill(cells_.begin() + (first - Low), cells_.begin() + (last - Low + 1), v);
  }
  void fillAll(const T& v) { cells_.fill(v); }

  // Copies n cells of `source` from sourceFirst on into the cells from first on, as one move
  // (overlapping runs of the same table come out as they were before the copy). Both runs are
  // checked before anything is written; nothing happens for n <= 0.
  template <long SourceLow, long SourceHigh>
  void copyFrom(long first, const FixedArray<T, SourceLow, SourceHigh>& source, long sourceFirst, long n) {
    if (n <= 0) return;
    const T* from = source.span(sourceFirst, n);
    T* to = span(first, n);
    if (to <= from)
      std::copy(from, from + n, to);
    else
      std::copy_backward(from, from + n, to + n);
  }

  // Raw access to a checked run of cells, for bulk copies.
  T* span(long first, long n) {
    if (n <= 0) return nullptr;
    check(first);
    check(first + n - 1);
    return cells_.data() + (first - Low);
  }
  const T* span(long first, long n) const {
    if (n <= 0) return nullptr;
    check(first);
    check(first + n - 1);
    return cells_.data() + (first - Low);
  }

 private:
  static void check(long i) {
    if (i < Low || i > High) throwIndexError(i, Low, High);
  }
  std::array<T, count> cells_{};
};

}  // namespace korv
