#include "app/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/core/Namespaces.h"

namespace TileGame::Scripts {

void RegisterFrameworkComponents() {
}

}  // namespace TileGame::Scripts
