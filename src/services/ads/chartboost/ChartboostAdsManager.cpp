#include "services/ads/chartboost/ChartboostAdsManager.h"

#include "engine/core/Settings.h"

namespace Corvane {
namespace {

const Value& Account(std::string_view entry) {
    return Settings::Get(fmt::format("ads.chartboost.{}", entry));
}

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
    if (!androidContext) return;
    auto sdkInitStatusListener = std::make_shared<CBInitStatusListener>();
    sdkInitStatusListener->initStatusDelegate = {
        std::bind_front(&ChartboostAdsManager::InitStatusCallback, this)};
    sdkInitManager.emplace(androidContext, std::move(sdkInitStatusListener));
}

void ChartboostAdsManager::InitAdsSDK() {
    Log("InitAdsSDK");
    if (sdkInitManager)
        sdkInitManager->InitCBSDK(Account("appId").AsString(), Account("appSignature").AsString());
}

void ChartboostAdsManager::InitStatusCallback(const AndroidHandle& startError) {
    if (SDKInitSucceed) return;
    CBInitManager::InitStatusCallbackImpl(startError);
    if (!startError) StartWaterfalls();
}

std::unique_ptr<BridgedAd> ChartboostAdsManager::NewInterstitialHandler(const std::string& location) {
    auto listener = std::make_shared<CBInterstitialListener>(location);
    CBInterstitialDelegate& slots = listener->interstitialDelegate;
    slots.onAdLoaded = std::bind_front(&ChartboostAdsManager::OnAdLoaded, this);
    slots.onAdRequestedToShow = LogOnly("OnAdRequestedToShow: ");
    slots.onAdShown = ShownSlot("OnAdShown: ", mInterstitials);
    slots.onAdClicked = LogAndRaise("OnAdClicked: ", OnInterstitialAdsClickedCallback);
    slots.onImpressionRecorded = LogOnly("OnImpressionRecorded: ");
    slots.onAdDismiss = [this](const auto&...) { OnAdDismiss(); };
    return std::make_unique<CBInterstitialAds>(androidContext, location, std::move(listener));
}

std::unique_ptr<BridgedAd> ChartboostAdsManager::NewRewardedHandler(const std::string& location) {
    auto listener = std::make_shared<CBRewardedListener>(location);
    CBRewardedDelegate& slots = listener->rewardedDelegate;
    slots.onAdLoaded = std::bind_front(&ChartboostAdsManager::OnRewardedAdLoaded, this);
    slots.onAdRequestedToShow = LogOnly("OnRewardedAdRequestedToShow: ");
    slots.onAdShown = ShownSlot("OnRewardedAdShown: ", mRewarded);
    slots.onAdClicked = LogAndRaise("OnRewardedAdClicked: ", OnRewardedAdsClickedCallback);
    slots.onImpressionRecorded = LogOnly("OnRewardedImpressionRecorded: ");
    slots.onRewardEarned = [this](const auto&...) { OnRewardedEarned(); };
    slots.onAdDismiss = [this](const auto&...) { OnRewardedAdDismiss(); };
    return std::make_unique<CBRewardedAds>(androidContext, location, std::move(listener));
}

void ChartboostAdsManager::OnAdLoaded(const std::string& location, const AndroidHandle& /*cacheEvent*/,
                                      const AndroidHandle& cacheError) {
    Log(cacheError ? "OnAdLoaded Load Failed: " : "OnAdLoaded: ", location);
    if (cacheError) return mInterstitials.LoadNext();
    ReportFill(mInterstitials, OnInterstitialAdsLoadedCallback, location);
}

void ChartboostAdsManager::OnRewardedAdLoaded(const std::string& location,
                                              const AndroidHandle& /*cacheEvent*/,
                                              const AndroidHandle& cacheError) {
    Log(cacheError ? "OnRewardedAdLoaded Load Failed: " : "OnRewardedAdLoaded: ");
    if (cacheError) return mRewarded.LoadNext();
    ReportFill(mRewarded, OnRewardedAdsLoadedCallback, location);
}

UnitSlot<AndroidHandle> ChartboostAdsManager::ShownSlot(const char* line, Waterfall& waterfall) {
    return [this, line, &waterfall](const auto& /*location*/, const auto& /*event*/,
                                    const AndroidHandle& showError) {
        Log(line);
        if (showError) waterfall.Load();  // No dismissal follows.
    };
}

void ChartboostAdsManager::OnAdDismiss() {
    Log("OnAdDismiss: ");
    OnInterstitialAdsClosedCallback.Emit(mNetwork);
    mInterstitials.Load();
}

void ChartboostAdsManager::OnRewardedEarned() {
    Log("OnRewardedEarned: ");
    mRewardEarned = true;
    OnRewardedAdsCompletedCallback.Emit(mNetwork);
    mRewarded.Load();
}

void ChartboostAdsManager::OnRewardedAdDismiss() {
    Log("OnRewardedAdDismiss: ");
    // Earning the reward has started the next load already.
    if (!std::exchange(mRewardEarned, false)) mRewarded.Load();
}

bool ChartboostAdsManager::ShowInterstitialAd(const std::string& location) {
    return ShowInterstitialIfReady(location, "ShowInterstitialAd: ");
}

bool ChartboostAdsManager::ShowRewardedAd(const std::string& location) {
    Log("Start ShowRewardedAd: ");
    return ShowRewardedIfKnown(location);
}

}  // namespace Corvane
