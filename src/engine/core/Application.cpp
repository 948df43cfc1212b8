/*
 * Holds the process-wide device state and raises resize and pause events only on a real change.
 */
#include "engine/core/Application.h"

namespace engine {

Application& Application::Instance() {
    static Application instance;
    return instance;
}

void Application::SetScreenSize(Vec2 pixels) {
    if (pixels == mScreenSize) return;
    mScreenSize = pixels;
    onScreenResized.Emit();
}

void Application::SetPauseState(bool paused, bool covered) {
    const bool wasHalted = mPaused || mCovered;
    mPaused = paused;
    mCovered = covered;
    // Pausing while already covered raises nothing. Both flags are set by now, so listeners read
    // the new state.
    if (wasHalted != (paused || covered)) onPause.Emit(!wasHalted);
}

}  // namespace engine
