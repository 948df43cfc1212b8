/*
 * Runs two ad networks side by side and chooses which loaded ad to show. Each adapter reports its
 * loaded ads into one cache per format, and a show takes an ad from the cache and gives its unit
 * id back to the adapter it came from. Interstitials and rewarded videos share this path through
 * `Format`, while banners and the consent flow go straight to MAX. `InitAdUnits` has to run first,
 * as it subscribes to the adapters and then schedules their start.
 */
#include "services/ads/AdsManager.h"

#include <functional>

#include "engine/reactive/MainThread.h"
#include "engine/reactive/Timers.h"
#include "framework/i18n/I18N.h"
#include "platform/ads/AdStage.h"
#include "platform/tracking/Adjust.h"
#include "services/ads/max/MaxAdsManager.h"
#include "services/ads/mintegral/MintegralAdsManager.h"
#include "services/analytics/AdjustManager.h"

namespace Corvane {
namespace {

// The networks start some frames apart, so that no single frame bears both.
constexpr int kMaxStartStep = 0;
// Must stay the highest step, since `RunStartStep` stops counting after it.
constexpr int kMintegralStartStep = 3;

/// What differs between interstitials and rewarded videos.
struct Format {
    const char* name;
    // Pointers to virtual methods: called through an `AdsAdapter`, they run the override of the
    // network at hand, so the shared code need not know which one it has.
    void (AdsAdapter::*reload)();
    bool (AdsAdapter::*show)(const std::string&);
};

constexpr Format kInterstitial{"Interstitial", &AdsAdapter::ReloadInterstitialAds,
                               &AdsAdapter::ShowInterstitialAd};
constexpr Format kRewarded{"Rewarded", &AdsAdapter::ReloadRewardedAds, &AdsAdapter::ShowRewardedAd};

/// None for a network that takes no part.
AdsAdapter* AdapterOf(AdsNetwork network) {
    if (network == AdsNetwork::Max) return &MaxAdsManager::Instance();
    if (network == AdsNetwork::Mintegral) return &MintegralAdsManager::Instance();
    // Callers must check for this: `Expire` skips such a network, and `ShowBest` reports that
    // nothing was shown.
    return nullptr;
}

void Expire(const Format& format, LoadedAdsCache& cache) {
    // A dropped ad leaves its network with less to offer, so that network is told to load again at
    // once.
    for (const AdsNetwork network : cache.DropExpired()) {
        if (AdsAdapter* adapter = AdapterOf(network)) (adapter->*format.reload)();
    }
}

// More than a query: it throws out expired ads and may start new loads, so the answer counts only
// ads that can still be shown.
bool IsReady(const Format& format, LoadedAdsCache& cache) {
    Expire(format, cache);
    AdInfoLog("Is", format.name, "AdReady: Count: ", cache.Count());
    return cache.Count() > 0;
}

bool ShowBest(const Format& format, LoadedAdsCache& cache) {
    AdInfoLog("Show", format.name, "Ad: Count: ", cache.Count());
    // Expired again here, since time may have passed since the caller asked whether an ad was
    // ready.
    Expire(format, cache);
    // The ad is taken out before the network is asked to show it, so a refused one is not offered
    // twice. One call tries one ad; if the network refuses, the caller gets false.
    const std::optional<LoadedAdsData> ad = cache.TakeBest();
    if (!ad) return false;
    AdInfoLog("Show", format.name, "Ad: ", NetworkName(ad->Network), " ecpm: ", ad->Ecpm);
    AdsAdapter* adapter = AdapterOf(ad->Network);
    return adapter && (adapter->*format.show)(ad->AdUnitId);
}

void LogReport(std::string_view report, AdsNetwork network, float ecpm, const std::string& adUnitId) {
    AdInfoLog(report, ": ", NetworkName(network), " ecpm:", ecpm, "adUnitId:", adUnitId);
}

}  // namespace

void AdsManager::InitAdUnits(std::string_view /*interUnitId*/, std::string_view /*rewardedUnitId*/,
                             std::string_view /*bannerUnitId*/) {
    AdInfoLog("InitAdUnits: ");
    // The ad stage gets its texts through this hook, which looks each key up when it is called.
    platform::AdStage::Instance().translate = [](std::string_view key) {
        return TileGame::Scripts::I18N::T(key);
    };
    Listen(MaxAdsManager::Instance());
    MintegralAdsManager& mintegral = MintegralAdsManager::Instance();
    Listen(mintegral);
    // MAX reports its own revenue.
    mintegral.OnInterstitialAdsShowCallback.Subscribe(
        *this, std::bind_front(&AdsManager::OnInterstitialAdsShow, this));
    mintegral.OnRewardedAdsShowCallback.Subscribe(*this,
                                                  std::bind_front(&AdsManager::OnRewardedAdsShow, this));
    // Starts the networks only after every subscription above is in place, so that no early report
    // is missed.
    Timers::NextFrame(*this, [this] { RunStartStep(); });
}

void AdsManager::Listen(AdsAdapter& adapter) {
    // Binds only `this` and leaves the event's own arguments open, so one helper fits both the
    // loaded events with three values and the others with one.
    const auto listen = [this](auto& event, auto handler) {
        event.Subscribe(*this, std::bind_front(handler, this));
    };
    listen(adapter.OnInterstitialAdsLoadedCallback, &AdsManager::OnInterstitialAdsLoaded);
    listen(adapter.OnInterstitialAdsClickedCallback, &AdsManager::OnInterstitialAdsClicked);
    listen(adapter.OnInterstitialAdsClosedCallback, &AdsManager::OnInterstitialAdsClosed);
    listen(adapter.OnRewardedAdsLoadedCallback, &AdsManager::OnRewardedAdsLoaded);
    listen(adapter.OnRewardedAdsClickedCallback, &AdsManager::OnRewardedAdsClicked);
    listen(adapter.OnRewardedAdsCompletedCallback, &AdsManager::OnRewardedAdCompleted);
}

void AdsManager::RunStartStep() {
    if (adsManagerInitCount == kMaxStartStep) MaxAdsManager::Instance().InitAdsSDK();
    if (adsManagerInitCount == kMintegralStartStep) MintegralAdsManager::Instance().InitAdsSDK();
    // Step 0 starts MAX, steps 1 and 2 do nothing, and step 3 starts Mintegral. The count then
    // becomes 4 and no further frame is asked for.
    if (++adsManagerInitCount <= kMintegralStartStep) Timers::NextFrame(*this, [this] { RunStartStep(); });
}

bool AdsManager::IsInterstitialAdReady() {
    return IsReady(kInterstitial, loadedInterstitialAds);
}

bool AdsManager::ShowInterstitialAd() {
    return ShowBest(kInterstitial, loadedInterstitialAds);
}

bool AdsManager::IsRewardedAdReady() {
    return IsReady(kRewarded, loadedRewardedAds);
}

bool AdsManager::ShowRewardedAd() {
    // The paused state is set only once a network has accepted the show; a failed attempt leaves
    // it alone.
    if (!ShowBest(kRewarded, loadedRewardedAds)) return false;
    SetShowAdPausedGame();
    return true;
}

void AdsManager::ShowBannerAd() {
    // Banners pass through neither cache, so they do not compete by eCPM.
    MaxAdsManager::Instance().ShowBannerAd();
}

void AdsManager::HideBannerAd() {
    MaxAdsManager::Instance().HideBannerAd();
}

bool AdsManager::IsTablet() const {
    return MaxAdsManager::Instance().IsTablet();
}

bool AdsManager::IsGDPRRegionUser() const {
    return MaxAdsManager::Instance().IsGDPRRegionUser();
}

void AdsManager::LoadAndShowCmpFlow() {
    MaxAdsManager::Instance().LoadAndShowCmpFlow();
}

void AdsManager::ShowCurLoadedInterstitialAds() const {
    AdInfoLog(loadedInterstitialAds.ToString());
}

void AdsManager::ShowCurLoadedRewardedAds() const {
    AdInfoLog(loadedRewardedAds.ToString());
}

void AdsManager::OnInterstitialAdsLoaded(AdsNetwork network, float ecpm, const std::string& adUnitId) {
    LogReport("OnInterstitialAdsLoaded", network, ecpm, adUnitId);
    // Both networks add to the same cache, which is what lets their ads compete for the next show.
    loadedInterstitialAds.Add(network, ecpm, adUnitId);
}

void AdsManager::OnRewardedAdsLoaded(AdsNetwork network, float ecpm, const std::string& adUnitId) {
    LogReport("OnRewardedAdsLoaded", network, ecpm, adUnitId);
    loadedRewardedAds.Add(network, ecpm, adUnitId);
}

// Subscribed for Mintegral alone. Hearing MAX here as well would count its revenue twice.
void AdsManager::OnInterstitialAdsShow(AdsNetwork network, float ecpm, const std::string& adUnitId,
                                       const std::string& source) {
    LogReport("OnInterstitialAdsShow", network, ecpm, adUnitId);
    OnAdRevenuePaidCallback(network, ecpm, adUnitId, "Interstitial", source);
}

void AdsManager::OnRewardedAdsShow(AdsNetwork network, float ecpm, const std::string& adUnitId,
                                   const std::string& source) {
    LogReport("OnRewardedAdsShow", network, ecpm, adUnitId);
    OnAdRevenuePaidCallback(network, ecpm, adUnitId, "Rewarded", source);
}

void AdsManager::OnBannerAdsShow(AdsNetwork network, float ecpm, const std::string& adUnitId,
                                 const std::string& source) {
    LogReport("OnBannerAdsShow", network, ecpm, adUnitId);
    OnAdRevenuePaidCallback(network, ecpm, adUnitId, "Banner", source);
}

void AdsManager::OnRewardedAdCompleted(AdsNetwork /*network*/) {
    // With nobody listening at this moment the completion is dropped, not kept for a later
    // subscriber.
    if (!OnRewardedAdsCompletedForGame.HasSubscribers()) return;
    // Queued, so that the game never pays a reward from inside an adapter's callback.
    MainThread::Post([this] { OnRewardedAdsCompletedForGame.Emit(); });
}

void AdsManager::OnAdRevenuePaidCallback(AdsNetwork network, float ecpm, const std::string& adUnitId,
                                         const std::string& AdPlacement, const std::string& source) {
    // An eCPM is the revenue of a thousand impressions, while this reports a single one: an ad at
    // 12.0 is worth 0.012.
    platform::Adjust::TrackAdRevenue({.source = source,
                                      .revenue = ecpm / kImpressionsPerEcpm,
                                      .currency = kReportedCurrency,
                                      .network = std::string(NetworkName(network)),
                                      .unit = adUnitId,
                                      .placement = AdPlacement});
}

}  // namespace Corvane
