/// Runs routines for those who are not components themselves.
#pragma once

#include "engine/reactive/Routine.h"
#include "framework/core/Namespaces.h"

namespace TileGame::Scripts {

class IRoutineControl {
public:
    /// Disposing the handle stops the routine.
    virtual Subscription StartRoutine(Routine routine) = 0;

protected:
    ~IRoutineControl() = default;
};

}  // namespace TileGame::Scripts
