/*
 * Chains the asynchronous start. `Init` keeps the game's entry and starts the routine that waits
 * for the manifest; success leads through `InitResCompleted` to the services and then to that
 * entry, while an error leads to `failed` alone.
 */
#include "framework/startup/InitEntry.h"

#include "assets/Assets.h"
#include "framework/core/LogManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/utils/FrameUtils.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/FacebookManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/analytics/GameAnManager.h"

namespace Corvane {
namespace {

Action mGameLogicExecuter;

}  // namespace

void InitEntry::Init(Action gameLogicExecuter, StartupFailure failed) {
    // Stored before the routine starts, because `InitResCompleted` takes no arguments and finds
    // the action only here.
    mGameLogicExecuter = std::move(gameLogicExecuter);
    CommonUtils::StartCoroutine(ResManager::Instance().InitAssets(InitResCompleted, std::move(failed)));
}

void InitEntry::InitResCompleted() {
    AudioManager::Instance().Init();
    AdsManager::Instance().Init();
    LogManager::Init3rdLogSDK();
    if (mGameLogicExecuter) mGameLogicExecuter();
}

Routine ResManager::InitAssets(Action initCompleted, StartupFailure failed) {
    const brevan::AssetRequestPtr manifest = brevan::Assets::Initialize();
    co_await manifest->Done();
    // An empty error text means success, so just one of the two callbacks runs.
    if (manifest->error.empty()) {
        initCompleted();
    } else {
        failed("the manifest could not be loaded: " + manifest->error);
    }
}

void LogManager::Init3rdLogSDK() {
    GameAnManager::Instance()->Init();
    FacebookManager::Instance()->Init();
    FirebaseManager::Instance()->Init();
}

}  // namespace Corvane
