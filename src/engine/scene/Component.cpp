/*
 * Passes calls on to the owning object and works out in `SyncState` which of the component's
 * callbacks a change of state calls for.
 */
#include "engine/scene/Component.h"

#include "engine/core/Problems.h"
#include "engine/reactive/Routine.h"
#include "engine/scene/DrawnScene.h"
#include "engine/scene/Scene.h"

namespace engine {

Transform& Component::transform() const {
    return mObject->transform();
}

void Component::SetActive(bool active) const {
    mObject->SetActive(active);
}

bool Component::ActiveInHierarchy() const {
    return mObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled != mEnabled) DrawnScene::Changed();
    mEnabled = enabled;
    SyncState();
}

Subscription Component::StartRoutine(Routine routine) {
    if (!ActiveInHierarchy()) return {};
    return Routines::Start(mObject->mActivity, std::move(routine));
}

void Component::SyncState() {
    if (ActiveInHierarchy() && !mAwake) {
        mAwake = true;
        Guarded([this] { Awake(); });
    }
    // Worked out after `Awake`, which may itself switch the component off.
    const bool shouldRun = mEnabled && ActiveInHierarchy();
    if (shouldRun == mRunning) return;
    // Stored before the callback, so that a `SetEnabled` within it compares against the new state
    // and does not raise the same callback again.
    mRunning = shouldRun;
    if (mRunning && !mScheduled) {
        mScheduled = true;
        Scene::Instance().mScheduled.emplace_back(this);
    }
    Guarded([this] { mRunning ? OnEnable() : OnDisable(); });
}

}  // namespace engine
