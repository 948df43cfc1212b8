/*
 * Gives access to the window-template table, which is loaded as an asset, and to the server list,
 * which is read from the settings. The table needs its decoder registered first, and the
 * constructor sees to that before a member function can ask for it.
 */
#include "framework/res/ScriptableObjectManager.h"

#include "engine/bundle/AssetTypes.h"
#include "engine/core/Settings.h"
#include "framework/constants/Res.h"
#include "framework/res/AssetLoader.h"

namespace Corvane {

using UI::UIAssetPathConfig;

ScriptableObjectManager::ScriptableObjectManager() {
    AssetTypes::Register(UIAssetPathConfig::kAssetType, UIAssetPathConfig::Decode);
}

std::shared_ptr<UIAssetPathConfig> ScriptableObjectManager::GetUIPathConfig() {
    const brevan::AssetRequestPtr request =
        AssetLoader::LoadAsset(Res::UIASSETPATHCONFIG, brevan::AssetType::Of<UIAssetPathConfig>());
    AssetLoader::UnloadAsset(*request);
    return request->As<UIAssetPathConfig>();
}

void ScriptableObjectManager::AddUIPathConfig(const std::string& className, const std::string& templatePath) {
    // The table is changed through the shared pointer, not in a copy. Without a table the call
    // does nothing.
    if (const auto config = GetUIPathConfig()) config->AddUIPath({className, templatePath});
}

GameProductionConfig ScriptableObjectManager::GetServerConfig() {
    GameProductionConfig config;
    // `Read` fills a fresh object for each call, so a caller may change its result freely.
    Fields::Read(Settings::Get("GameConfigs.ProductionConfig"), config);
    return config;
}

}  // namespace Corvane
