/// The adapter of the Mintegral network. The price of an ad is the floor of the unit that filled; load and
/// show failures only move the waterfall.
#pragma once

#include "framework/core/Singleton.h"
#include "services/ads/mintegral/MintegralBridge.h"
#include "services/ads/waterfall/WaterfallAdapter.h"

namespace Corvane {

class MintegralAdsManager final : public Singleton<MintegralAdsManager>, public WaterfallAdapter {
public:
    /// The network, the eCPM, the unit id and the source of the revenue record.
    using ShowEvent = Subject<AdsNetwork, float, std::string, std::string>;

    ShowEvent OnInterstitialAdsShowCallback;
    ShowEvent OnRewardedAdsShowCallback;

    /// A failed start is not tried again.
    void InitAdsSDK() override;
    bool ShowInterstitialAd(const std::string& unitId) override;
    bool ShowRewardedAd(const std::string& unitId) override;

private:
    friend Singleton;
    MintegralAdsManager();

    std::unique_ptr<BridgedAd> NewInterstitialHandler(const std::string& unitId) override;
    std::unique_ptr<BridgedAd> NewRewardedHandler(const std::string& unitId) override;

    void OnInitSuccess();
    void OnInitFail();

    // Slots that both formats use; `line` opens their entry in the log.
    UnitSlot<> FillSlot(const char* line, Waterfall& waterfall, const LoadedEvent& report);
    UnitSlot<std::string> LoadFailSlot(const char* line, Waterfall& waterfall);
    UnitSlot<std::string> ShowFailSlot(const char* line, Waterfall& waterfall);
    UnitSlot<> ShownSlot(const char* line, const Waterfall& waterfall, const ShowEvent& report);

    std::optional<MSDKInitManager> sdkInitManager;
};

}  // namespace Corvane
