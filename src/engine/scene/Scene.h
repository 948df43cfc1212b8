/// The world: it owns every object and runs the components' callbacks.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/DrawnScene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Scene {
public:
    static Scene& Instance();

    const std::vector<Transform*>& Roots() const { return mRoots; }
    /// Changes whenever an object is made, moved in the hierarchy, switched on or off, given a component or
    /// freed: whatever changes which objects and components a walk of the scene meets, and in what order.
    uint64_t Shape() const { return mShape; }
    SceneObject* FindRoot(std::string_view name) const;

    /// The first component of that kind on any object that is not being destroyed, or none.
    template <class T>
    T* FindComponent() const {
        for (const Transform* root : mRoots) {
            for (T* match : root->object().GetComponentsInChildren<T>(true)) {
                if (!match->object().IsDestroyed()) return match;
            }
        }
        return nullptr;
    }

    /// Destroys every root that is not kept across scenes.
    void Unload();

    // The frame loop's steps.
    void Update();
    void LateUpdate();
    void FlushDestroyed();
    void Quit();

private:
    friend class Component;
    friend class ObjectTemplate;
    friend class SceneObject;
    friend class Transform;

    Scene();
    template <class Call>
    void Broadcast(Call call);
    void Free(SceneObject& object);
    void Reshape() {
        ++mShape;
        DrawnScene::Changed();
    }

    std::vector<Transform*> mRoots;          // Owning, as is each transform's list of children.
    std::vector<Ref<Component>> mScheduled;  // Waiting for `Start`, or updating.
    std::vector<Ref<SceneObject>> mDoomed;
    uint64_t mShape = 0;
};

}  // namespace engine
