/*
 * Registers the framework's own components by name, from pooling and sound to display helpers, in
 * one flat list whose entries do not refer to each other.
 */
#include "app/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/core/Namespaces.h"
#include "framework/display/FPS.h"
#include "framework/display/SetMeshRenderLayer.h"
#include "framework/display/SpineHelper.h"
#include "framework/display/ViewportAdjust.h"
#include "framework/pool/PoolManager.h"
#include "framework/res/AtlasLoader.h"
#include "framework/scene/CustomParam.h"
#include "framework/sound/SoundManager.h"

namespace TileGame::Scripts {

void RegisterFrameworkComponents() {
    // The compiler checks the type but not the string, so renaming a class leaves its old name
    // registered until the text is changed too.
    ComponentRegistry::Add<AtlasLoader>("AtlasLoader");
    ComponentRegistry::Add<CustomParam>("CustomParam");
    ComponentRegistry::Add<FPS>("FPS");
    ComponentRegistry::Add<PoolManager>("PoolManager");
    ComponentRegistry::Add<SetMeshRenderLayer>("SetMeshRenderLayer");
    ComponentRegistry::Add<SoundManager>("SoundManager");
    ComponentRegistry::Add<SpineHelper>("SpineHelper");
    ComponentRegistry::Add<ViewportAdjust>("ViewportAdjust");
}

}  // namespace TileGame::Scripts
