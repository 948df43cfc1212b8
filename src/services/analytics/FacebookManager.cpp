/*
 * Starts the Facebook SDK and activates the app on the main thread. Events logged before the SDK
 * is ready wait in a list, which activation sends in order.
 */
#include "services/analytics/FacebookManager.h"

#include <utility>

#include "engine/reactive/MainThread.h"
#include "platform/tracking/Facebook.h"
#include "services/analytics/AdjustManager.h"

namespace Corvane {

namespace Facebook = platform::Facebook;

void FacebookManager::Init() {
    if (Facebook::IsInitialized()) {
        ActivateFacebook();
        return;
    }
    // The callback may come late, so it holds a reference that is tested again on the main thread,
    // just before use. The post also keeps the unlocked event list on that thread.
    Facebook::Init([self = Ref(this)] {
        MainThread::Post([self] {
            if (self) self->ActivateFacebook();
        });
    });
}

void FacebookManager::ActivateFacebook() {
    if (!Facebook::IsInitialized()) return;
    Facebook::ActivateApp();
    Facebook::SetAdvertiserTrackingEnabled(true);
    SendSaveFacebookEvent();
}

void FacebookManager::FBLogEvent(const std::string& eventKey, float valueToSum, const Value::Map& param) {
    if (!Facebook::IsInitialized()) {
        // An empty key is queued as well; it is dropped when the list is sent.
        saveEventData.push_back({eventKey, valueToSum, param});
    } else if (!eventKey.empty()) {
        Facebook::LogAppEvent(eventKey, valueToSum, param);
    }
}

void FacebookManager::FBLogPurchase(float cost, const Value::Map& param) {
    if (Facebook::IsInitialized()) Facebook::LogPurchase(cost, kReportedCurrency, param);
}

void FacebookManager::SendSaveFacebookEvent() {
    // Taken out first, because `FBLogEvent` puts back whatever it cannot send yet.
    for (const FacebookEventData& event : std::exchange(saveEventData, {})) {
        FBLogEvent(event.eventKey, event.valueToSum, event.param);
    }
}

void FacebookManager::OnApplicationPause(bool pauseStatus) {
    // A resume activates the app again, or retries the start if the SDK is not ready.
    if (!pauseStatus) Init();
}

}  // namespace Corvane
