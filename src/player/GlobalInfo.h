/// What this build says about itself to the outside services.
#pragma once

#include "framework/core/Namespaces.h"

namespace TileGame::Scripts::GlobalInfo {

inline constexpr const char* versionName = "1.4.3.0";
inline constexpr int versionNum = 122;
inline constexpr bool production = true;

}  // namespace TileGame::Scripts::GlobalInfo
