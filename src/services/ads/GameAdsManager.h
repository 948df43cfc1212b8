/// The game's rules for ads: when an interstitial may show, what a rewarded video pays, when the banner
/// appears and what buying ad removal changes. Screens name a placement and talk to nothing else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reactive/Subject.h"
#include "framework/core/Singleton.h"

namespace TileGame::Scripts {

class GameAdsManager final : public Singleton<GameAdsManager> {
public:
    /// Raised after a video's reward has been routed.
    Subject<> OnRvAdCompletedCallback;

    /// Starts the mediation and listens to it.
    void InitByAuth(bool auth);

    /// Shows an interstitial if one is allowed, due and loaded.
    void ShowInterAds(std::string_view pos);
    /// True when a video starts; otherwise the player is told that none is ready.
    bool ShowRvAds(std::string_view pos);
    void ShowBanner();
    void HideBanner();
    /// Ends banners and interstitials for good. Rewarded videos stay.
    void PurchaseRemoveAds();

    /// Set when a video starts; the resume handler clears it.
    bool IsRvPlayed() const { return mIsRVPlayed; }
    void SetIsRvPlayed(bool played) { mIsRVPlayed = played; }

    // The mediation's reports.
    void OnInterAdCompleted();
    void OnInterAdClicked();
    void OnRvAdClicked();
    void OnRvAdCompleted();
    /// Gathers revenue, in US dollars, until it is worth an analytics event. Safe from any thread.
    void OnDuvedaAdRevenueCallback(double adRevenue);

    // Hooks of two console commands.
    void ShowCurAdInformation() {}
    void ShowInterAdFailed() {}

private:
    friend Singleton;
    GameAdsManager() = default;

    void AddRevenue(double adRevenue);

    // Unix milliseconds of the device's clock; none until the first time.
    std::optional<int64_t> lastNoRvLoadLogTime;
    std::optional<int64_t> lastShowInterAdsTime;
    std::string rvPlayPos;
    bool mIsRVPlayed = false;
    int duvedaDataSaveCount = 0;
};

}  // namespace TileGame::Scripts
