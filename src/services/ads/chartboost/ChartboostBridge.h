/// The thin layer between the Chartboost adapter and the network's Android SDK: wrappers that call it,
/// listeners that it calls, and the holders of the listeners' slots.
#pragma once

#include "services/ads/waterfall/BridgedAd.h"
#include "services/ads/waterfall/MainThreadProxy.h"

namespace Corvane {

struct CBInitStatusDelegate {
    Slot<AndroidHandle> onStartCompleted;  ///< Gets the error, or none.
};

/// A slot gets the location and the SDK's event, and three of them then the error, or none.
struct CBInterstitialDelegate {
    UnitSlot<> onAdDismiss;
    UnitSlot<AndroidHandle> onAdLoaded;
    UnitSlot<> onAdRequestedToShow;
    UnitSlot<AndroidHandle> onAdShown;
    UnitSlot<AndroidHandle> onAdClicked;
    UnitSlot<> onImpressionRecorded;
};

struct CBRewardedDelegate : CBInterstitialDelegate {
    UnitSlot<> onRewardEarned;
};

class CBInitStatusListener final : public MainThreadProxy {
public:
    CBInitStatusListener();
    CBInitStatusDelegate initStatusDelegate;
};

/// A listener of either format.
class CBAdListener : public MainThreadProxy {
protected:
    using MainThreadProxy::MainThreadProxy;
    void ForwardAdCallbacks(const CBInterstitialDelegate& slots);
};

class CBInterstitialListener final : public CBAdListener {
public:
    explicit CBInterstitialListener(const std::string& location);
    CBInterstitialDelegate interstitialDelegate;
};

class CBRewardedListener final : public CBAdListener {
public:
    explicit CBRewardedListener(const std::string& location);
    CBRewardedDelegate rewardedDelegate;
};

/// Starts the SDK.
class CBInitManager {
public:
    CBInitManager(AndroidHandle activity, std::shared_ptr<CBInitStatusListener> listener);
    void InitCBSDK(const std::string& appId, const std::string& appSignature);
    /// Logs how the start went.
    static void InitStatusCallbackImpl(const AndroidHandle& startError);

private:
    AndroidHandle cbSDK;
    AndroidHandle androidContext;
    std::shared_ptr<CBInitStatusListener> initStatusListener;
};

/// A handler of either format.
class CBAds : public BridgedAd {
public:
    void LoadAd() override;

protected:
    CBAds(const char* cacheLine, RequestLines showLines, AndroidHandle activity, AndroidHandle handler)
        : BridgedAd(showLines, std::move(activity), std::move(handler)), mCacheLine(cacheLine) {}

private:
    const char* mCacheLine;
};

class CBInterstitialAds final : public CBAds {
public:
    CBInterstitialAds(AndroidHandle activity, const std::string& location,
                      std::shared_ptr<CBInterstitialListener> listener);
    bool IsReady() const override;
};

class CBRewardedAds final : public CBAds {
public:
    CBRewardedAds(AndroidHandle activity, const std::string& location,
                  std::shared_ptr<CBRewardedListener> listener);
    void LoadAd() override;
};

}  // namespace Corvane
