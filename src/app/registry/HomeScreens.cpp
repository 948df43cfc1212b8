#include "app/Registry.h"
#include "framework/ui/WindowRegistry.h"
#include "screens/home/dialogs/CommonTipsDialog.h"
#include "screens/home/dialogs/ExitGameView.h"

namespace TileGame::Scripts {

using namespace UI;

void RegisterHomeScreens() {
    using WindowRegistry::Add;
    Add<CommonTipsDialog, CommonTipsDialogMediator>();
    Add<ExitGameView, ExitGameViewMediator>();
}

}  // namespace TileGame::Scripts
