/// A piece of behaviour or looks attached to a scene object.
#pragma once

#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/reactive/Subscription.h"

namespace engine {

class DrawNode;
class Fields;
class Routine;
class SceneObject;
class Transform;

class Component : public Object {
public:
    SceneObject& object() const { return *mObject; }
    Transform& transform() const;

    /// Declares, once, what a template can set on this component. Overrides call their base first.
    virtual void Bind(Fields& /*fields*/) {}

    /// What takes part in drawing; asked of every component in every frame, which a cast would make slow.
    virtual DrawNode* AsDrawNode() { return nullptr; }

    /// Activates or deactivates the component's whole object.
    void SetActive(bool active) const;
    /// Whether the object and all its ancestors are active.
    bool ActiveInHierarchy() const;

    /// Switches this component alone.
    void SetEnabled(bool enabled);
    bool Enabled() const { return mEnabled; }
    /// Enabled on an object that is active in the hierarchy.
    bool IsRunning() const { return mRunning; }

    /// The routine stops when the object is deactivated or destroyed, and does not start on an
    /// inactive one.
    Subscription StartRoutine(Routine routine);

protected:
    /// Once, when the object is first active in the hierarchy; every field of the template is set.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update`.
    virtual void Start() {}
    /// Every frame while running. Overrides must not call the base, which is how the scene learns
    /// that a component needs no such call.
    virtual void Update() { mWantsUpdate = false; }
    /// Like `Update`, after timers and animation.
    virtual void LateUpdate() { mWantsLateUpdate = false; }
    virtual void OnDisable() {}
    /// At the end of the frame in which the object was destroyed; only after an `Awake`.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Scene;
    friend class SceneObject;

    /// Raises whichever of `Awake`, `OnEnable` and `OnDisable` the present state calls for.
    void SyncState();

    SceneObject* mObject = nullptr;
    bool mEnabled = true;
    bool mAwake = false;
    bool mStarted = false;
    bool mRunning = false;
    bool mScheduled = false;
    bool mWantsUpdate = true;
    bool mWantsLateUpdate = true;
};

}  // namespace engine
