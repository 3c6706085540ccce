#include "platform/largepages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace korv {

void adviseLargePages(const void* begin, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t LARGE = std::uintptr_t(2) << 20;  // the usual large page: 2 MB
  // Only the whole large pages inside the block get the advice, so memory next to it that
  // belongs to something else keeps its pages as they are.
  if (!begin || bytes < LARGE) return;
  const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(begin);
  const std::uintptr_t from = (first + LARGE - 1) & ~(LARGE - 1);
  const std::uintptr_t to = (first + bytes) & ~(LARGE - 1);
  if (to <= from) return;
  madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
  (void)begin;
  (void)bytes;
#endif
}

}  // namespace korv
