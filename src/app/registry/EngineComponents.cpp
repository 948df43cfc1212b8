#include "app/Registry.h"

namespace TileGame::Scripts {

// Each engine folder that has components offers one registration function.
void RegisterEngineComponents() {
}

}  // namespace TileGame::Scripts
