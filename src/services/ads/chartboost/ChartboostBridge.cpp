/*
 * Translates between C++ and Chartboost's Java classes. Listeners tie each Java callback name to a
 * slot, and the ad wrappers create the Java object with its listener and call it by method name.
 * The class and method names are plain strings that must match the SDK exactly, because the C++
 * compiler cannot check them.
 */
#include "services/ads/chartboost/ChartboostBridge.h"

#include "platform/android/AndroidRuntime.h"
#include "services/ads/AdsAdapter.h"

namespace Corvane {

namespace AndroidRuntime = platform::AndroidRuntime;

// The slot is still empty when it is registered here; the adapter fills it after construction.
CBInitStatusListener::CBInitStatusListener() : MainThreadProxy("com.chartboost.sdk.callbacks.StartCallback") {
    Forward("onStartCompleted", initStatusDelegate.onStartCompleted);
}

// Takes the interstitial slots by reference, and the rewarded ones derive from them, so one list
// serves both formats.
void CBAdListener::ForwardAdCallbacks(const CBInterstitialDelegate& slots) {
    Forward("onAdLoaded", slots.onAdLoaded);
    Forward("onAdRequestedToShow", slots.onAdRequestedToShow);
    Forward("onAdShown", slots.onAdShown);
    Forward("onAdClicked", slots.onAdClicked);
    Forward("onImpressionRecorded", slots.onImpressionRecorded);
    Forward("onAdDismiss", slots.onAdDismiss);
}

CBInterstitialListener::CBInterstitialListener(const std::string& location)
    : CBAdListener("com.chartboost.sdk.callbacks.InterstitialCallback", {location}) {
    ForwardAdCallbacks(interstitialDelegate);
}

CBRewardedListener::CBRewardedListener(const std::string& location)
    : CBAdListener("com.chartboost.sdk.callbacks.RewardedCallback", {location}) {
    ForwardAdCallbacks(rewardedDelegate);
    // This callback exists for rewarded videos alone, so it is added to the shared ones.
    Forward("onRewardEarned", rewardedDelegate.onRewardEarned);
}

CBInitManager::CBInitManager(AndroidHandle activity, std::shared_ptr<CBInitStatusListener> listener)
    : cbSDK(AndroidRuntime::FindClass("com.chartboost.sdk.Chartboost")),
      androidContext(std::move(activity)),
      initStatusListener(std::move(listener)) {}

// Returns without a result: the outcome arrives later through the listener's onStartCompleted.
void CBInitManager::InitCBSDK(const std::string& appId, const std::string& appSignature) {
    cbSDK->Call("startWithAppId", {androidContext, appId, appSignature, initStatusListener});
}

void CBInitManager::InitStatusCallbackImpl(const AndroidHandle& startError) {
    AdInfoLog(startError ? "Chartboost SDK init failed!" : "Chartboost SDK init succeed!");
}

// Without a Java object nothing is logged or requested. Otherwise the result of the request comes
// through onAdLoaded.
void CBAds::LoadAd() {
    if (!mHandler) return;
    AdInfoLog(mCacheLine);
    mHandler->Call("cache");
}

CBInterstitialAds::CBInterstitialAds(AndroidHandle activity, const std::string& location,
                                     std::shared_ptr<CBInterstitialListener> listener)
    : CBAds("Chartboost Call Cache!", {"Chartboost ShowAd", "Chartboost Real Show ShowAd"},
            std::move(activity),
            AndroidRuntime::New("com.chartboost.sdk.ads.Interstitial",
                                {location, std::move(listener), AndroidHandle()})) {}

// Asks the SDK at the time of the call instead of remembering an earlier load; a missing Java
// object counts as not ready.
bool CBInterstitialAds::IsReady() const {
    return mHandler && mHandler->Call<bool>("isCached");
}

CBRewardedAds::CBRewardedAds(AndroidHandle activity, const std::string& location,
                             std::shared_ptr<CBRewardedListener> listener)
    : CBAds("Chartboost Rewarded Call Cache!",
            {"Chartboost Rewarded ShowAd", "Chartboost Rewarded Real Show ShowAd"}, std::move(activity),
            AndroidRuntime::New("com.chartboost.sdk.ads.Rewarded",
                                {location, std::move(listener), AndroidHandle()})) {}

// This line is logged even when there is no Java object; the one in the base class is not.
void CBRewardedAds::LoadAd() {
    AdInfoLog("Chartboost LoadRewardedAds");
    CBAds::LoadAd();
}

}  // namespace Corvane
