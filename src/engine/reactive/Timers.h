/// Callbacks that run later on the main thread, in frame time. They end with their owner, but go on
/// while its object is inactive. None fires in the frame that made it.
#pragma once

#include "engine/reactive/Subscription.h"

namespace engine::Timers {

Subscription After(Owner owner, float seconds, Action action);
/// The first call comes after one period.
Subscription Every(Owner owner, float seconds, Action action);
Subscription NextFrame(Owner owner, Action action);
Subscription EveryFrame(Owner owner, Action action);

/// Called by the frame loop.
void Update();

}  // namespace engine::Timers
