/// What the mediation needs of every ad network. An adapter brings each callback of its SDK to the main
/// thread before it touches its own state or raises one of these events.
#pragma once

#include <string>

#include "engine/reactive/Subject.h"
#include "framework/core/LogManager.h"
#include "services/ads/LoadedAdsData.h"

namespace Corvane {

class AdsAdapter {
public:
    /// The network, the eCPM and the unit id.
    using LoadedEvent = Subject<AdsNetwork, float, std::string>;

    LoadedEvent OnInterstitialAdsLoadedCallback;
    Subject<AdsNetwork> OnInterstitialAdsClickedCallback;
    Subject<AdsNetwork> OnInterstitialAdsClosedCallback;
    LoadedEvent OnRewardedAdsLoadedCallback;
    Subject<AdsNetwork> OnRewardedAdsClickedCallback;
    Subject<AdsNetwork> OnRewardedAdsCompletedCallback;

    virtual void InitAdsSDK() = 0;

    // Start loading afresh, forgetting earlier failures.
    virtual void ReloadInterstitialAds() = 0;
    virtual void ReloadRewardedAds() = 0;

    // False when the network refuses; it then loads again.
    virtual bool ShowInterstitialAd(const std::string& unitId) = 0;
    virtual bool ShowRewardedAd(const std::string& unitId) = 0;

protected:
    ~AdsAdapter() = default;
};

/// The wait after that many failures in a row: 2, 4, 8, 16, 32 and from then on 64 seconds.
constexpr float RetryDelay(int attempt) {
    constexpr int kLongestDoubling = 6;
    return static_cast<float>(1 << (attempt < kLongestDoubling ? attempt : kLongestDoubling));
}

/// A line of the ad diagnostics.
void AdInfoLog(const auto&... values) {
    LogManager::LogError("AdInfoLog: ", values...);
}

}  // namespace Corvane
