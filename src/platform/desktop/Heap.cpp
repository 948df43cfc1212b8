#include "platform/desktop/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {
namespace {

constexpr int kMiB = 1 << 20;
constexpr int kReserve = 256 * kMiB;
constexpr int kLargestOnHeap = 32 * kMiB;  // The most that the allocator allows.
constexpr int kUsualPadding = kMiB / 8;

}  // namespace

// Every call is a hint: where one is refused, the heap works as it always does.
void PrepareHeap() {
    mallopt(M_MMAP_THRESHOLD, kLargestOnHeap);
    mallopt(M_TRIM_THRESHOLD, 2 * kReserve);

    // One request that the heap has no room for makes it grow by the padding.
    char* const start = static_cast<char*>(sbrk(0));
    mallopt(M_TOP_PAD, kReserve);
    void* volatile block = std::malloc(kLargestOnHeap / 2);
    mallopt(M_TOP_PAD, kUsualPadding);
    madvise(start, static_cast<char*>(sbrk(0)) - start, MADV_HUGEPAGE);
    std::free(block);
}

}  // namespace platform
