/// The way into the game, for the desktop program, the driver and the benchmark alike.
#pragma once

namespace TileGame::Scripts {

/// Starts reading, on a thread of its own, what the launch loads one step after another on the main thread
/// before its first screen: the start scene, the manifest, the table file and the common atlas, whose
/// picture it also decodes once `WindowOpened` has been called. `Application` must be set up; it needs no
/// window, and runs while it opens.
void ReadAhead();
/// Called on the main thread once the window and its GL context are made.
void WindowOpened();

/// Loads the start scene, whose loading page does the rest over the next frames. `Settings` and
/// `Application` must be set up. Throws when the package's bundles are missing or damaged.
void StartGame();

/// True until the loading page has given way to the first screen, or has shown a failure.
bool IsLoading();

}  // namespace TileGame::Scripts
