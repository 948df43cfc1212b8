/// The first stages of the start-up: the asset system, then the outside services.
#pragma once

#include <string>

#include "engine/reactive/Routine.h"
#include "framework/core/Singleton.h"

namespace Corvane {

using StartupFailure = std::function<void(const std::string& reason)>;

namespace InitEntry {
/// Runs `gameLogicExecuter` once assets can be loaded, or `failed` when they never will be.
void Init(Action gameLogicExecuter, StartupFailure failed);
void InitResCompleted();
}  // namespace InitEntry

class ResManager final : public Singleton<ResManager> {
public:
    /// Starts the asset system and waits for its manifest.
    static Routine InitAssets(Action initCompleted, StartupFailure failed);

private:
    friend Singleton;
    ResManager() = default;
};

}  // namespace Corvane
