/// Runs the game in its window.
#pragma once

#include "engine/reactive/Subject.h"

namespace platform {

class Window;

/// From here on SIGINT, SIGTERM and SIGHUP ask for the normal quit instead of ending the process.
void CatchQuitSignals();

/// Runs frames at the target rate, idling while minimised, until the window is closed, a signal arrives
/// or the game asks to quit. A frame is drawn only when its picture differs from the one on screen.
/// Loading goes forward a stage a frame, so while `loading` holds, frames run ahead of the display and
/// only some are offered to the window.
void RunMainLoop(Window& window, bool (*loading)());

/// Raised after each frame that is offered to the window, with whether it was drawn and swapped.
engine::Subject<bool>& OnPresent();

}  // namespace platform
