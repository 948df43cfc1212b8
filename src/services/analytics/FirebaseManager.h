/// Starts the analytics service, and is the sink of the event catalogue. It passes no event on.
#pragma once

#include <atomic>
#include <string_view>

#include "framework/core/MonoSingleton.h"
#include "services/analytics/FirebaseParameterWrapper.h"

namespace Corvane {

class FirebaseManager final : public MonoSingleton<FirebaseManager> {
public:
    /// Starts the dependency check, which completes on a worker thread.
    void Init() override;
    bool IsFirebaseInitSucceed() const { return *isFirebaseInitSucceed; }

    void LogFirebaseEvent(std::string_view /*name*/, const EventParameters& /*mjParameters*/ = {}) {}
    void SendSaveFirebaseLog() {}

private:
    /// Shared with the check, which may outlive this object.
    std::shared_ptr<std::atomic<bool>> isFirebaseInitSucceed = std::make_shared<std::atomic<bool>>(false);
};

/// Crash reporting is not set up.
class FirebaseCrashlytics {};

}  // namespace Corvane
