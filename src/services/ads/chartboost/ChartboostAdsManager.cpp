/*
 * Connects Chartboost's SDK events to the shared waterfall logic. A successful start sets both
 * waterfalls going; each load result then either reports a fill or moves on to the next location.
 * After a show, the next load is started by the dismissal, the earned reward or the show error,
 * depending on how it ended. The interstitial and rewarded paths run side by side and share only
 * the start.
 */
#include "services/ads/chartboost/ChartboostAdsManager.h"

#include "engine/core/Settings.h"

namespace Corvane {
namespace {

const Value& Account(std::string_view entry) {
    return Settings::Get(fmt::format("ads.chartboost.{}", entry));
}

// Builds a location's name from the prefix and the floor as a whole number, and keeps the floor as
// its value: a prefix "A_" with a floor of 20 gives "A_20" and 20.0.
std::vector<Waterfall::Unit> LocationsOf(const std::string& format) {
    const std::string& prefix = Account(format + "Prefix").AsString();
    std::vector<Waterfall::Unit> locations;
    for (const Value& floor : Account(format + "Floors").AsList()) {
        locations.push_back({prefix + std::to_string(floor.AsInt()), floor.AsFloat()});
    }
    return locations;
}

}  // namespace

ChartboostAdsManager::ChartboostAdsManager()
    : WaterfallAdapter(
          AdsNetwork::Chartboost,
          {LocationsOf("interstitial"),
           [](const auto& location) { AdInfoLog("Chartboost LoadInterstitialAds: ", location); }},
          {LocationsOf("rewarded"), nullptr}) {
    AdInfoLog("Chartboost constructor!");
    // Without an Android context the init manager stays empty, and InitAdsSDK then does nothing
    // but log.
    if (!androidContext) return;
    auto sdkInitStatusListener = std::make_shared<CBInitStatusListener>();
    sdkInitStatusListener->initStatusDelegate = {
        std::bind_front(&ChartboostAdsManager::InitStatusCallback, this)};
    sdkInitManager.emplace(androidContext, std::move(sdkInitStatusListener));
}

void ChartboostAdsManager::InitAdsSDK() {
    AdInfoLog("Chartboost InitAdsSDK");
    if (sdkInitManager)
        sdkInitManager->InitCBSDK(Account("appId").AsString(), Account("appSignature").AsString());
}

// An empty handle means that there was no error. A failed start is logged and leaves both
// waterfalls unstarted; once SDKInitSucceed is set, further reports are ignored.
void ChartboostAdsManager::InitStatusCallback(const AndroidHandle& startError) {
    if (SDKInitSucceed) return;
    CBInitManager::InitStatusCallbackImpl(startError);
    if (!startError) StartWaterfalls("Chartboost InitInterstitialAds: ", "Chartboost InitRewardedAds: ");
}

// Makes the ad object for one location. The slots are filled through a reference into the listener
// before it is handed to the SDK object, so that no event meets an empty slot.
std::unique_ptr<BridgedAd> ChartboostAdsManager::NewInterstitialHandler(const std::string& location) {
    auto listener = std::make_shared<CBInterstitialListener>(location);
    CBInterstitialDelegate& slots = listener->interstitialDelegate;
    slots.onAdLoaded = std::bind_front(&ChartboostAdsManager::OnAdLoaded, this);
    slots.onAdRequestedToShow = LogOnly("Chartboost OnAdRequestedToShow: ");
    slots.onAdShown = ShownSlot("Chartboost OnAdShown: ", mInterstitials);
    slots.onAdClicked = LogAndRaise("Chartboost OnAdClicked: ", OnInterstitialAdsClickedCallback);
    slots.onImpressionRecorded = LogOnly("Chartboost OnImpressionRecorded: ");
    slots.onAdDismiss = [this](const auto&...) { OnAdDismiss(); };
    return std::make_unique<CBInterstitialAds>(androidContext, location, std::move(listener));
}

std::unique_ptr<BridgedAd> ChartboostAdsManager::NewRewardedHandler(const std::string& location) {
    auto listener = std::make_shared<CBRewardedListener>(location);
    CBRewardedDelegate& slots = listener->rewardedDelegate;
    slots.onAdLoaded = std::bind_front(&ChartboostAdsManager::OnRewardedAdLoaded, this);
    slots.onAdRequestedToShow = LogOnly("Chartboost OnRewardedAdRequestedToShow: ");
    slots.onAdShown = ShownSlot("Chartboost OnRewardedAdShown: ", mRewarded);
    slots.onAdClicked = LogAndRaise("Chartboost OnRewardedAdClicked: ", OnRewardedAdsClickedCallback);
    slots.onImpressionRecorded = LogOnly("Chartboost OnRewardedImpressionRecorded: ");
    // The event's arguments are dropped here, as the handler needs neither the location nor the
    // event.
    slots.onRewardEarned = [this](const auto&...) { OnRewardedEarned(); };
    slots.onAdDismiss = [this](const auto&...) { OnRewardedAdDismiss(); };
    return std::make_unique<CBRewardedAds>(androidContext, location, std::move(listener));
}

// A failed load goes on to the next location, and only a fill is reported to the listeners of the
// loaded callback.
void ChartboostAdsManager::OnAdLoaded(const std::string& location, const AndroidHandle& /*cacheEvent*/,
                                      const AndroidHandle& cacheError) {
    AdInfoLog(cacheError ? "Chartboost OnAdLoaded Load Failed: " : "Chartboost OnAdLoaded: ", location);
    if (cacheError) return mInterstitials.LoadNext();
    ReportFill(mInterstitials, OnInterstitialAdsLoadedCallback, location);
}

void ChartboostAdsManager::OnRewardedAdLoaded(const std::string& location,
                                              const AndroidHandle& /*cacheEvent*/,
                                              const AndroidHandle& cacheError) {
    AdInfoLog(cacheError ? "Chartboost OnRewardedAdLoaded Load Failed: " : "Chartboost OnRewardedAdLoaded: ");
    if (cacheError) return mRewarded.LoadNext();
    ReportFill(mRewarded, OnRewardedAdsLoadedCallback, location);
}

// The returned slot keeps the pointer to the log text and a reference to the waterfall, so both
// must outlive the listener; callers pass a literal and a member. A successful show is only
// logged, since a later event starts the next load.
UnitSlot<AndroidHandle> ChartboostAdsManager::ShownSlot(const char* line, Waterfall& waterfall) {
    return
        [line, &waterfall](const auto& /*location*/, const auto& /*event*/, const AndroidHandle& showError) {
            AdInfoLog(line);
            if (showError) waterfall.Load();  // No dismissal follows.
        };
}

// The close is announced before the next load begins.
void ChartboostAdsManager::OnAdDismiss() {
    AdInfoLog("Chartboost OnAdDismiss: ");
    OnInterstitialAdsClosedCallback.Emit(mNetwork);
    mInterstitials.Load();
}

// The reward comes while the video is still open, so the next load gets a head start here. The
// flag tells the dismissal that this has been done.
void ChartboostAdsManager::OnRewardedEarned() {
    AdInfoLog("Chartboost OnRewardedEarned: ");
    mRewardEarned = true;
    OnRewardedAdsCompletedCallback.Emit(mNetwork);
    mRewarded.Load();
}

// Each video leads to one load: with a reward, the flag is true, is reset and no load follows;
// closed early, it is false and the load starts here. The reset matters, or the next unrewarded
// video would load nothing.
void ChartboostAdsManager::OnRewardedAdDismiss() {
    AdInfoLog("Chartboost OnRewardedAdDismiss: ");
    // Earning the reward has started the next load already.
    if (!std::exchange(mRewardEarned, false)) mRewarded.Load();
}

bool ChartboostAdsManager::ShowInterstitialAd(const std::string& location) {
    AdInfoLog("Chartboost Start ShowInterstitialAd: ");
    return ShowInterstitialIfReady(location, {.refused = "Chartboost ShowInterstitialAd Failed: ",
                                              .showing = "Chartboost ShowInterstitialAd: "});
}

// Unlike the interstitial, the rewarded wrapper has no cache check of its own. A show that the SDK
// turns down comes back through the shown slot with an error, which starts a new load.
bool ChartboostAdsManager::ShowRewardedAd(const std::string& location) {
    AdInfoLog("Chartboost Start ShowRewardedAd: ");
    return ShowRewardedIfKnown(location, {.refused = "Chartboost ShowRewardedAd Failed: ",
                                          .showing = "Chartboost ShowRewardedAd: "});
}

}  // namespace Corvane
