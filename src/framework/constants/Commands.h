/// The notification names that are bound to commands.
#pragma once

#include "framework/core/Namespaces.h"

namespace TileGame::Scripts::Commands {

inline constexpr const char* START_UP = "start.up";
inline constexpr const char* INIT_PROXIES = "init.proxies";

}  // namespace TileGame::Scripts::Commands
