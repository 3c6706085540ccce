#include "platform/largepages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace korv {

void adviseLargePages(const void* begin, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t LARGE = std::uintptr_t(2) << 20;  // the usual large page: 2 MB
  // The advice goes to the large pages the block reaches into; a large page is used only
  // where it lies wholly inside one mapping, and the advice changes nothing but page size.
  // Parts of the range outside any mapping are skipped by the system.
  if (!begin || bytes < LARGE) return;
  const std::uintptr_t from = reinterpret_cast<std::uintptr_t>(begin) & ~(LARGE - 1);
  const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(begin) + bytes + LARGE - 1) & ~(LARGE - 1);
  madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
  (void)begin;
  (void)bytes;
#endif
}

}  // namespace korv
