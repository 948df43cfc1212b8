/*
 * Checks how TextureWorkers spreads work: HandOut passes strips from a producing callback to a
 * consuming one on helper threads, and Together runs one callback on several threads. The producer
 * ends the work by returning an empty optional, or cuts it short by throwing.
 */
#include <gmock/gmock.h>

#include <mutex>
#include <numeric>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/render/TextureWorkers.h"

namespace engine {
namespace {

constexpr int kStrips = 200;

TEST(TextureWorkers, EveryStripIsTakenOnceOnTheHelpersOrWithNoneOnThisThread) {
    for (const int helpers : {0, 1, 3, 5}) {
        SCOPED_TRACE(helpers);
        std::mutex mutex;
        std::vector<int> taken;
        std::set<std::thread::id> takers;
        int next = 0;
        TextureWorkers::HandOut(
            helpers,
            [&]() -> std::optional<TextureWorkers::Strip> {
                // next has no lock, so this callback must not run on two threads at once; the
                // consuming one below may, and locks.
                if (next == kStrips) return std::nullopt;
                return TextureWorkers::Strip{next++, Bitmap::Blank(1, 1)};
            },
            [&](TextureWorkers::Strip strip) {
                const std::lock_guard lock(mutex);
                taken.push_back(strip.top);
                takers.insert(std::this_thread::get_id());
            });
        std::vector<int> expected(kStrips);
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_THAT(taken, testing::UnorderedElementsAreArray(expected));
        EXPECT_EQ(takers.count(std::this_thread::get_id()), helpers == 0 ? 1U : 0U);
        // This is a bound and not an exact count, because a quick helper can empty the queue
        // before another gets a strip. With 0 helpers max makes it 1, this thread.
        EXPECT_LE(takers.size(),
                  static_cast<size_t>(std::max(1, std::min(helpers, TextureWorkers::kMostHelpers))));
    }
}

TEST(TextureWorkers, ADecodingThatFailsByThrowingLetsTheHelpersGoForTheNextUse) {
    int next = 0;
    EXPECT_THROW(TextureWorkers::HandOut(
                     TextureWorkers::kMostHelpers,
                     [&]() -> std::optional<TextureWorkers::Strip> {
                         if (next == 5) throw std::runtime_error("corrupt");
                         return TextureWorkers::Strip{next++, Bitmap::Blank(1, 1)};
                     },
                     [](TextureWorkers::Strip) {}),
                 std::runtime_error);

    std::mutex mutex;
    std::set<std::thread::id> runners;
    // Asks for the full number of helpers, so one still held by the failed HandOut would show. The
    // count below adds 1 for this thread, which runs the callback too.
    TextureWorkers::Together(TextureWorkers::kMostHelpers, [&] {
        const std::lock_guard lock(mutex);
        runners.insert(std::this_thread::get_id());
    });
    EXPECT_EQ(runners.size(), static_cast<size_t>(TextureWorkers::kMostHelpers) + 1);
    EXPECT_EQ(runners.count(std::this_thread::get_id()), 1U);
}

}  // namespace
}  // namespace engine
