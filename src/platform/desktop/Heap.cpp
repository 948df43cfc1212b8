#include "platform/desktop/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace platform {
namespace {

constexpr int kMiB = 1 << 20;
constexpr int kReserve = 256 * kMiB;
constexpr int kLargestOnHeap = 32 * kMiB;  // The most that the allocator allows.
constexpr int kUsualPadding = kMiB / 8;
// Less than any launch fills before its first screen, 80 to 90 MiB, so that no more becomes resident than
// would anyway. The first screen's largest pictures go to the GPU above 48 MiB, where each page would be
// found and cleared as they are written.
constexpr size_t kFilledAtLaunch = 80 * kMiB;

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
    const size_t reserved = static_cast<char*>(sbrk(0)) - start;
    madvise(start, reserved, MADV_HUGEPAGE);
    std::free(block);

    // The first write to a page waits for the system to find and clear it, and at launch that is the main
    // thread's largest cost. Populating leaves the contents alone, so it can run while the heap is in use.
    std::thread([start, length = std::min(reserved, kFilledAtLaunch)] {
        madvise(start, length, MADV_POPULATE_WRITE);
    }).detach();
}

}  // namespace platform
