/// Everything that templates and the window manager can ask for by name.
#pragma once

namespace TileGame::Scripts {

/// Registers every component, window and mediator class. May be called more than once.
void RegisterComponents();

// One function for each group, in the files under registry/.
void RegisterEngineComponents();
void RegisterFrameworkComponents();
void RegisterUpdateComponents();
void RegisterWindowSystem();
void RegisterBoardComponents();
void RegisterGameScreens();
void RegisterHomeScreens();

}  // namespace TileGame::Scripts
