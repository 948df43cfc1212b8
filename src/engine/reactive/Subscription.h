/// A handle that can cancel a subscription, a timer or a routine before its owner ends.
#pragma once

#include <memory>

#include "engine/core/Lifetime.h"

namespace engine {

/// What the lists of subscribers, timers and routines know of each entry.
struct Registration {
    Owner owner;
    bool cancelled = false;

    bool Live() const { return !cancelled && owner.Alive(); }
};

/// Dropping the handle cancels nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Registration> registration)
        : mRegistration(std::move(registration)) {}

    void Dispose();
    bool Active() const;

private:
    std::weak_ptr<Registration> mRegistration;
};

}  // namespace engine
