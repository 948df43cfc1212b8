#include "app/Registry.h"

namespace TileGame::Scripts {

void RegisterComponents() {
    RegisterEngineComponents();
    RegisterFrameworkComponents();
    RegisterWindowSystem();
    RegisterGameScreens();
    RegisterHomeScreens();
}

}  // namespace TileGame::Scripts
