/// The opening of a bundle or the loading of an asset on another thread, polled from the main thread.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Asset.h"

namespace engine {

class BackgroundLoad {
public:
    explicit BackgroundLoad(std::function<AssetPtr()> load);
    /// Waits for the thread.
    ~BackgroundLoad();

    bool IsDone() const;
    /// 0 while the load runs, 1 once it has ended.
    float Progress() const { return IsDone() ? 1.0f : 0.0f; }
    /// Waits for the result; passes on what the load threw.
    AssetPtr Get() const;

    /// In lockstep `IsDone` waits for the load, so that loading takes the same number of frames on
    /// every run. For tests and the driver, whose frames take no real time.
    static void SetLockstep(bool lockstep);

private:
    struct Task;
    std::unique_ptr<Task> mTask;
};

}  // namespace engine
