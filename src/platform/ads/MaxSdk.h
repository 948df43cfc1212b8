/// A local stand-in for the mediation service. It follows `standIns.max` in the settings; every callback
/// runs on the SDK thread.
#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "platform/ads/AdTypes.h"

namespace platform::MaxSdk {

struct AdInfo {
    double revenue = 0.0;  ///< US dollars for one impression.
    std::string networkName;
    std::string placement;
};

enum class BannerPosition { BottomCenter };

using Listener = std::function<void(AdEvent, const std::string& adUnitId, const AdInfo&)>;

/// Without a key the SDK never starts.
void SetSdkKey(const std::string& key);
/// `onInitialized` is not called when the start fails.
void InitializeSdk(engine::Action onInitialized);
/// Hears the units of the format that are first used after this.
void Subscribe(AdFormat format, Listener listener);

void Load(AdFormat format, const std::string& adUnitId);
bool IsReady(const std::string& adUnitId);
void Show(AdFormat format, const std::string& adUnitId);
void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);

void CreateBanner(const std::string& adUnitId, BannerPosition position);
void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color);
/// A banner that does not exist yet appears when it is created.
void ShowBanner(const std::string& adUnitId);
void HideBanner(const std::string& adUnitId);

bool IsTablet();
bool IsGdprGeography();
/// There is no consent to ask for here, so the flow completes without showing anything.
void ShowCmpForExistingUser(engine::Action onCompleted);

}  // namespace platform::MaxSdk
