/// A local stand-in for the social service. It follows `standIns.facebook` in the settings, and
/// everything ends in `Journal::Of("facebook")`.
#pragma once

#include <string>

#include "engine/core/Lifetime.h"
#include "engine/core/Value.h"

namespace platform::Facebook {

/// `onComplete` runs on another thread, also when the start failed.
void Init(engine::Action onComplete);
bool IsInitialized();

void ActivateApp();
void SetAdvertiserTrackingEnabled(bool enabled);
void LogAppEvent(const std::string& name, float valueToSum, const engine::Value::Map& parameters);
void LogPurchase(float amount, const std::string& currency, const engine::Value::Map& parameters);

}  // namespace platform::Facebook
