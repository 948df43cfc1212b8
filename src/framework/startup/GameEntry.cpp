/*
 * Takes the game from loaded assets to its first screen. `MainSceneLoad` initialises the managers,
 * settles whether the guide applies to this player, and lets `OpenFirstScreen` choose between the
 * board and the home page; the notification and login steps follow. The guide flag has to be
 * settled before that choice, because both `OpenFirstScreen` and `StartBoard` read it.
 */
#include "framework/startup/GameEntry.h"

#include "assets/Assets.h"
#include "framework/constants/ConstDefine.h"
#include "framework/constants/Res.h"
#include "framework/core/EventManager.h"
#include "framework/core/LogManager.h"
#include "framework/i18n/I18N.h"
#include "framework/scene/CustomParam.h"
#include "framework/ui/UIManager.h"
#include "game/DiffcultyController.h"
#include "game/GameEvents.h"
#include "game/ItemManager.h"
#include "game/board/RootGameView.h"
#include "game/play/GameManager.h"
#include "game/snapshot/SaveManager.h"
#include "player/ABTestManager.h"
#include "player/ActivityManager.h"
#include "player/CalendarChallengeManager.h"
#include "player/PassManager.h"
#include "player/TaskManager.h"
#include "player/ThemeUnlocker.h"
#include "player/UserProxy.h"
#include "screens/home/shop/NoAdsHandler.h"
#include "services/analytics/AdjustManager.h"
#include "services/analytics/GameLogManager.h"
#include "services/device/NativeManager.h"
#include "services/device/RateController.h"

namespace TileGame::Scripts {
namespace {

using namespace UI;

constexpr int kGuideGroup = 1;  // The A/B group that plays the guide game.

void InitManagers() {
    AdjustManager::Instance().Init();
    I18N::Init();
    GameManager::Instance().Init();
    SaveManager::Instance().Init();
    ItemManager::Instance().Init();
    DiffcultyController::Instance().Init();
    RateController::Instance().Init();
    NoAdsHandler::Instance().Init();
    ThemeUnlocker::Instance().Init();
    PassManager::Instance().Init();
    CalendarChallengeManager::Instance().Init();
    TaskManager::Instance().Init();
    ActivityManager::Instance().Init();
    Windows().Init();
}

/// Starts the current level, or the guide while that is unfinished.
void StartBoard() {
    EventManager::Send<GameEvents::ChangeGameBg>();
    GameManager& game = GameManager::Instance();
    game.SetGameType(Player().GuideEndABTest202501171() ? GameType::Normal : GameType::Guide);
    // Set on every start of the guide, so a player who left it halfway begins again at step 1.
    if (game.GameType() == GameType::Guide) game.SetCurGuideStepABTest202501171(1);
    RootGameView::Instance()->StartGame();
}

void OpenHomePage() {
    // Only the play screen can measure the borders between which boards are fitted.
    if (CustomParam::Instance()->BottomBorderPosY() == 0.0f) {
        // Opened only for the measuring and closed at once; the home page below is the screen that
        // stays.
        Windows().OpenUIWindow(WindowKeys::GameViewUI, kAnimated).Close(kAnimated);
    }
    Windows().OpenUIWindow(WindowKeys::HomePageUI, kInstant).Refresh();
}

void OpenFirstScreen() {
    // A first launch goes to the board whatever the guide flag says. Later launches reach the home
    // page once the guide is finished, and the board until then. For a new player outside the
    // guide group, that means a normal level first and the home page next time.
    if (Player().FirstEnterGame()) {
        StartBoard();
        // Cleared only after the board has started, so whatever runs during that start still sees
        // a first launch.
        Player().SetFirstEnterGame(false);
    } else if (Player().GuideEndABTest202501171()) {
        OpenHomePage();
    } else {
        StartBoard();
    }
}

}  // namespace

void GameEntry::MainSceneLoad() {
    InitManagers();
    brevan::Assets::LoadAsset(Res::SOUND_UI_LEVEL_START);  // Ready for the first level.

    LogManager::Log("Login: 进入主场景 首次进游戏标记:", Player().FirstEnterGame());
    // Players outside the guide group count as having finished it, which gives them
    // `GameType::Normal` in `StartBoard`. For the guide group the flag is left as it is, so a
    // finished guide stays finished.
    if (ABTestManager::Instance().GetGroupId(ConstDefine::MAHJONG_GUIDE_ABTEST_20250117_NAME) !=
        kGuideGroup) {
        Player().SetGuideEndABTest202501171(true);
    }
    OpenFirstScreen();

    NativeManager& device = NativeManager::Instance();
    // With notifications off the launch is not examined, and the flag keeps its initial false.
    if (device.AreNotificationsEnabled())
        CustomParam::Instance()->fromNotificationClickLaunch = device.CheckAppLaunchFromNotification();
    GameLogManager::Instance().SendLoginLog();
    device.ClearBadgeIconNum();
}

}  // namespace TileGame::Scripts
