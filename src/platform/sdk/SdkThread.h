/// The clockwork of the local stand-ins. Their callbacks really run on another thread, as a vendor's
/// would, yet always during a frame that the frame time alone decides, so a run can be repeated.
#pragma once

#include "engine/core/Lifetime.h"

namespace platform::SdkThread {

/// Runs a stand-in's own work on the main thread, in a later frame. Unlike the game's timers this goes
/// on while an ad covers the game.
void After(double seconds, engine::Action work);

/// Runs `callback` on the SDK thread, beside the next frame, in the order given. It may touch nothing
/// that belongs to the main thread.
void Deliver(engine::Action callback);

/// Runs `runnable` on the Android UI thread in the next frame. The main thread waits meanwhile, so the
/// runnable may call the stand-ins.
void PostToUiThread(engine::Action runnable);

/// Seconds of frames since the first stand-in was used, covered ones included.
double Now();

}  // namespace platform::SdkThread
