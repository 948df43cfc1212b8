#include "app/Registry.h"

namespace TileGame::Scripts {

void RegisterComponents() {
    RegisterEngineComponents();
    RegisterFrameworkComponents();
}

}  // namespace TileGame::Scripts
