#include "services/ads/waterfall/WaterfallAdapter.h"

#include "platform/android/AndroidRuntime.h"

namespace Corvane {

WaterfallAdapter::WaterfallAdapter(AdsNetwork network, FormatSetup interstitials, FormatSetup rewarded)
    : mNetwork(network),
      androidContext(platform::AndroidRuntime::CurrentActivity()),
      mInterstitials(std::move(interstitials.units), std::move(interstitials.logLoad)),
      mRewarded(std::move(rewarded.units), std::move(rewarded.logLoad)) {
    Log("constructor!");
}

void WaterfallAdapter::StartWaterfalls() {
    SDKInitSucceed = true;
    Log("InitInterstitialAds: ");
    mInterstitials.Start([this](const std::string& unitId) { return NewInterstitialHandler(unitId); });
    Log("InitRewardedAds: ");
    mRewarded.Start([this](const std::string& unitId) { return NewRewardedHandler(unitId); });
}

void WaterfallAdapter::ReportFill(Waterfall& waterfall, const LoadedEvent& report,
                                  const std::string& unitId) {
    waterfall.Rewind();
    if (const std::optional<float> floor = waterfall.FloorOf(unitId)) report.Emit(mNetwork, *floor, unitId);
}

bool WaterfallAdapter::IsInterstitialAdReady(const std::string& unitId) const {
    const BridgedAd* handler = mInterstitials.HandlerOf(unitId);
    return handler && handler->IsReady() && SDKInitSucceed;
}

bool WaterfallAdapter::ShowInterstitialIfReady(const std::string& unitId, std::string_view logLead) {
    Log("Start ShowInterstitialAd: ");
    if (!IsInterstitialAdReady(unitId)) return Refuse(mInterstitials, "ShowInterstitialAd", unitId);
    Log(logLead, unitId);
    mInterstitials.HandlerOf(unitId)->ShowAd();
    return true;
}

bool WaterfallAdapter::ShowRewardedIfKnown(const std::string& unitId) {
    BridgedAd* handler = mRewarded.HandlerOf(unitId);
    if (!handler) return Refuse(mRewarded, "ShowRewardedAd", unitId);
    Log("ShowRewardedAd: ", unitId);
    handler->ShowAd();
    return true;
}

bool WaterfallAdapter::Refuse(Waterfall& waterfall, std::string_view operation, const std::string& unitId) {
    Log(operation, " Failed: ", unitId);
    // No callback follows a refusal, so nothing else would wake the waterfall.
    waterfall.Reload();
    return false;
}

}  // namespace Corvane
