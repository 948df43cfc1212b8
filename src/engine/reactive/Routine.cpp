/*
 * Drives coroutines frame by frame. `Start` runs a routine to its first wait and lists it;
 * `Update` resumes those whose condition holds, then drops the finished, cancelled and ownerless
 * ones. A wait travels through the promise: `await_transform` stores its condition in `ready`,
 * which `Routine::Advance` tests before resuming.
 */
#include "engine/reactive/Routine.h"

#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Problems.h"

namespace engine {
namespace {

struct RunningRoutine : Registration {
    RunningRoutine(Owner owner, Routine body) : Registration{std::move(owner)}, routine(std::move(body)) {}

    Routine routine;
    int64_t lastFrame = 0;

    void Advance() {
        lastFrame = Time::FrameCount();
        // Stays true if the body throws, so a failed routine is dropped rather than resumed.
        bool finished = true;
        Guarded([&] { finished = routine.Advance(); });
        if (finished) cancelled = true;
    }
};

std::vector<std::shared_ptr<RunningRoutine>> gRoutines;

}  // namespace

WaitUntil WaitNextFrame() {
    return WaitUntil([] { return true; });
}

WaitUntil WaitSeconds(float seconds) {
    constexpr double kTolerance = 1e-5;
    return WaitUntil([due = Time::Elapsed() + seconds - kTolerance] { return Time::Elapsed() >= due; });
}

Routine::promise_type::Wait Routine::promise_type::await_transform(const WaitUntil& wait) {
    ready = wait.ready;
    return {};
}

Routine::promise_type::Wait Routine::promise_type::await_transform(Routine&& inner) {
    // Shared, as `std::function` needs a copyable callable and a `Routine` can only be moved.
    const auto routine = std::make_shared<Routine>(std::move(inner));
    // The inner routine starts at once; if it ends without waiting, the outer one goes on without
    // suspending.
    if (routine->Advance()) return {.done = true};
    ready = [routine] { return routine->Advance(); };
    return {};
}

Routine::~Routine() {
    if (mHandle) mHandle.destroy();
}

bool Routine::Advance() {
    if (!mHandle || mHandle.done()) return true;
    promise_type& promise = mHandle.promise();
    if (promise.ready && !promise.ready()) return false;
    promise.ready = nullptr;
    mHandle.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
    return mHandle.done();
}

Subscription Routines::Start(Owner owner, Routine routine) {
    if (!owner.Alive()) return {};
    const auto running = std::make_shared<RunningRoutine>(std::move(owner), std::move(routine));
    gRoutines.push_back(running);
    running->Advance();
    return Subscription(running);
}

void Routines::Update() {
    // By index, since a routine may start others.
    for (size_t i = 0; i < gRoutines.size(); ++i) {
        RunningRoutine& running = *gRoutines[i];
        // The frame check keeps a routine that was started during this loop, or earlier in the
        // frame, from advancing twice in it.
        if (running.Live() && running.lastFrame != Time::FrameCount()) running.Advance();
    }
    std::erase_if(gRoutines, [](const auto& running) { return !running->Live(); });
}

}  // namespace engine
