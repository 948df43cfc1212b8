/*
 * Registers the window framework's own types with WindowRegistry, apart from the game screens that
 * RegisterHomeScreens adds through the same Add. One call stands for each type, and none depends
 * on another's result.
 */
#include "app/Registry.h"
#include "framework/i18n/I18NTextMarker.h"
#include "framework/startup/BuildinSceneLoader.h"
#include "framework/startup/LoadingPage.h"
#include "framework/ui/AnimatedProgressbar.h"
#include "framework/ui/LoadingCircleView.h"
#include "framework/ui/PanelAdapterBase.h"
#include "framework/ui/UIAnimManager.h"
#include "framework/ui/UIDepthSetting.h"
#include "framework/ui/UILayerManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIStackManager.h"
#include "framework/ui/WindowRegistry.h"

namespace TileGame::Scripts {

using namespace UI;

void RegisterWindowSystem() {
    using WindowRegistry::Add;
    Add<AnimatedProgressbar>();
    Add<BuildinSceneLoader>();
    Add<I18NText>();
    Add<I18NTextMarker>();
    Add<LoadingPage>();
    Add<PanelAdapterBase>();
    Add<UIAnimManager>();
    Add<UIDepthSetting>();
    Add<UILayerManager>();
    Add<UIManager>();
    Add<UIStackManager>();
    // The one entry here with a mediator, so it takes the form with two type arguments.
    Add<LoadingCircleView, LoadingCircleViewMediator>();
}

}  // namespace TileGame::Scripts
