#include "app/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/core/Namespaces.h"
#include "framework/res/AtlasLoader.h"

namespace TileGame::Scripts {

void RegisterFrameworkComponents() {
    ComponentRegistry::Add<AtlasLoader>("AtlasLoader");
}

}  // namespace TileGame::Scripts
