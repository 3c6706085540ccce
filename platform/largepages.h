#pragma once
// Asks the system to back a large block of memory with large pages where it can: touching a
// fresh block of some megabytes then costs a handful of page faults instead of one per 4 KB,
// which is most of the time a first run over big tables spends. Only the whole large pages
// inside the block are affected; nothing is touched, and where the system offers no such
// pages the call does nothing.
#include <cstddef>

namespace korv {

void adviseLargePages(const void* begin, std::size_t bytes);

}  // namespace korv
