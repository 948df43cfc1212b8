/*
 * Plays the service's start after a scripted delay and journals the other calls, which go through
 * whether or not the start has succeeded.
 */
#include "platform/tracking/Facebook.h"

#include "platform/sdk/Journal.h"
#include "platform/sdk/Script.h"
#include "platform/sdk/SdkThread.h"

namespace platform::Facebook {
namespace {

constexpr std::string_view kService = "facebook";

bool gInitialized = false;

}  // namespace

void Init(engine::Action onComplete) {
    // The delay is read now, but the outcome only once the delay is over. The flag is set before
    // the callback is delivered, so the callback's thread already sees it. A failed start leaves
    // the flag as it was.
    SdkThread::After(Script(kService).Number("startDelay"), [onComplete = std::move(onComplete)] {
        if (Script(kService).Flag("starts")) gInitialized = true;
        SdkThread::Deliver(onComplete);
    });
}

bool IsInitialized() {
    return gInitialized;
}

void ActivateApp() {
    Journal::Of(kService).Add("activate");
}

void SetAdvertiserTrackingEnabled(bool enabled) {
    Journal::Of(kService).Add("advertiserTracking", {{"enabled", enabled}});
}

void LogAppEvent(const std::string& name, float valueToSum, const engine::Value::Map& parameters) {
    Journal::Of(kService).Add("event", {{"name", name}, {"value", valueToSum}, {"parameters", parameters}});
}

void LogPurchase(float amount, const std::string& currency, const engine::Value::Map& parameters) {
    Journal::Of(kService).Add("purchase",
                              {{"amount", amount}, {"currency", currency}, {"parameters", parameters}});
}

}  // namespace platform::Facebook
