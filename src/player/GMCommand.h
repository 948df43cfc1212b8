/// The developer's console commands: jump to a level, grant goods, move the pass, the event or the clock.
#pragma once

#include "framework/core/Namespaces.h"

namespace TileGame::Scripts::GMCommand {

/// Adds the commands to the console, each under the name of its function.
void RegisterAll();

}  // namespace TileGame::Scripts::GMCommand
