#include "platform/desktop/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>
#include <utility>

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

constexpr size_t kPage = 4096;  // The smallest; a huge page is found at the first of its pages.

/// Has each page of the range written, without changing what the heap has meanwhile put there: a read,
/// modify and write that adds nothing, made as one atomic step, cannot undo another thread's write. Asking
/// madvise to populate the range instead holds the process's whole map of memory while it works, and the main
/// thread, which maps the window's libraries meanwhile, waited for it: 10 to 90 ms at launch. A page fault
/// locks only the region of the map that it lies in, here the heap's, which nothing maps or protects anew.
void TouchPages(char* start, size_t length) {
    for (size_t at = 0; at < length; at += kPage) {
        std::atomic_ref(*reinterpret_cast<unsigned char*>(start + at)).fetch_or(0, std::memory_order_relaxed);
    }
}

/// The part of the heap that `FillHeapAhead` fills.
struct Range {
    char* start = nullptr;
    size_t length = 0;
};
Range gFilledAhead;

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
    gFilledAhead = {start, std::min(reserved, kFilledAtLaunch)};
}

void FillHeapAhead() {
    // The first write to a page waits for the system to find and clear it, and at launch that is the main
    // thread's largest cost, so a thread of its own writes to each page first.
    if (gFilledAhead.length == 0) return;
    std::thread([range = std::exchange(gFilledAhead, {})] {
        TouchPages(range.start, range.length);
    }).detach();
}

}  // namespace platform
