/*
 * Runs the MAX SDK from start-up to the close of each ad. The answer to initialization sets
 * SDKInitSucceed and sets up the banner and both full-screen formats. From then on SDK events and
 * the public show and reload calls meet in the same Load, which works on a FullScreenUnit passed
 * by reference. A load asked for before that answer is dropped, and OnSdkInitialized makes the
 * first ones. SDK callbacks pass through OnMainThread, so they change the units' state on the main
 * thread.
 */
#include "services/ads/max/MaxAdsManager.h"

#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/reactive/MainThread.h"
#include "engine/reactive/Timers.h"
#include "platform/tracking/Adjust.h"
#include "services/analytics/AdjustManager.h"

namespace Corvane {
namespace {

using namespace platform;
using AmazonAds::BidKind;
using MaxSdk::AdInfo;

constexpr float kShortestPhoneRatio = 1.6f;  // Height over width; a banner needs more.
// Alpha zero makes the color fully transparent, so the strip around the ad does not show as white.
constexpr Color kBannerBackground = kWhite.WithAlpha(0.0f);

// Interstitial and rewarded bids both use this one size, and only the slot differs.
AmazonAds::BidRequest VideoBid(const std::string& slotId) {
    return {.kind = BidKind::Video, .width = 320, .height = 480, .slotId = slotId};
}

// Tablets ask for the wide 728x90 format and phones for 320x50, each with a slot of its own.
AmazonAds::BidRequest BannerBid(bool tablet) {
    if (tablet) return {BidKind::Banner, 728, 90, Settings::Text("ads.amazon.leaderSlotId")};
    return {BidKind::Banner, 320, 50, Settings::Text("ads.amazon.bannerSlotId")};
}

/// Wraps a handler for an SDK, which may call it on any thread.
auto OnMainThread(auto handler) {
    // The arguments are captured by copy, because the SDK's references may be gone by the time the
    // posted task runs.
    return [handler](const auto&... args) { MainThread::Post([handler, args...] { handler(args...); }); };
}

/// Attaches the bid's answer, good or bad, to the unit, and then goes on.
void BidFor(const std::string& adUnitId, const char* name, const AmazonAds::BidRequest& request,
            Action then) {
    // The answer comes through a posted task, after this function has returned, so everything is
    // captured by value. Of `name` only the pointer is copied, so it must point to text that lives
    // on, such as a literal.
    AmazonAds::LoadAd(request, OnMainThread([=](const AmazonAds::BidAnswer& answer) {
                          Log::Info(answer.succeeded
                                        ? fmt::format("Amazon load {} success.", name)
                                        : fmt::format("Amazon load {} error: {}", name, answer.content));
                          const char* key = answer.succeeded ? "amazon_ad_response" : "amazon_ad_error";
                          // The parameter has to be on the unit before `then` runs, because `then`
                          // makes the MAX request that should carry it. A failed bid goes on as
                          // well, under the error key, so it never blocks the ad.
                          MaxSdk::SetLocalExtraParameter(adUnitId, key, answer.content);
                          then();
                      }));
}

void OnAdRevenuePaidCallback(const std::string& adUnitId, const AdInfo& impression) {
    Adjust::TrackAdRevenue({.source = "applovin_max_sdk",
                            .revenue = impression.revenue,
                            .currency = kReportedCurrency,
                            .network = impression.networkName,
                            .unit = adUnitId,
                            .placement = impression.placement});
}

/// Reports the format's revenue, and passes its other events to `handler`.
void Listen(AdFormat format, std::function<void(AdEvent, const AdInfo&)> handler = {}) {
    // Revenue events stop here and never reach `handler`. With an empty `handler`, as for the
    // banner, the other events are dropped.
    const auto hear = [handler](AdEvent event, const std::string& adUnitId, const AdInfo& ad) {
        if (event == AdEvent::RevenuePaid) {
            OnAdRevenuePaidCallback(adUnitId, ad);
        } else if (handler) {
            handler(event, ad);
        }
    };
    MaxSdk::Subscribe(format, OnMainThread(hear));
}

}  // namespace

// Reads settings and calls no SDK. The braces fill FullScreenUnit in the order of its fields, so a
// new field belongs after these four or needs a value here too.
MaxAdsManager::MaxAdsManager()
    : mInterstitial{AdFormat::Interstitial, "inter", Settings::Text("ads.max.interstitialAdUnitId"),
                    Settings::Text("ads.amazon.interSlotId")},
      mRewarded{AdFormat::Rewarded, "rv", Settings::Text("ads.max.rewardedAdUnitId"),
                Settings::Text("ads.amazon.rewardSlotId")},
      bannerAdUnitId(Settings::Text("ads.max.bannerAdUnitId")) {}

void MaxAdsManager::InitAdsSDK() {
    AdInfoLog("Max InitAdsSDK");
    // Amazon comes first, because the answer to MAX initialization leads straight to the first
    // bids.
    AmazonAds::Initialize(Settings::Text("ads.amazon.appId"));
    MaxSdk::SetSdkKey(Settings::Text("ads.max.sdkKey"));
    MaxSdk::InitializeSdk(OnMainThread([this] { OnSdkInitialized(); }));
}

void MaxAdsManager::OnSdkInitialized() {
    AdInfoLog("Max InitAdsSDK Succeed");
    // This must come before the three calls below: LoadBannerAd and Load return at once while the
    // flag is false.
    SDKInitSucceed = true;
    InitBannerAds();
    InitInterstitialAds();
    InitRewardedAds();
}

void MaxAdsManager::InitInterstitialAds() {
    AdInfoLog("Max InitInterstitialAds");
    // Subscribing ahead of the first load means that its result finds a listener.
    Listen(AdFormat::Interstitial, std::bind_front(&MaxAdsManager::OnInterstitialEvent, this));
    Load(mInterstitial);
}

void MaxAdsManager::InitRewardedAds() {
    AdInfoLog("Max InitRewardedAds: ");
    Listen(AdFormat::Rewarded, std::bind_front(&MaxAdsManager::OnRewardedEvent, this));
    Load(mRewarded);
}

// The first call for a unit goes through an Amazon bid, and later calls go straight to MAX.
void MaxAdsManager::Load(FullScreenUnit& unit) {
    if (!SDKInitSucceed) return;
    if (unit.format == AdFormat::Interstitial) AdInfoLog("Max LoadInterstitialAd");
    // The unit is captured by reference and may be used after Load has returned, when the bid is
    // answered. It must therefore be a member of this singleton and not a local copy.
    const auto load = [&unit] { MaxSdk::Load(unit.format, unit.adUnitId); };
    // The flag drops when the bid is asked for, not when it is answered, so a unit gets one bid
    // whatever comes of it.
    if (std::exchange(unit.isFirstLoad, false)) {
        BidFor(unit.adUnitId, unit.bidName, VideoBid(unit.amazonSlotId), load);
    } else {
        load();
    }
}

// Clearing the count makes the next failure wait as long as a first failure does.
void MaxAdsManager::Reload(FullScreenUnit& unit) {
    unit.retryAttempt = 0;
    Load(unit);
}

void MaxAdsManager::RetryLater(FullScreenUnit& unit) {
    // The count goes up before the delay is worked out: the first failure asks for RetryDelay(1),
    // the second in a row for RetryDelay(2). A successful load or a Reload sets it back to zero.
    Timers::After(*this, RetryDelay(++unit.retryAttempt), [this, &unit] { Load(unit); });
}

bool MaxAdsManager::IsReady(FullScreenUnit& unit) {
    if (MaxSdk::IsReady(unit.adUnitId) && SDKInitSucceed) return true;
    Load(unit);
    return false;
}

// True means that the ad was handed to the SDK, not that it appeared. A failure to display comes
// later as a ShowFailed event.
bool MaxAdsManager::Show(FullScreenUnit& unit) {
    if (!IsReady(unit)) return false;
    MaxSdk::Show(unit.format, unit.adUnitId);
    return true;
}

void MaxAdsManager::ReportLoaded(FullScreenUnit& unit, const LoadedEvent& report, const char* reportName,
                                 double revenue) {
    // The reset stands ahead of the subscriber check, so a fill ends the run of failures even when
    // nobody listens.
    unit.retryAttempt = 0;
    if (!report.HasSubscribers()) return;
    AdInfoLog("Max Add ", reportName);
    // MAX gives the revenue of one impression, while subscribers get an eCPM. The product is taken
    // in double and narrowed to float last.
    report.Emit(AdsNetwork::Max, static_cast<float>(revenue * kImpressionsPerEcpm), unit.adUnitId);
}

void MaxAdsManager::OnInterstitialEvent(AdEvent event, const AdInfo& ad) {
    switch (event) {
        case AdEvent::Loaded:
            AdInfoLog("Max OnInterstitialLoadedEvent");
            return ReportLoaded(mInterstitial, OnInterstitialAdsLoadedCallback,
                                "OnInterstitialAdsLoadedCallback", ad.revenue);
        case AdEvent::LoadFailed:
            AdInfoLog("Max OnInterstitialFailedEvent");
            return RetryLater(mInterstitial);
        // A failed display is not a failed load, so the next ad is asked for at once and the retry
        // count stays as it is.
        case AdEvent::ShowFailed: return Load(mInterstitial);
        case AdEvent::Clicked:
            AdInfoLog("Max OnInterstitialClickedEvent");
            return OnInterstitialAdsClickedCallback.Emit(AdsNetwork::Max);
        case AdEvent::Closed:
            AdInfoLog("Max OnInterstitialDismissedEvent");
            // The next load is asked for before subscribers hear of the close, so it does not wait
            // for what they do.
            Load(mInterstitial);
            return OnInterstitialAdsClosedCallback.Emit(AdsNetwork::Max);
        default: return;
    }
}

// Differs from the interstitial in how an ad ends: the completed event is raised when the SDK
// grants the reward, and a close only loads the next ad.
void MaxAdsManager::OnRewardedEvent(AdEvent event, const AdInfo& ad) {
    switch (event) {
        case AdEvent::Loaded:
            AdInfoLog("Max OnRewardedAdLoadedEvent");
            return ReportLoaded(mRewarded, OnRewardedAdsLoadedCallback, "OnRewardedAdsLoadedCallback",
                                ad.revenue);
        case AdEvent::LoadFailed: AdInfoLog("Max OnRewardedAdFailedEvent"); return RetryLater(mRewarded);
        case AdEvent::ShowFailed: AdInfoLog("Max OnRewardedAdFailedToDisplayEvent"); return Load(mRewarded);
        case AdEvent::Shown: return AdInfoLog("Max OnRewardedAdDisplayedEvent");
        case AdEvent::Clicked:
            AdInfoLog("Max OnRewardedAdClickedEvent");
            return OnRewardedAdsClickedCallback.Emit(AdsNetwork::Max);
        case AdEvent::Rewarded:
            AdInfoLog("Max OnRewardedAdReceivedRewardEvent");
            return OnRewardedAdsCompletedCallback.Emit(AdsNetwork::Max);
        case AdEvent::Closed: AdInfoLog("Max OnRewardedAdHiddenEvent"); return Load(mRewarded);
        default: return;
    }
}

void MaxAdsManager::LoadBannerAd() {
    if (!SDKInitSucceed) return;
    // The banner is created in the bid's continuation, so that the bid's answer is already
    // attached to the unit.
    BidFor(bannerAdUnitId, "banner", BannerBid(IsTablet()), [this] { CreateMaxBannerAd(); });
}

void MaxAdsManager::CreateMaxBannerAd() {
    // No handler is given, so only the banner's revenue is reported. Listening starts before the
    // banner exists, so that its first paid impression is heard.
    Listen(AdFormat::Banner);
    MaxSdk::CreateBanner(bannerAdUnitId, MaxSdk::BannerPosition::BottomCenter);
    MaxSdk::SetBannerBackgroundColor(bannerAdUnitId, kBannerBackground);
}

void MaxAdsManager::ShowBannerAd() {
    const Vec2 screen = Application::Instance().ScreenSize();
    // A tablet passes whatever its shape. A phone of 1080x2340 has a ratio of about 2.17 and gets
    // the banner, while one of 640x960 has 1.5 and gets none.
    if (IsTablet() || screen.y / screen.x > kShortestPhoneRatio) MaxSdk::ShowBanner(bannerAdUnitId);
}

void MaxAdsManager::HideBannerAd() {
    MaxSdk::HideBanner(bannerAdUnitId);
}

bool MaxAdsManager::IsTablet() const {
    return MaxSdk::IsTablet();
}

bool MaxAdsManager::IsGDPRRegionUser() const {
    return MaxSdk::IsGdprGeography();
}

void MaxAdsManager::LoadAndShowCmpFlow() {
    // The empty callback drops the outcome of the consent form, so callers learn nothing from this
    // call.
    MaxSdk::ShowCmpForExistingUser([] {});
}

}  // namespace Corvane
