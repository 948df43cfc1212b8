/// The adapter of the Chartboost network, whose units are called locations. The mediation does not use
/// it; it is ready to be wired in like the Mintegral adapter. It reports neither shows nor revenue.
#pragma once

#include "framework/core/Singleton.h"
#include "services/ads/chartboost/ChartboostBridge.h"
#include "services/ads/waterfall/WaterfallAdapter.h"

namespace Corvane {

class ChartboostAdsManager final : public Singleton<ChartboostAdsManager>, public WaterfallAdapter {
public:
    /// A failed start is not tried again.
    void InitAdsSDK() override;
    bool ShowInterstitialAd(const std::string& location) override;
    bool ShowRewardedAd(const std::string& location) override;

private:
    friend Singleton;
    ChartboostAdsManager();

    std::unique_ptr<BridgedAd> NewInterstitialHandler(const std::string& location) override;
    std::unique_ptr<BridgedAd> NewRewardedHandler(const std::string& location) override;

    void InitStatusCallback(const AndroidHandle& startError);
    void OnAdLoaded(const std::string& location, const AndroidHandle& cacheEvent,
                    const AndroidHandle& cacheError);
    void OnRewardedAdLoaded(const std::string& location, const AndroidHandle& cacheEvent,
                            const AndroidHandle& cacheError);
    void OnAdDismiss();
    void OnRewardedEarned();
    void OnRewardedAdDismiss();
    /// The slot for "shown", which is also how a failed show arrives.
    UnitSlot<AndroidHandle> ShownSlot(const char* line, Waterfall& waterfall);

    std::optional<CBInitManager> sdkInitManager;
    bool mRewardEarned = false;  // By the video that is showing.
};

}  // namespace Corvane
