/*
 * Keeps two tables for the whole run: template paths by window class, and item sprites by type.
 * Paths are filled in by `InitUIAssetPath` or `AddUIPath` and must be there before a window is
 * looked up; sprites are loaded on first request.
 */
#include "framework/ui/UIHelper.h"

#include <map>

#include "framework/constants/Res.h"
#include "framework/core/LogManager.h"
#include "framework/res/AssetLoader.h"
#include "framework/res/ScriptableObjectManager.h"
#include "framework/res/UIAssetPathConfig.h"
#include "player/Rewards.h"

namespace Corvane::UI::UIHelper {
namespace {

std::map<std::string, std::string> mUIPaths;
std::map<ItemType, SpritePtr> mItemSpriteDict;

const char* SpriteNameOf(ItemType itemType) {
    switch (itemType) {
        case ItemType::Bomb: return "tex_shop_bomb.png";
        case ItemType::Hint: return "tex_shop_hint.png";
        case ItemType::Shuffle: return "tex_shop_shuffle.png";
        case ItemType::Coin: return "tex_shop_coin.png";
        case ItemType::Light: return "tex_shop_light.png";
        default: return nullptr;
    }
}

}  // namespace

void InitUIAssetPath() {
    const auto config = ScriptableObjectManager::Instance().GetUIPathConfig();
    if (!config) return;
    for (const UIPathPair& pair : config->pathList) AddUIPath(pair.uiBaseClassName, pair.uiTemplatePath);
}

void AddUIPath(const std::string& uiName, const std::string& uiPath) {
    // `emplace` leaves an existing entry alone, so the first path registered for a name wins.
    if (!uiName.empty() && !uiPath.empty()) mUIPaths.emplace(uiName, uiPath);
}

std::string GetAssetPathByUIName(const std::string& uiClassName) {
    // The search still runs, but finds nothing, because `AddUIPath` stores no empty name.
    if (uiClassName.empty()) LogManager::LogError("[错误]: uiClassName为空...");
    const auto found = mUIPaths.find(uiClassName);
    return found == mUIPaths.end() ? std::string() : found->second;
}

void RecycleUIWindow(SceneObject* object) {
    if (object) object->Destroy();
}

SpritePtr GetItemSprite(ItemType itemType) {
    const char* name = SpriteNameOf(itemType);
    // Leaves before the table is indexed, so types without a picture get no entry.
    if (!name) return nullptr;
    // Indexing adds an empty entry that the load fills through the reference. If the load gives
    // none, the next request tries again.
    SpritePtr& sprite = mItemSpriteDict[itemType];
    if (!sprite) sprite = AssetLoader::LoadSprite(name, Res::ATLAS_COMMON);
    return sprite;
}

SpritePtr GetBoxPng(int containsItemNum) {
    constexpr int kBoxSizes = 3;
    // Pictures exist for sizes 1 to 3: 0 items use box 1 and 5 items use box 3.
    const int size = std::clamp(containsItemNum, 1, kBoxSizes);
    return AssetLoader::LoadSprite(fmt::format("tex_pass_main_box_{}.png", size), Res::ATLAS_PASS);
}

}  // namespace Corvane::UI::UIHelper
