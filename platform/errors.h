#pragma once
// Errors that end the current action and reach the top-level error box.
#include <stdexcept>
#include <string>

namespace korv {

// Any fault the program does not handle itself: a number that does not parse, a file that
// cannot be opened or created, a short read, an index outside a fixed table.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& text) : std::runtime_error(text) {}
};

class IndexError : public Error {
 public:
  using Error::Error;
};

class ConvertError : public Error {
 public:
  using Error::Error;
};

class FileError : public Error {
 public:
  using Error::Error;
};

[[noreturn]] void throwIndexError(long index, long low, long high);

}  // namespace korv
