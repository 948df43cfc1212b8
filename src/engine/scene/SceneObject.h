/// A node of the scene: a name, a transform and components. The scene owns it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Drawn.h"
#include "engine/scene/Transform.h"

namespace engine {

class SceneObject final : public Object {
public:
    static SceneObject& Create(std::string name, Transform* parent = nullptr);

    std::string name;
    std::string tag;
    /// Render layer, 0 to 31; a camera draws the layers of its mask.
    Drawn<int> layer = 0;

    Transform& transform() const { return mTransform; }

    void SetActive(bool active);
    bool ActiveSelf() const { return mActiveSelf; }
    bool ActiveInHierarchy() const { return mActiveInHierarchy; }

    /// Destroys the object and its descendants at the end of the frame; handles work until then.
    void Destroy();
    /// Whether it or an ancestor is waiting for that.
    bool IsDestroyed() const;
    /// Keeps a root object when another scene is loaded.
    void KeepAcrossScenes() { mPersistent = true; }

    /// Wakes the component at once when the object is active.
    Component& AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }

    /// All but the transform, in the order added.
    const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }

    /// The first component of that kind, or none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : mComponents) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Searches this object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* node = &mTransform; node; node = node->Parent()) {
            if (T* match = node->object().GetComponent<T>()) return match;
        }
        return nullptr;
    }

    /// Searches this object and its descendants, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        for (Component* component : ComponentsInChildren(includeInactive)) {
            if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        const std::vector<T*> matches = GetComponentsInChildren<T>(includeInactive);
        return matches.empty() ? nullptr : matches.front();
    }
    /// Without `includeInactive`, descendants that are switched off themselves are passed over.
    std::vector<Component*> ComponentsInChildren(bool includeInactive) const;

    /// The names from the root down, joined by "/".
    std::string Path() const;

private:
    friend class Component;
    friend class ObjectTemplate;
    friend class Scene;
    friend class Transform;

    SceneObject();
    /// Brings the subtree's activity flags up to date, then raises its components' callbacks.
    void SyncActivity();
    void UpdateActivityFlags(std::vector<Ref<Component>>& changed);

    mutable Transform mTransform;
    std::vector<std::unique_ptr<Component>> mComponents;
    Scope mActivity;  // Owns the routines.
    bool mActiveSelf = true;
    bool mActiveInHierarchy = true;
    bool mDestroyed = false;
    bool mPersistent = false;
};

}  // namespace engine
