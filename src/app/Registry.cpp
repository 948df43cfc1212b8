/*
 * Runs every registration function the header declares for a group, from engine components to home
 * screens.
 */
#include "app/Registry.h"

namespace TileGame::Scripts {

void RegisterComponents() {
    RegisterEngineComponents();
    RegisterFrameworkComponents();
    RegisterUpdateComponents();
    RegisterWindowSystem();
    RegisterBoardComponents();
    RegisterGameScreens();
    RegisterHomeScreens();
}

}  // namespace TileGame::Scripts
