#include "app/Registry.h"
#include "framework/ui/WindowRegistry.h"
#include "screens/game/tips/CommonFloatTipsUI.h"

namespace TileGame::Scripts {

using namespace UI;

void RegisterGameScreens() {
    using WindowRegistry::Add;
    Add<CommonFloatTipsUI>();
}

}  // namespace TileGame::Scripts
