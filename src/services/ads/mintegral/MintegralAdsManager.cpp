/*
 * Ties the Mintegral SDK's callbacks to two waterfalls, one for interstitials and one for rewarded
 * videos. The constructor reads the units and prepares the SDK's start, InitAdsSDK asks for it,
 * and the success answer sets the waterfalls going. For a unit, a handler method then builds a
 * listener, fills its slots and gives it to a new ad object. The slots close the loop: a fill is
 * reported, a failure moves the waterfall on, and a close loads again.
 */
#include "services/ads/mintegral/MintegralAdsManager.h"

#include "engine/core/Settings.h"

namespace Corvane {
namespace {

constexpr const char* kRevenueSource = "mintegral_sdk";

// Completes the settings path, so that "appId" reads "ads.mintegral.appId".
const Value& Account(std::string_view entry) {
    return Settings::Get(fmt::format("ads.mintegral.{}", entry));
}

// The order of the settings list is kept, and it is the order in which the waterfall tries the
// units.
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
    AdInfoLog("Mintegral constructor!");
    // Without an activity `sdkInitManager` stays empty, and InitAdsSDK then does no more than log.
    if (!androidContext) return;
    auto sdkInitStatusListener = std::make_shared<MSDKInitStatusListener>();
    // The listener's constructor handed out references to these slots while they were empty, so
    // filling them now still takes effect.
    sdkInitStatusListener->initStatusDelegate = {.onInitSuccess = [this] { OnInitSuccess(); },
                                                 .onInitFail = [this] { OnInitFail(); }};
    sdkInitManager.emplace(androidContext, std::move(sdkInitStatusListener));
}

void MintegralAdsManager::InitAdsSDK() {
    AdInfoLog("Mintegral InitAdsSDK");
    if (sdkInitManager) sdkInitManager->InitMSDK(Account("appId").AsString(), Account("appKey").AsString());
}

void MintegralAdsManager::OnInitSuccess() {
    // Once the SDK counts as started, a repeated success answer must not start the waterfalls a
    // second time.
    if (SDKInitSucceed) return;
    AdInfoLog("Mintegral InitAdsSDK Success");
    StartWaterfalls("Mintegral InitInterstitialAds: ", "Mintegral InitRewardedAds: ");
}

void MintegralAdsManager::OnInitFail() {
    AdInfoLog("Mintegral InitAdsSDK Fail");
    SDKInitSucceed = false;
}

std::unique_ptr<BridgedAd> MintegralAdsManager::NewInterstitialHandler(const std::string& unitId) {
    auto listener = std::make_shared<MSDKInterstitialListener>(unitId);
    // This must be a reference: the listener forwards to its own members, so slots set on a copy
    // would never be invoked.
    MSDKInterstitialDelegate& slots = listener->interstitialDelegate;
    slots.onLoadCampaignSuccess = LogOnly("Mintegral OnLoadCampaignSuccess: ");
    // A loaded campaign is only logged above. The fill is reported here, when the ad's resources
    // have arrived too and it can be shown.
    slots.onResourceLoadSuccess =
        FillSlot("Mintegral OnResourceLoadSuccess: ", mInterstitials, OnInterstitialAdsLoadedCallback);
    slots.onResourceLoadFail = LoadFailSlot("Mintegral OnResourceLoadFail: ", mInterstitials);
    slots.onShowFail = ShowFailSlot("Mintegral OnShowFail: ", mInterstitials);
    slots.onAdShow = ShownSlot("Mintegral OnAdShow: ", mInterstitials, OnInterstitialAdsShowCallback);
    slots.onAdClicked = LogAndRaise("Mintegral OnAdClicked: ", OnInterstitialAdsClickedCallback);
    slots.onAdClose = [this](const auto&...) {
        AdInfoLog("Mintegral OnAdClose: ");
        // Subscribers hear of the close first, and then the waterfall loads from the unit where it
        // stands, without going back to the top.
        OnInterstitialAdsClosedCallback.Emit(mNetwork);
        mInterstitials.Load();
    };
    // The placement is the same for every interstitial unit, and only the unit id varies.
    return std::make_unique<MSDKInterstitialAds>(
        androidContext, Account("interstitialPlacementId").AsString(), unitId, std::move(listener));
}

std::unique_ptr<BridgedAd> MintegralAdsManager::NewRewardedHandler(const std::string& unitId) {
    auto listener = std::make_shared<MSDKRewardedListener>(unitId);
    MSDKRewardedDelegate& slots = listener->rewardedDelegate;
    slots.onLoadSuccess = [](const std::string& unit, const auto&) {
        AdInfoLog("Mintegral OnRewardedLoadSuccess: ", unit);
    };
    // As with interstitials, the first success is only logged and the video's own arrival counts
    // as the fill.
    slots.onVideoLoadSuccess =
        FillSlot("Mintegral OnRewardedVideoLoadSuccess: ", mRewarded, OnRewardedAdsLoadedCallback);
    slots.onVideoLoadFail = LoadFailSlot("Mintegral OnRewardedVideoLoadFail: ", mRewarded);
    slots.onShowFail = ShowFailSlot("Mintegral OnRewardedShowFail: ", mRewarded);
    slots.onAdShow = ShownSlot("Mintegral OnRewardedAdShow: ", mRewarded, OnRewardedAdsShowCallback);
    slots.onVideoAdClicked =
        LogAndRaise("Mintegral OnRewardedVideoAdClicked: ", OnRewardedAdsClickedCallback);
    // Every close counts as a completed view, however early it comes.
    slots.onAdClose = [this](const std::string& unit, const auto&...) {
        AdInfoLog("Mintegral OnRewardedAdClose: ", unit);
        // A rewarded ad raises no separate closed event, so this one is also the sign that the ad
        // is over.
        OnRewardedAdsCompletedCallback.Emit(mNetwork);
        mRewarded.Load();
    };
    return std::make_unique<MSDKRewardedAds>(androidContext, Account("rewardedPlacementId").AsString(),
                                             unitId, std::move(listener));
}

// The returned slot keeps references to `waterfall` and `report` and the bare pointer `line`. Pass
// members of this adapter and string literals, since the slot runs long after this call.
UnitSlot<> MintegralAdsManager::FillSlot(const char* line, Waterfall& waterfall, const LoadedEvent& report) {
    return [this, line, &waterfall, &report](const std::string& unitId, const AndroidHandle& /*ids*/) {
        AdInfoLog(line, unitId);
        ReportFill(waterfall, report, unitId);
    };
}

UnitSlot<std::string> MintegralAdsManager::LoadFailSlot(const char* line, Waterfall& waterfall) {
    return
        [line, &waterfall](const std::string& unitId, const AndroidHandle& ids, const std::string& errorMsg) {
            // The SDK's ids object may be null, and the log then gets an empty text in its place.
            AdInfoLog(line, unitId, ",", errorMsg, ",", ids ? ids->Call<std::string>("toString") : "");
            // Goes to the next unit at once, or after the last one back to the first with a delay.
            waterfall.LoadNext();
        };
}

// A display failure is treated like a failed load: the waterfall leaves this unit and tries the
// next. The generic tail takes the ids and the error message, which are not logged.
UnitSlot<std::string> MintegralAdsManager::ShowFailSlot(const char* line, Waterfall& waterfall) {
    return [line, &waterfall](const std::string& unitId, const auto&...) {
        AdInfoLog(line, unitId);
        waterfall.LoadNext();
    };
}

UnitSlot<> MintegralAdsManager::ShownSlot(const char* line, const Waterfall& waterfall,
                                          const ShowEvent& report) {
    return [this, line, &waterfall, &report](const std::string& unitId, const AndroidHandle& /*ids*/) {
        AdInfoLog(line);
        // The SDK states no price here, so the floor stands in for it: a unit with a floor of 2.5
        // is reported at an eCPM of 2.5. An id that is not in the waterfall gives no floor and no
        // record.
        if (const auto floor = waterfall.FloorOf(unitId))
            report.Emit(mNetwork, *floor, unitId, kRevenueSource);
    };
}

bool MintegralAdsManager::ShowInterstitialAd(const std::string& unitId) {
    AdInfoLog("Mintegral Start ShowInterstitialAd: ");
    return ShowInterstitialIfReady(unitId, {.refused = "Mintegral ShowInterstitialAd Failed: ",
                                            .showing = "Mintegral ShowInterstitialAd:   "});
}

// Rewarded handlers always answer false to IsReady, so this path cannot rest on readiness as the
// interstitial one does.
bool MintegralAdsManager::ShowRewardedAd(const std::string& unitId) {
    AdInfoLog("Mintegral Start ShowRewardedAd: ", unitId);
    return ShowRewardedIfKnown(
        unitId, {.refused = "Mintegral ShowRewardedAd Failed: ", .showing = "Mintegral ShowRewardedAd: "});
}

}  // namespace Corvane
