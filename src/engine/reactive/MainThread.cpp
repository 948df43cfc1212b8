/*
 * Collects actions under a mutex and runs them in batches.
 */
#include "engine/reactive/MainThread.h"

#include <unistd.h>

#include <mutex>
#include <vector>

#include "engine/core/Problems.h"

namespace engine::MainThread {
namespace {

std::mutex gMutex;
std::vector<Action> gQueue;

}  // namespace

void Post(Action action) {
    const std::lock_guard lock(gMutex);
    gQueue.push_back(std::move(action));
}

bool IsCurrent() {
    // On Linux only the main thread's id equals the process id.
    return gettid() == getpid();
}

void Drain() {
    std::vector<Action> batch;
    {
        // Held only for the swap, so an action may itself call `Post`; what it posts waits for the
        // next drain.
        const std::lock_guard lock(gMutex);
        batch.swap(gQueue);
    }
    for (const Action& action : batch) Guarded(action);
}

}  // namespace engine::MainThread
