/*
 * Cancelling only sets a flag in the entry, and does nothing once the entry is gone.
 */
#include "engine/reactive/Subscription.h"

namespace engine {

void Subscription::Dispose() {
    if (const auto registration = mRegistration.lock()) registration->cancelled = true;
    mRegistration.reset();
}

bool Subscription::Active() const {
    const auto registration = mRegistration.lock();
    return registration && registration->Live();
}

}  // namespace engine
