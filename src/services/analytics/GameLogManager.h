/// The catalogue of analytics events: one operation for each, which gathers the event's parameters and
/// hands them to `FirebaseManager`. A few also go to the attribution or the social service.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reactive/Subject.h"
#include "framework/core/Singleton.h"
#include "services/analytics/FirebaseParameterWrapper.h"

namespace TileGame::Scripts {

class GameLogManager final : public Singleton<GameLogManager> {
public:
    /// Every event as it is handed over; the only way to see one, since the sink drops them.
    Subject<std::string, EventParameters> onEventAssembled;

    /// Captures the base parameters. Needs the player record and the tables.
    void Init() override;

    // Game play.
    void SendStartNewGameLog();
    void SendContinueGameLog();
    void SendWinGameLog();
    void SendFailedGameLog();
    void SendRealFailedGameLog();
    void SendRetryGameLog();
    /// Only for the milestone levels; call it before the current level is raised.
    void SendWinLevelLog();
    /// The retention milestone of today, once per player.
    void SendLoginLog();
    /// A tutorial milestone, once per player.
    void SendGuideLog(std::string_view eventKey);

    // Economy. A tool id is the number of an `ItemType`; prices are US dollars.
    void SendUseCoinsLog(int useCount, std::string_view pos);
    void SendGetCoinsLog(int getCount, std::string_view pos);
    void SendGetToolsLog(int toolID, int getCount, std::string_view pos);
    void SendUseToolsLog(int toolID, int useCount);
    void SendPurchaseClickLog(std::string_view productId, double price);
    void SendPurchaseSuccessLog(std::string_view productId, double price);
    void SendPaymentLog(double price);

    // Features.
    void SendShowWindowLog(std::string_view pos);
    void SendDayLoginLog(int day);
    void SendPassUnlockLog(int stage);
    /// `rewardMode`: 0 the free lane, 1 the premium lane, 2 the special reward.
    void SendGetPassRewardLog(int rewardMode, int getCount);
    void SendNewTaskLog(int taskId);
    void SendCompleteTask(int taskId);
    void SendActivityProcessUpdateLog(std::string_view eventName);
    void SendActivityGetRewardLog(std::string_view eventName, int rewardIndex);

    // Ads.
    void SendAdShowInterLog(std::string_view pos);
    void SendNoInterAdsLoadLog(std::string_view eventKey, std::string_view pos);
    void SendAdShowRVLog(std::string_view pos);
    void SendNoRvAdsLoadLog(std::string_view eventKey, std::string_view pos);
    void SendAdClickInterLog(std::string_view pos);
    void SendAdClickRVLog(std::string_view pos);
    void SendCurAdLevelDataLog();

    // Windows and controls.
    void SendPopupLog(std::string_view eventKey);
    void SendUserClickLog(std::string_view eventKey);
    void LogSoundState(bool isOpen);
    void LogMusicState(bool isOpen);
    void SendUIButtonClickEvent(std::string_view popupName, std::string_view clickBtnName);
    void SendUIPopupEvent(std::string_view popupName);
    void LogUIOpenEvents(std::string_view uiClassName);
    void LogUICloseEvents(std::string_view uiClassName);

    // Hooks that send nothing.
    void SendRvWatchedLog() {}
    void SendGuideAdjustLog(std::string_view /*googleEventTokens*/, std::string_view /*amazonEventToken*/,
                            std::string_view /*iOSEventToken*/) {}

    /// Appends the base parameters, read afresh, as key, value, key, value...
    void AddBaseAdjustParam(std::vector<std::string>& list) const;

private:
    friend Singleton;
    GameLogManager() = default;

    void GetFirebaseBaseParameters();
    /// An event with parameters of its own also carries the base parameters.
    void Send(std::string_view name, EventParameters own = {});
    void SendGameResult(std::string_view name, int mode);
    void SendPurchase(std::string_view name, const std::string& token, std::string_view productId,
                      double price, std::string attributedLevel);

    std::array<FirebaseParameterWrapper, 4> firebaseBaseParam;
    std::map<std::string, std::string, std::less<>> mUIClassNameAndUIOpenEventKeyDict;
    std::map<std::string, std::string, std::less<>> mUIClassNameAndUICloseEventKeyDict;
};

}  // namespace TileGame::Scripts
