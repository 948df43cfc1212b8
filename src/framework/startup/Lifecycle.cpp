// The facade's part in the life of the application: launch, pause, resume and quit.

#include "engine/core/Application.h"
#include "framework/constants/Commands.h"
#include "framework/core/GameFacade.h"
#include "framework/startup/LoadingPageMediator.h"
#include "framework/startup/StartupCommand.h"
#include "game/play/GameManager.h"
#include "game/snapshot/SaveManager.h"
#include "player/ActivityManager.h"
#include "player/TaskManager.h"
#include "player/UserProxy.h"
#include "services/ads/AdsManager.h"
#include "services/ads/GameAdsManager.h"
#include "services/device/NativeManager.h"

namespace TileGame::Scripts {
namespace {

/// Writes what is not saved as it changes. A board cleared to its last pair counts as won.
void SaveProgress() {
    GameManager::Instance().SettleWin();
    GameManager::Instance().SettleFlights();
    TaskManager::Instance().SaveTasks();
    ActivityManager::Instance().SaveActivitys();
    const GameState state = GameManager::Instance().GameState();
    if (state == GameState::None || state == GameState::Lose || state == GameState::Win) return;
    SaveManager::Instance().SaveGame(true);
    Player().SaveDuvedaData();
}

void OnPaused() {
    NativeManager& device = NativeManager::Instance();
    if (Player().PopNoti() && device.AreNotificationsEnabled()) device.AddLocalNoti();
    SaveProgress();
}

void OnResumed() {
    if (!AdsManager::Instance().IsShowAdPausedGame()) GameAdsManager::Instance().ShowInterAds("resume");
    GameAdsManager::Instance().SetIsRvPlayed(false);
    AdsManager::Instance().ResetShowAdPausedGame();
    NativeManager::Instance().RemoveLocalNoti();
}

}  // namespace

void GameFacade::ListenToApplication() {
    RegisterCommand(Commands::START_UP, [] { return std::make_unique<StartupCommand>(); });

    // Until the player record is loaded there is nothing to save and nobody to show an ad to.
    Application& application = Application::Instance();
    application.onQuit.Subscribe(Owner::Process(), [this] {
        if (UserProxy()) SaveProgress();
    });
    application.onPause.Subscribe(Owner::Process(), [this](bool paused) {
        if (UserProxy()) paused ? OnPaused() : OnResumed();
    });
}

void GameFacade::Launch(LoadingPage& page) {
    RegisterMediator(std::make_shared<LoadingPageMediator>(page));
    SendNotification(Commands::INIT_PROXIES);
    SendNotification(Commands::START_UP);
}

}  // namespace TileGame::Scripts
