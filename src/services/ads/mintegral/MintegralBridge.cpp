/*
 * Reaches Mintegral's Java classes by name over the Android bridge. Calls to the SDK go out
 * through the init manager and the ad objects. Its answers come in through the listeners, which
 * pass them on the main thread to the slots of their delegates. Class and method names are plain
 * strings, so the C++ compiler does not notice one that differs from the Java side.
 */
#include "services/ads/mintegral/MintegralBridge.h"

#include "platform/android/AndroidRuntime.h"
#include "services/ads/AdsAdapter.h"

namespace Corvane {
namespace {

namespace AndroidRuntime = platform::AndroidRuntime;

// Both listeners answer these methods without effect, so the slots of the same names in the
// delegates stay unused.
constexpr const char* kUnheardCallbacks[] = {"onVideoComplete", "onAdCloseWithNIReward", "onEndcardShow"};

}  // namespace

MSDKInitStatusListener::MSDKInitStatusListener()
    : MainThreadProxy("com.mbridge.msdk.out.SDKInitStatusListener") {
    // Forward keeps a reference to the slot and looks at it when a call arrives, so the slot may
    // still be empty here.
    Forward("onInitSuccess", initStatusDelegate.onInitSuccess);
    Forward("onInitFail", initStatusDelegate.onInitFail);
}

MSDKInterstitialListener::MSDKInterstitialListener(const std::string& unitId)
    : MainThreadProxy("com.mbridge.msdk.newinterstitial.out.NewInterstitialListener", {unitId}) {
    // The unit id is a leading argument, put ahead of what the SDK sends. A load failure that
    // arrives as (ids, message) reaches its slot as (unitId, ids, message).
    Forward("onLoadCampaignSuccess", interstitialDelegate.onLoadCampaignSuccess);
    Forward("onResourceLoadSuccess", interstitialDelegate.onResourceLoadSuccess);
    Forward("onResourceLoadFail", interstitialDelegate.onResourceLoadFail);
    Forward("onShowFail", interstitialDelegate.onShowFail);
    Forward("onAdShow", interstitialDelegate.onAdShow);
    Forward("onAdClose", interstitialDelegate.onAdClose);
    Forward("onAdClicked", interstitialDelegate.onAdClicked);
    for (const char* method : kUnheardCallbacks) Ignore(method);
}

MSDKRewardedListener::MSDKRewardedListener(const std::string& unitId)
    : MainThreadProxy("com.mbridge.msdk.out.RewardVideoListener", {unitId}) {
    // Each slot's type must match the Java method's arguments in number and order, after the unit
    // id, because they are picked by position.
    Forward("onLoadSuccess", rewardedDelegate.onLoadSuccess);
    Forward("onVideoLoadSuccess", rewardedDelegate.onVideoLoadSuccess);
    Forward("onVideoLoadFail", rewardedDelegate.onVideoLoadFail);
    Forward("onShowFail", rewardedDelegate.onShowFail);
    Forward("onAdShow", rewardedDelegate.onAdShow);
    Forward("onAdClose", rewardedDelegate.onAdClose);
    Forward("onVideoAdClicked", rewardedDelegate.onVideoAdClicked);
    for (const char* method : kUnheardCallbacks) Ignore(method);
}

// The factory must be found before the SDK object is asked of it. Members are set in the order of
// their declaration in the class, so `sdkFactory` has to stay declared ahead of `bridgeSDK`.
MSDKInitManager::MSDKInitManager(AndroidHandle activity, std::shared_ptr<MSDKInitStatusListener> listener)
    : sdkFactory(AndroidRuntime::FindClass("com.mbridge.msdk.out.MBridgeSDKFactory")),
      bridgeSDK(sdkFactory->Call<AndroidHandle>("getMBridgeSDK")),
      androidContext(std::move(activity)),
      initStatusListener(std::move(listener)) {}

void MSDKInitManager::InitMSDK(const std::string& appId, const std::string& appKey) {
    const auto configuration = bridgeSDK->Call<AndroidHandle>("getMBConfigurationMap", {appId, appKey});
    AdInfoLog("MapInfo: ");  // The map holds the app key, which stays out of the log.
    // The init call takes the configuration built above, the activity and the listener. The
    // listener's slots later hear how it went.
    bridgeSDK->Call("init", {configuration, androidContext, initStatusListener});
}

void MSDKAds::LoadAd() {
    AdInfoLog(mLoadLines.asked);
    // When the log shows the first line without the second, the Java handler or the activity was
    // missing.
    if (!mHandler || !androidContext) return;
    AdInfoLog(mLoadLines.going);
    // The action holds its own copy of the handler and not `this`, so it can still run if this
    // object is destroyed before the UI thread gets to it.
    androidContext->Call("runOnUiThread", {Action([handler = mHandler] { handler->Call("load"); })});
}

MSDKInterstitialAds::MSDKInterstitialAds(const AndroidHandle& activity, const std::string& placementId,
                                         const std::string& unitId,
                                         std::shared_ptr<MSDKInterstitialListener> listener)
    : MSDKAds({"Mintegral LoadAd", "Mintegral Real LoadAd"}, {"Mintegral ShowAd", "Mintegral Real ShowAd"},
              activity,
              AndroidRuntime::New("com.mbridge.msdk.newinterstitial.out.MBNewInterstitialHandler",
                                  {activity, placementId, unitId})) {
    // The listener is attached during construction, before anyone can call LoadAd, so no load runs
    // without one. If the Java object could not be made, this step is skipped and later requests
    // are ignored.
    if (mHandler) mHandler->Call("setInterstitialVideoListener", {std::move(listener)});
}

bool MSDKInterstitialAds::IsReady() const {
    // Without a handler the answer is false and the SDK is not asked.
    return mHandler && mHandler->Call<bool>("isReady");
}

// Built like the interstitial, but with its own Java class and listener setter, and without an
// IsReady of its own.
MSDKRewardedAds::MSDKRewardedAds(const AndroidHandle& activity, const std::string& placementId,
                                 const std::string& unitId, std::shared_ptr<MSDKRewardedListener> listener)
    : MSDKAds(
          {"Mintegral Rewarded LoadAd", "Mintegral Rewarded Real LoadAd"},
          {"Mintegral Rewarded ShowAd", "Mintegral Rewarded Real ShowAd"}, activity,
          AndroidRuntime::New("com.mbridge.msdk.out.MBRewardVideoHandler", {activity, placementId, unitId})) {
    if (mHandler) mHandler->Call("setRewardVideoListener", {std::move(listener)});
}

}  // namespace Corvane
