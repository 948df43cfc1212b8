/*
 * Decides whether an ad may show before asking the mediation for one, and turns the mediation's
 * reports into logs, rewards and timing. A rewarded video takes two steps: ShowRvAds remembers the
 * placement, and the later completion report uses it to choose the reward. One timestamp is shared
 * by all that delays an interstitial: showing one, closing one and finishing a rewarded video.
 * Revenue takes a path of its own, through the main thread into a running total on the player.
 */
#include "services/ads/GameAdsManager.h"

#include "engine/core/Clock.h"
#include "engine/reactive/MainThread.h"
#include "framework/constants/ConstDefine.h"
#include "framework/core/GameFacade.h"
#include "framework/i18n/I18N.h"
#include "framework/ui/UIManager.h"
#include "platform/tracking/Firebase.h"
#include "player/Exchange.h"
#include "player/RewardDataWrapper.h"
#include "player/TaskManager.h"
#include "player/UserProxy.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AdjustManager.h"
#include "services/analytics/GameLogManager.h"

namespace TileGame::Scripts {
namespace {

constexpr int kFirstBannerLevel = 6;
constexpr int kFirstInterstitialLevel = 11;
constexpr int kFirstShortGapLevel = 50;
constexpr int64_t kLongGapMs = 120'000;
constexpr int64_t kShortGapMs = 15'000;
constexpr int64_t kNoVideoLogGapMs = 60'000;
constexpr int kFreeCoins = 30;
constexpr float kReportableRevenue = 0.01f;  // US dollars.
constexpr int kAdditionsPerSave = 20;
constexpr std::string_view kClickPlacement = "noUse";

/// The placements whose reward is left to whoever hears a notification.
constexpr std::pair<std::string_view, const char*> kRewardNotifications[] = {
    {"gamelose", NotiName::REVIVE_RV_ADS},
    {ConstDefine::TWICE_REWARD, NotiName::JUST_RECEIVE_BY_CHAP_REWARD},
    {"DT_passDate", NotiName::WATCH_RV_COMPLETE_TO_CALENDAR},
    {"spin_wheel_rv", NotiName::FREE_SPIN_RV},
    {"use_flashlight", NotiName::FLASH_LIGHT_EFFECT},
    {"use_flashlight", NotiName::RESET_LIGHT_BAR_STATE},
};

// A moment that was never set counts as infinitely long ago, so the first interstitial and the
// first failure log are not held back.
int64_t MillisecondsSince(std::optional<int64_t> moment) {
    return moment ? Clock::UnixMilliseconds() - *moment : INT64_MAX;
}

void RouteReward(std::string_view pos) {
    // The loop runs on after a match because a placement may have several rows: "use_flashlight"
    // sends two notifications, in table order. A placement without a row sends none.
    for (const auto& [placement, notification] : kRewardNotifications) {
        if (placement == pos) GameFacade::Instance().SendNotification(notification);
    }
    if (pos == "use_flashlight") {
        TaskManager::Instance().CheckItemUseComplete(ItemType::Light, 1);
    } else if (pos == "free_coins" || pos == "shop_get_coins") {
        const RewardDataWrapper coins(ItemType::Coin, kFreeCoins, false);
        // Both coin placements open the window under the one key "free_coins", whichever of them
        // started the video.
        UI::Windows()
            .OpenUIWindow(UI::WindowKeys::ChapRewardUI, UI::kAnimated)
            .Refresh({coins, "free_coins"});
    }
}

}  // namespace

void GameAdsManager::InitByAuth(bool /*auth*/) {
    AdsManager& ads = AdsManager::Instance();
    ads.InitAdUnits("", "", "");
    ads.OnRewardedAdsCompletedForGame.Subscribe(*this, [this] { OnRvAdCompleted(); });
    ads.OnRewardedAdsClickedForGame.Subscribe(*this, [this] { OnRvAdClicked(); });
    ads.OnInterstitialAdsClosedForGame.Subscribe(*this, [this] { OnInterAdCompleted(); });
    ads.OnInterstitialAdsClickedForGame.Subscribe(*this, [this] { OnInterAdClicked(); });
    ads.OnAllAdRevenuePaidCallback.Subscribe(*this, [this](double usd) { OnDuvedaAdRevenueCallback(usd); });
}

// Passing "gamestart" at level 11 or above switches the player's interstitial flag on, and the
// other placements depend on that flag. It is set before the gap is checked, so it sticks even
// when this call shows nothing.
void GameAdsManager::ShowInterAds(std::string_view pos) {
    UserProxy& player = Player();
    if (pos == "gamestart" && player.CurLevel() >= kFirstInterstitialLevel && !player.CanInterAdsShow()) {
        player.SetCanInterAdsShow(true);
    }
    // Level 49 waits 120 seconds and level 50 waits 15. A gap that is exactly reached is enough.
    const int64_t gap = player.CurLevel() >= kFirstShortGapLevel ? kShortGapMs : kLongGapMs;
    if (MillisecondsSince(lastShowInterAdsTime) < gap) return;
    if (!player.CanInterAdsShow() || player.HasPurchasedRemoveAds()) return;

    AdsManager& ads = AdsManager::Instance();
    // A ready ad can still be refused by its network, so both outcomes are logged as no ad. The
    // timestamp stays as it was, which lets the next placement try at once.
    if (!ads.IsInterstitialAdReady() || !ads.ShowInterstitialAd()) {
        GameLogManager::Instance().SendNoInterAdsLoadLog("NoAdsLoad_Inter", pos);
        return;
    }
    player.SetInterAdWatched(player.InterAdWatched() + 1);
    GameLogManager::Instance().SendAdShowInterLog(pos);
    // Closing the ad sets this again, so the gap really runs from the close: at level 50, an ad
    // shown at 0 s and closed at 30 s allows the next at 45 s.
    lastShowInterAdsTime = Clock::UnixMilliseconds();
}

bool GameAdsManager::ShowRvAds(std::string_view pos) {
    AdsManager& ads = AdsManager::Instance();
    if (ads.IsRewardedAdReady() && ads.ShowRewardedAd()) {
        GameLogManager::Instance().SendAdShowRVLog(pos);
        // Copied into a string of its own, since the completion report arrives after the caller's
        // view may be gone.
        rvPlayPos = pos;
        mIsRVPlayed = true;
        return true;
    }
    UI::Windows().PushMessage(I18N::T("UI_COMMON_ADFAIL"));
    // The player is told about each failure, the log only when more than 60 seconds have passed
    // since its last entry: failures at 0, 30 and 61 seconds log the first and the third.
    if (MillisecondsSince(lastNoRvLoadLogTime) > kNoVideoLogGapMs) {
        GameLogManager::Instance().SendNoRvAdsLoadLog("NoAdsLoad_Rv", pos);
        lastNoRvLoadLogTime = Clock::UnixMilliseconds();
    }
    return false;
}

void GameAdsManager::ShowBanner() {
    if (Player().HasPurchasedRemoveAds() || Player().CurLevel() < kFirstBannerLevel) return;
    AdsManager::Instance().ShowBannerAd();
}

void GameAdsManager::HideBanner() {
    AdsManager::Instance().HideBannerAd();
}

// The purchase is stored before the notification goes out, so a receiver that reads it sees the
// new state. ShowBanner only stops later banners, hence the explicit hide.
void GameAdsManager::PurchaseRemoveAds() {
    Player().SetHasPurchasedRemoveAds(true);
    GameFacade::Instance().SendNotification(NotiName::UPDATE_NOADS_ENTRY);
    HideBanner();
}

void GameAdsManager::OnInterAdCompleted() {
    lastShowInterAdsTime = Clock::UnixMilliseconds();
}

void GameAdsManager::OnInterAdClicked() {
    GameLogManager::Instance().SendAdClickInterLog(kClickPlacement);
}

void GameAdsManager::OnRvAdClicked() {
    GameLogManager::Instance().SendAdClickRVLog(kClickPlacement);
}

void GameAdsManager::OnRvAdCompleted() {
    // The count of videos watched, and what the video earned, wherever it goes.
    Exchange::Claim([this] {
        Player().SetRvAdWatched(Player().RvAdWatched() + 1);
        GameLogManager::Instance().SendRvWatchedLog();
        // A finished video also restarts the interstitial gap, so that the two do not follow each
        // other closely.
        lastShowInterAdsTime = Clock::UnixMilliseconds();
        // Emptying the placement as it is read keeps a second completion from routing the same
        // reward again.
        RouteReward(std::exchange(rvPlayPos, {}));
        OnRvAdCompletedCallback.Emit();
    });
}

void GameAdsManager::OnDuvedaAdRevenueCallback(double adRevenue) {
    MainThread::Post([this, adRevenue] { AddRevenue(adRevenue); });
}

// Sums small amounts until they reach one cent, then reports the whole total and clears it: three
// payments of 0.004 send one event of 0.012. Below the cent, each twentieth addition is saved; a
// report leaves that count where it stands.
void GameAdsManager::AddRevenue(double adRevenue) {
    UserProxy& player = Player();
    player.AddDuvedaRevenue(static_cast<float>(adRevenue));
    if (player.DuvedaAdsRevenue() >= kReportableRevenue) {
        platform::Firebase::LogEvent("Total_Ads_Revenue_001",
                                     {{"value", player.DuvedaAdsRevenue()}, {"currency", kReportedCurrency}});
        player.ClearDuvedaRevenue();
    } else if (++duvedaDataSaveCount == kAdditionsPerSave) {
        player.SaveDuvedaData();
        duvedaDataSaveCount = 0;
    }
}

}  // namespace TileGame::Scripts
