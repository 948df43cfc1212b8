/// The queue through which other threads hand work to the main thread.
#pragma once

#include "engine/core/Lifetime.h"

namespace engine::MainThread {

/// Runs `action` at the start of the next frame, in the order posted. Safe from any thread.
void Post(Action action);
bool IsCurrent();

/// Called by the frame loop.
void Drain();

}  // namespace engine::MainThread
