/*
 * Runs one waterfall for each ad format of a bridged network. Once the SDK has started, both
 * waterfalls get their handlers and begin to load. A fill rests its waterfall and is reported at
 * the unit's floor. A show finds its handler by unit id, and a refused show sets the waterfall
 * loading again.
 */
#include "services/ads/waterfall/WaterfallAdapter.h"

#include "platform/android/AndroidRuntime.h"

namespace Corvane {

WaterfallAdapter::WaterfallAdapter(AdsNetwork network, FormatSetup interstitials, FormatSetup rewarded)
    : mNetwork(network),
      androidContext(platform::AndroidRuntime::CurrentActivity()),
      mInterstitials(std::move(interstitials.units), std::move(interstitials.logLoad)),
      mRewarded(std::move(rewarded.units), std::move(rewarded.logLoad)) {}

void WaterfallAdapter::StartWaterfalls(const char* interstitialsLine, const char* rewardedLine) {
    // Set before the waterfalls start, because `IsInterstitialAdReady` answers no while it is
    // false, whatever the handler says.
    SDKInitSucceed = true;
    AdInfoLog(interstitialsLine);
    mInterstitials.Start([this](const std::string& unitId) { return NewInterstitialHandler(unitId); });
    AdInfoLog(rewardedLine);
    mRewarded.Start([this](const std::string& unitId) { return NewRewardedHandler(unitId); });
}

void WaterfallAdapter::ReportFill(Waterfall& waterfall, const LoadedEvent& report,
                                  const std::string& unitId) {
    waterfall.Rewind();
    // The optional is tested, not the number, so a floor of 0 is still reported. A unit without a
    // floor entry gets no report, though the waterfall has already been rewound.
    if (const std::optional<float> floor = waterfall.FloorOf(unitId)) report.Emit(mNetwork, *floor, unitId);
}

bool WaterfallAdapter::IsInterstitialAdReady(const std::string& unitId) const {
    const BridgedAd* handler = mInterstitials.HandlerOf(unitId);
    return handler && handler->IsReady() && SDKInitSucceed;
}

bool WaterfallAdapter::ShowInterstitialIfReady(const std::string& unitId, ShowLines lines) {
    if (!IsInterstitialAdReady(unitId)) return Refuse(mInterstitials, lines.refused, unitId);
    AdInfoLog(lines.showing, unitId);
    // Needs no null test: the ready check above has just found this handler.
    mInterstitials.HandlerOf(unitId)->ShowAd();
    return true;
}

bool WaterfallAdapter::ShowRewardedIfKnown(const std::string& unitId, ShowLines lines) {
    BridgedAd* handler = mRewarded.HandlerOf(unitId);
    if (!handler) return Refuse(mRewarded, lines.refused, unitId);
    AdInfoLog(lines.showing, unitId);
    handler->ShowAd();
    return true;
}

bool WaterfallAdapter::Refuse(Waterfall& waterfall, const char* line, const std::string& unitId) {
    AdInfoLog(line, unitId);
    // No callback follows a refusal, so nothing else would wake the waterfall.
    waterfall.Reload();
    return false;
}

}  // namespace Corvane
