/// The mediation between the game's ad rules and the networks: it starts them, keeps what they have
/// loaded and shows the ad that pays best. Main thread only.
#pragma once

#include "engine/reactive/Subject.h"
#include "framework/core/Singleton.h"
#include "services/ads/LoadedAdsCache.h"

namespace Corvane {

class AdsAdapter;

class AdsManager final : public Singleton<AdsManager> {
public:
    Subject<> OnInterstitialAdsClickedForGame;
    Subject<> OnInterstitialAdsClosedForGame;
    Subject<> OnRewardedAdsClickedForGame;
    Subject<> OnRewardedAdsCompletedForGame;
    /// US dollars for each impression. Never raised: revenue goes to the attribution service alone.
    Subject<double> OnAllAdRevenuePaidCallback;

    /// Wires the networks and starts them over the next frames. They take their unit ids from the settings.
    void InitAdUnits(std::string_view interUnitId, std::string_view rewardedUnitId,
                     std::string_view bannerUnitId);

    // All four first drop the ads that have expired and have their networks load again. A show is true
    // only when a network accepted it; a refused ad is gone, and no other is tried.
    bool IsInterstitialAdReady();
    bool ShowInterstitialAd();
    bool IsRewardedAdReady();
    bool ShowRewardedAd();

    void ShowBannerAd();
    void HideBannerAd();

    /// Whether a rewarded video was started and the game has not returned to the foreground since.
    bool IsShowAdPausedGame() const { return isShowAdPausedGame; }
    void SetShowAdPausedGame() { isShowAdPausedGame = true; }
    void ResetShowAdPausedGame() { isShowAdPausedGame = false; }

    bool IsTablet() const;
    bool IsGDPRRegionUser() const;
    /// The consent form for an existing user.
    void LoadAndShowCmpFlow();

    // Write the caches to the diagnostic log.
    void ShowCurLoadedInterstitialAds() const;
    void ShowCurLoadedRewardedAds() const;

    // The adapters' reports.
    void OnInterstitialAdsLoaded(AdsNetwork network, float ecpm, const std::string& adUnitId);
    void OnRewardedAdsLoaded(AdsNetwork network, float ecpm, const std::string& adUnitId);
    void OnInterstitialAdsShow(AdsNetwork network, float ecpm, const std::string& adUnitId,
                               const std::string& source);
    void OnRewardedAdsShow(AdsNetwork network, float ecpm, const std::string& adUnitId,
                           const std::string& source);
    void OnBannerAdsShow(AdsNetwork network, float ecpm, const std::string& adUnitId,
                         const std::string& source);
    void OnInterstitialAdsClicked(AdsNetwork /*network*/) { OnInterstitialAdsClickedForGame.Emit(); }
    void OnInterstitialAdsClosed(AdsNetwork /*network*/) { OnInterstitialAdsClosedForGame.Emit(); }
    void OnRewardedAdsClicked(AdsNetwork /*network*/) { OnRewardedAdsClickedForGame.Emit(); }
    void OnRewardedAdCompleted(AdsNetwork network);

private:
    friend Singleton;
    AdsManager() = default;

    void Listen(AdsAdapter& adapter);
    void RunStartStep();
    void OnAdRevenuePaidCallback(AdsNetwork network, float ecpm, const std::string& adUnitId,
                                 const std::string& AdPlacement, const std::string& source);

    LoadedAdsCache loadedInterstitialAds;
    LoadedAdsCache loadedRewardedAds;
    bool isShowAdPausedGame = false;
    int adsManagerInitCount = 0;
};

}  // namespace Corvane
