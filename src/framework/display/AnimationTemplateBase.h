/// Base of scripted animations that cancel their timers and subscriptions together.
#pragma once

#include <utility>
#include <vector>

#include "engine/reactive/Subscription.h"
#include "framework/core/Namespaces.h"

namespace Corvane {

class AnimationTemplateBase {
public:
    virtual ~AnimationTemplateBase() = default;

    void AddDisposable(Subscription handle) {
        if (handle.Active()) mDisposables.push_back(std::move(handle));
    }

    void Dispose() {
        for (Subscription& handle : std::exchange(mDisposables, {})) handle.Dispose();
    }

private:
    std::vector<Subscription> mDisposables;
};

}  // namespace Corvane
