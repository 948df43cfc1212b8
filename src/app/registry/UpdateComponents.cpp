/*
 * Registers the asset-update components with ComponentRegistry, each under a string given beside
 * its type. The compiler does not compare the two, so renaming a class leaves the registered name
 * as it was.
 */
#include "app/Registry.h"
#include "assets/update/Downloader.h"
#include "assets/update/UpdateScreen.h"
#include "assets/update/ota/AssetBundleManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/core/Namespaces.h"

namespace TileGame::Scripts {

void RegisterUpdateComponents() {
    ComponentRegistry::Add<brevan::AssetBundleManager>("AssetBundleManager");
    ComponentRegistry::Add<brevan::BackgroundAdapter>("BackgroundAdapter");
    ComponentRegistry::Add<brevan::Downloader>("Downloader");
    ComponentRegistry::Add<brevan::NetworkMonitor>("NetworkMonitor");
    ComponentRegistry::Add<brevan::ScrollContent>("ScrollContent");
    ComponentRegistry::Add<brevan::Updater>("Updater");
    ComponentRegistry::Add<brevan::UpdateScreen>("UpdateScreen");
}

}  // namespace TileGame::Scripts
