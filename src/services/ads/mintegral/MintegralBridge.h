/// The thin layer between the Mintegral adapter and the network's Android SDK: wrappers that call it,
/// listeners that it calls, and the holders of the listeners' slots.
#pragma once

#include "services/ads/waterfall/BridgedAd.h"
#include "services/ads/waterfall/MainThreadProxy.h"

namespace Corvane {

struct MSDKInitStatusDelegate {
    Slot<> onInitSuccess;
    Slot<> onInitFail;
};

// A slot gets the unit id and the SDK's ids object, and then an error message or close information.

struct MSDKInterstitialDelegate {
    UnitSlot<> onLoadCampaignSuccess;
    UnitSlot<> onResourceLoadSuccess;
    UnitSlot<std::string> onResourceLoadFail;
    UnitSlot<std::string> onShowFail;
    UnitSlot<> onAdShow;
    UnitSlot<AndroidHandle> onAdClose;
    UnitSlot<> onAdClicked;
    // Never invoked.
    UnitSlot<> onVideoComplete;
    UnitSlot<AndroidHandle> onAdCloseWithNIReward;
    UnitSlot<> onEndcardShow;
};

struct MSDKRewardedDelegate {
    UnitSlot<> onLoadSuccess;
    UnitSlot<> onVideoLoadSuccess;
    UnitSlot<std::string> onVideoLoadFail;
    UnitSlot<std::string> onShowFail;
    UnitSlot<> onAdShow;
    UnitSlot<AndroidHandle> onAdClose;
    UnitSlot<> onVideoAdClicked;
    // Never invoked.
    UnitSlot<> onVideoComplete;
    UnitSlot<> onEndcardShow;
};

class MSDKInitStatusListener final : public MainThreadProxy {
public:
    MSDKInitStatusListener();
    MSDKInitStatusDelegate initStatusDelegate;
};

class MSDKInterstitialListener final : public MainThreadProxy {
public:
    explicit MSDKInterstitialListener(const std::string& unitId);
    MSDKInterstitialDelegate interstitialDelegate;
};

class MSDKRewardedListener final : public MainThreadProxy {
public:
    explicit MSDKRewardedListener(const std::string& unitId);
    MSDKRewardedDelegate rewardedDelegate;
};

/// Starts the SDK.
class MSDKInitManager {
public:
    MSDKInitManager(AndroidHandle activity, std::shared_ptr<MSDKInitStatusListener> listener);
    void InitMSDK(const std::string& appId, const std::string& appKey);

private:
    AndroidHandle sdkFactory;
    AndroidHandle bridgeSDK;
    AndroidHandle androidContext;
    std::shared_ptr<MSDKInitStatusListener> initStatusListener;
};

/// A handler of either format.
class MSDKAds : public BridgedAd {
public:
    /// The load itself runs later, on the Android UI thread.
    void LoadAd() final;

protected:
    MSDKAds(RequestLines loadLines, RequestLines showLines, AndroidHandle activity, AndroidHandle handler)
        : BridgedAd(showLines, std::move(activity), std::move(handler)), mLoadLines(loadLines) {}

private:
    RequestLines mLoadLines;
};

class MSDKInterstitialAds final : public MSDKAds {
public:
    MSDKInterstitialAds(const AndroidHandle& activity, const std::string& placementId,
                        const std::string& unitId, std::shared_ptr<MSDKInterstitialListener> listener);
    bool IsReady() const override;
};

class MSDKRewardedAds final : public MSDKAds {
public:
    MSDKRewardedAds(const AndroidHandle& activity, const std::string& placementId, const std::string& unitId,
                    std::shared_ptr<MSDKRewardedListener> listener);
};

}  // namespace Corvane
