#include "platform/large_pages.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::size_t largePage = std::size_t{2} << 20;
/// What the heap takes in one step, and leaves unreturned; untouched, it costs address space only.
constexpr int heapStep = 64 << 20;
/// Every block below this comes from the heap, and so from its large pages. The C library allows no more.
constexpr int largestHeapBlock = 32 << 20;
/// What a small position needs stays in small pages: a large page is cleared whole at its first touch, which costs
/// more than the faults that it spares where only a little of it is used.
constexpr std::uintptr_t smallPagesFirst = std::uintptr_t{4} << 20;

std::uintptr_t roundedUp(std::uintptr_t address) {
    return (address + largePage - 1) & ~(largePage - 1);
}

}

void growHeapInLargePages() {
    if (mallopt(M_TOP_PAD, heapStep) == 0 || mallopt(M_TRIM_THRESHOLD, 2 * heapStep) == 0 ||
        mallopt(M_MMAP_THRESHOLD, largestHeapBlock) == 0)
        return;
    // A block larger than the free end of the heap makes it grow by a whole step at once, which then stays.
    const auto oldEnd = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    void* volatile block = std::malloc(largePage);
    std::free(block);
    const auto newEnd = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    const std::uintptr_t first = roundedUp(oldEnd + smallPagesFirst);
    // Without large pages the advice is refused and the heap stays in small ones.
    if (newEnd > first + largePage)
        ::madvise(reinterpret_cast<void*>(first), newEnd - first, MADV_HUGEPAGE);
}

}
