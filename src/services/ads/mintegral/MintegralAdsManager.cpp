#include "services/ads/mintegral/MintegralAdsManager.h"

#include "engine/core/Settings.h"

namespace Corvane {
namespace {

constexpr const char* kRevenueSource = "mintegral_sdk";

const Value& Account(std::string_view entry) {
    return Settings::Get(fmt::format("ads.mintegral.{}", entry));
}

std::vector<Waterfall::Unit> UnitsOf(std::string_view entry) {
    std::vector<Waterfall::Unit> units;
    for (const Value& unit : Account(entry).AsList())
        units.push_back({unit["id"].AsString(), unit["floor"].AsFloat()});
    return units;
}

}  // namespace

MintegralAdsManager::MintegralAdsManager()
    : WaterfallAdapter(
          AdsNetwork::Mintegral,
          {UnitsOf("interstitialUnits"), [](const auto&) { AdInfoLog("Mintegral LoadInterstitialAds: "); }},
          {UnitsOf("rewardedUnits"), [](const auto&) { AdInfoLog("Mintegral LoadRewardedAds: "); }}) {
    if (!androidContext) return;
    auto sdkInitStatusListener = std::make_shared<MSDKInitStatusListener>();
    sdkInitStatusListener->initStatusDelegate = {.onInitSuccess = [this] { OnInitSuccess(); },
                                                 .onInitFail = [this] { OnInitFail(); }};
    sdkInitManager.emplace(androidContext, std::move(sdkInitStatusListener));
}

void MintegralAdsManager::InitAdsSDK() {
    Log("InitAdsSDK");
    if (sdkInitManager) sdkInitManager->InitMSDK(Account("appId").AsString(), Account("appKey").AsString());
}

void MintegralAdsManager::OnInitSuccess() {
    if (SDKInitSucceed) return;
    Log("InitAdsSDK Success");
    StartWaterfalls();
}

void MintegralAdsManager::OnInitFail() {
    Log("InitAdsSDK Fail");
    SDKInitSucceed = false;
}

std::unique_ptr<BridgedAd> MintegralAdsManager::NewInterstitialHandler(const std::string& unitId) {
    auto listener = std::make_shared<MSDKInterstitialListener>(unitId);
    MSDKInterstitialDelegate& slots = listener->interstitialDelegate;
    slots.onLoadCampaignSuccess = LogOnly("OnLoadCampaignSuccess: ");
    slots.onResourceLoadSuccess =
        FillSlot("OnResourceLoadSuccess: ", mInterstitials, OnInterstitialAdsLoadedCallback);
    slots.onResourceLoadFail = LoadFailSlot("OnResourceLoadFail: ", mInterstitials);
    slots.onShowFail = ShowFailSlot("OnShowFail: ", mInterstitials);
    slots.onAdShow = ShownSlot("OnAdShow: ", mInterstitials, OnInterstitialAdsShowCallback);
    slots.onAdClicked = LogAndRaise("OnAdClicked: ", OnInterstitialAdsClickedCallback);
    slots.onAdClose = [this](const auto&...) {
        Log("OnAdClose: ");
        OnInterstitialAdsClosedCallback.Emit(mNetwork);
        mInterstitials.Load();
    };
    return std::make_unique<MSDKInterstitialAds>(
        androidContext, Account("interstitialPlacementId").AsString(), unitId, std::move(listener));
}

std::unique_ptr<BridgedAd> MintegralAdsManager::NewRewardedHandler(const std::string& unitId) {
    auto listener = std::make_shared<MSDKRewardedListener>(unitId);
    MSDKRewardedDelegate& slots = listener->rewardedDelegate;
    slots.onLoadSuccess = [this](const std::string& unit, const auto&) {
        Log("OnRewardedLoadSuccess: ", unit);
    };
    slots.onVideoLoadSuccess =
        FillSlot("OnRewardedVideoLoadSuccess: ", mRewarded, OnRewardedAdsLoadedCallback);
    slots.onVideoLoadFail = LoadFailSlot("OnRewardedVideoLoadFail: ", mRewarded);
    slots.onShowFail = ShowFailSlot("OnRewardedShowFail: ", mRewarded);
    slots.onAdShow = ShownSlot("OnRewardedAdShow: ", mRewarded, OnRewardedAdsShowCallback);
    slots.onVideoAdClicked = LogAndRaise("OnRewardedVideoAdClicked: ", OnRewardedAdsClickedCallback);
    // Every close counts as a completed view, however early it comes.
    slots.onAdClose = [this](const std::string& unit, const auto&...) {
        Log("OnRewardedAdClose: ", unit);
        OnRewardedAdsCompletedCallback.Emit(mNetwork);
        mRewarded.Load();
    };
    return std::make_unique<MSDKRewardedAds>(androidContext, Account("rewardedPlacementId").AsString(),
                                             unitId, std::move(listener));
}

UnitSlot<> MintegralAdsManager::FillSlot(const char* line, Waterfall& waterfall, const LoadedEvent& report) {
    return [this, line, &waterfall, &report](const std::string& unitId, const AndroidHandle& /*ids*/) {
        Log(line, unitId);
        ReportFill(waterfall, report, unitId);
    };
}

UnitSlot<std::string> MintegralAdsManager::LoadFailSlot(const char* line, Waterfall& waterfall) {
    return [this, line, &waterfall](const std::string& unitId, const AndroidHandle& ids,
                                    const std::string& errorMsg) {
        Log(line, unitId, ",", errorMsg, ",", ids ? ids->Call<std::string>("toString") : "");
        waterfall.LoadNext();
    };
}

UnitSlot<std::string> MintegralAdsManager::ShowFailSlot(const char* line, Waterfall& waterfall) {
    return [this, line, &waterfall](const std::string& unitId, const auto&...) {
        Log(line, unitId);
        waterfall.LoadNext();
    };
}

UnitSlot<> MintegralAdsManager::ShownSlot(const char* line, const Waterfall& waterfall,
                                          const ShowEvent& report) {
    return [this, line, &waterfall, &report](const std::string& unitId, const AndroidHandle& /*ids*/) {
        Log(line);
        if (const auto floor = waterfall.FloorOf(unitId))
            report.Emit(mNetwork, *floor, unitId, kRevenueSource);
    };
}

bool MintegralAdsManager::ShowInterstitialAd(const std::string& unitId) {
    return ShowInterstitialIfReady(unitId, "ShowInterstitialAd:   ");
}

bool MintegralAdsManager::ShowRewardedAd(const std::string& unitId) {
    Log("Start ShowRewardedAd: ", unitId);
    return ShowRewardedIfKnown(unitId);
}

}  // namespace Corvane
