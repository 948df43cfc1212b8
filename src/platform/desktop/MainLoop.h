/// Runs the game in its window.
#pragma once

namespace platform {

class Window;

/// From here on SIGINT, SIGTERM and SIGHUP ask for the normal quit instead of ending the process.
void CatchQuitSignals();

/// Runs and draws frames at the target rate, idling while minimised, until the window is closed, a
/// signal arrives or the game asks to quit. Loading goes forward a stage a frame, so while `loading`
/// holds, frames run ahead of the display and only some are drawn.
void RunMainLoop(Window& window, bool (*loading)());

}  // namespace platform
