/*
 * Keeps the timers in one list that `Update` walks, running those that are due and then erasing
 * the ones that are cancelled, spent or without a living owner. All four public ways to make a
 * timer lead to `Add`, the per-frame ones with 0 seconds.
 */
#include "engine/reactive/Timers.h"

#include <algorithm>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Problems.h"

namespace engine::Timers {
namespace {

// Sixty frames of 1/60 s must count as a second, however they round.
constexpr double kTolerance = 1e-5;

struct Timer : Registration {
    Action action;
    double period;
    bool repeats;
    double due;
    int64_t madeInFrame;
};

std::vector<std::shared_ptr<Timer>> gTimers;

Subscription Add(Owner owner, float seconds, bool repeats, Action action) {
    gTimers.push_back(std::make_shared<Timer>(Timer{{std::move(owner)},
                                                    std::move(action),
                                                    seconds,
                                                    repeats,
                                                    Time::Elapsed() + seconds,
                                                    Time::FrameCount()}));
    return Subscription(gTimers.back());
}

}  // namespace

Subscription After(Owner owner, float seconds, Action action) {
    return Add(std::move(owner), seconds, false, std::move(action));
}

Subscription Every(Owner owner, float seconds, Action action) {
    return Add(std::move(owner), seconds, true, std::move(action));
}

Subscription NextFrame(Owner owner, Action action) {
    return After(std::move(owner), 0.0f, std::move(action));
}

Subscription EveryFrame(Owner owner, Action action) {
    return Every(std::move(owner), 0.0f, std::move(action));
}

void Update() {
    const double now = Time::Elapsed();
    // By index, since an action may add timers.
    for (size_t i = 0; i < gTimers.size(); ++i) {
        Timer& timer = *gTimers[i];
        if (timer.due > now + kTolerance || timer.madeInFrame == Time::FrameCount() || !timer.Live())
            continue;
        // Set before the action runs, so that a repeating timer disposed of by its own action
        // stays cancelled.
        timer.cancelled = !timer.repeats;
        // Missed periods are not made up one by one. With a period of 1 and a due time of 5, an
        // update at 5.25 gives 6, while one at 8.5 gives 8.5, so the timer fires once more on the
        // next frame.
        timer.due = std::max(timer.due + timer.period, now);
        if (timer.action) Guarded(timer.action);
    }
    std::erase_if(gTimers, [](const auto& timer) { return !timer->Live(); });
}

}  // namespace engine::Timers
