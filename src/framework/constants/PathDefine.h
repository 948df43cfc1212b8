/// The folders of assets whose names are put together at run time.
#pragma once

#include "framework/core/Namespaces.h"

namespace TileGame::Scripts::PathDefine {

inline constexpr const char* LEVEL_CFG_PATH = "Assets/Game/GameRes/Texts/LevelConfigs/";
inline constexpr const char* DAILY_LEVEL_CFG_PATH = "Assets/Game/GameRes/Texts/DailyLevelConfigs/";
inline constexpr const char* LEVEL_DIFF_CFG_PATH = "Assets/Game/GameRes/Texts/LevelConfigs/Diffculty/";
inline constexpr const char* GUIDE_LEVEL_CFG_PATH = "Assets/Game/GameRes/Texts/GuideLevel202501171/";
// This folder and the two below end without a slash, unlike the level folders above, so the
// joining code must add one. For example, this path, "/" and ConstDefine::TABLE_CONFIG_NAME
// together give Res::TILETABLE.
inline constexpr const char* TABLE_PATH_PRE = "Assets/Game/GameRes/Texts/TableBytes";
inline constexpr const char* TEXTURE_PATH_PRE = "Assets/Game/GameRes/Textures";
inline constexpr const char* FONT_PATH_PRE = "Assets/Game/GameRes/Fonts";

}  // namespace TileGame::Scripts::PathDefine
