/*
 * Runs the load through `std::async` and keeps its outcome in a shared future, so `Get` may be
 * called repeatedly and gives the same asset or throws the same exception.
 */
#include "engine/bundle/BackgroundLoad.h"

#include <future>

namespace engine {
namespace {

bool gLockstep = false;

}  // namespace

struct BackgroundLoad::Task {
    explicit Task(std::future<AssetPtr> running) : result(std::move(running)) {}

    std::shared_future<AssetPtr> result;
};

BackgroundLoad::BackgroundLoad(std::function<AssetPtr()> load)
    : mTask(std::make_unique<Task>(std::async(std::launch::async, std::move(load)))) {}

// Defined here because `unique_ptr` needs the complete `Task` to delete it.
BackgroundLoad::~BackgroundLoad() = default;

bool BackgroundLoad::IsDone() const {
    if (gLockstep) mTask->result.wait();
    return mTask->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

AssetPtr BackgroundLoad::Get() const {
    return mTask->result.get();
}

void BackgroundLoad::SetLockstep(bool lockstep) {
    gLockstep = lockstep;
}

}  // namespace engine
