/// Lookups that windows share: the template of a window class and the pictures of items.
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Namespaces.h"

namespace TileGame::Scripts {
enum class ItemType;
}

namespace Corvane::UI::UIHelper {

/// Reads the window-template table.
void InitUIAssetPath();
/// Skips an empty name or path, and a name that is already known.
void AddUIPath(const std::string& uiName, const std::string& uiPath);
/// Empty when the class has no template.
std::string GetAssetPathByUIName(const std::string& uiClassName);
void RecycleUIWindow(SceneObject* object);

/// None for anything but the four items and coins.
SpritePtr GetItemSprite(ItemType itemType);
SpritePtr GetBoxPng(int containsItemNum);
/// Tasks have no icons.
inline SpritePtr GetTaskIconSprite(int /*taskTypeId*/) {
    return nullptr;
}

}  // namespace Corvane::UI::UIHelper
