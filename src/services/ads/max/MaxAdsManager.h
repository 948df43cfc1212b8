/// The adapter of the MAX mediation service, with a header bid ahead of the first load of each format.
/// It keeps one interstitial and one rewarded video loaded, and owns the banner.
#pragma once

#include "framework/core/Singleton.h"
#include "platform/ads/AmazonAds.h"
#include "platform/ads/MaxSdk.h"
#include "services/ads/AdsAdapter.h"

namespace Corvane {

class MaxAdsManager final : public Singleton<MaxAdsManager>, public AdsAdapter {
public:
    void InitAdsSDK() override;

    void ReloadInterstitialAds() override { Reload(mInterstitial); }
    void ReloadRewardedAds() override { Reload(mRewarded); }
    // MAX has one unit for each format, so it needs no id.
    bool ShowInterstitialAd(const std::string& /*unitId*/) override { return Show(mInterstitial); }
    bool ShowRewardedAd(const std::string& /*unitId*/) override { return Show(mRewarded); }

    /// A phone whose screen is too short for a banner gets none.
    void ShowBannerAd();
    void HideBannerAd();

    bool IsTablet() const;
    bool IsGDPRRegionUser() const;
    void LoadAndShowCmpFlow();

private:
    friend Singleton;
    MaxAdsManager();

    /// The state of one full-screen format.
    struct FullScreenUnit {
        platform::AdFormat format;
        const char* bidName;  ///< In the log.
        std::string adUnitId;
        std::string amazonSlotId;
        int retryAttempt = 0;  ///< Failed loads in a row.
        bool isFirstLoad = true;
    };

    void OnSdkInitialized();
    void InitInterstitialAds();
    void InitRewardedAds();
    void InitBannerAds() { LoadBannerAd(); }
    void LoadBannerAd();
    void CreateMaxBannerAd();

    void Load(FullScreenUnit& unit);
    void Reload(FullScreenUnit& unit);
    void RetryLater(FullScreenUnit& unit);
    /// Starts a load when the answer is no.
    bool IsReady(FullScreenUnit& unit);
    bool Show(FullScreenUnit& unit);

    void OnInterstitialEvent(platform::AdEvent event, const platform::MaxSdk::AdInfo& ad);
    void OnRewardedEvent(platform::AdEvent event, const platform::MaxSdk::AdInfo& ad);
    void ReportLoaded(FullScreenUnit& unit, const LoadedEvent& report, const char* reportName,
                      double revenue);

    bool SDKInitSucceed = false;
    FullScreenUnit mInterstitial;
    FullScreenUnit mRewarded;
    std::string bannerAdUnitId;
};

}  // namespace Corvane
