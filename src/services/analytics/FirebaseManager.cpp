/*
 * Clears the ready flag, then has Firebase check its dependencies; only the available status sets
 * the flag, and any other is logged as an error.
 */
#include "services/analytics/FirebaseManager.h"

#include "engine/core/Log.h"

namespace Corvane {

void FirebaseManager::Init() {
    *isFirebaseInitSucceed = false;
    platform::Firebase::CheckAndFixDependenciesAsync(
        [ready = isFirebaseInitSucceed](const std::string& status) {
            if (status == platform::Firebase::kAvailable) {
                *ready = true;
            } else {
                Log::Error("Could not resolve all Firebase dependencies: " + status);
            }
        });
}

}  // namespace Corvane
