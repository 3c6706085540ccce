#include "platform/errors.h"

namespace korv {

// Out of line: every checked table access inlines the test, only the rare throw is a call.
void throwIndexError(long index, long low, long high) {
  throw IndexError("Range check error: index " + std::to_string(index) + " is outside " +
                   std::to_string(low) + ".." + std::to_string(high));
}

}  // namespace korv
