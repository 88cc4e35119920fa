#include "platform/heap_settings.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>

namespace velmora {

void PrepareHeapForLargeBooks() {
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    // Room for the full-size books' arrays with their spare copies.
    constexpr std::size_t kArea = std::size_t{24} << 20;
    mallopt(M_MMAP_THRESHOLD, 32 << 20); // the largest glibc takes
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    void* area = std::malloc(kArea);
    if (area == nullptr) return;
    const auto start = reinterpret_cast<std::uintptr_t>(area);
    const std::uintptr_t from = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t to = (start + kArea) & ~(kHugePage - 1);
    // Only advice: where transparent huge pages are off, it changes nothing.
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    std::free(area); // stays in the heap (below the trim threshold) for what comes
}

} // namespace velmora
