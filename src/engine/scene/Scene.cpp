/*
 * Drives the components' callbacks and frees what was destroyed. Components wait in mScheduled,
 * where Update and LateUpdate start and update them, and LateUpdate then drops those with nothing
 * left to wait for. Destroyed objects wait in mDoomed until FlushDestroyed raises OnDestroy and
 * hands them to Free.
 */
#include "engine/scene/Scene.h"

#include <utility>

#include "engine/core/Application.h"

namespace engine {

Scene& Scene::Instance() {
    // Never destructed: statics that hold handles into the scene may outlive any static scene.
    static auto* const instance = new Scene;
    return *instance;
}

Scene::Scene() {
    Application::Instance().onPause.Subscribe(Owner::Process(), [this](bool paused) {
        Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
    });
}

template <class Call>
void Scene::Broadcast(Call call) {
    // Gathered before the first call, so a callback may change the hierarchy without upsetting the
    // walk over mRoots. A switched-off root still yields its components, and mAwake decides.
    std::vector<Component*> components;
    for (const Transform* root : mRoots) {
        const std::vector<Component*> below = root->object().ComponentsInChildren(false);
        components.insert(components.end(), below.begin(), below.end());
    }
    for (Component* component : components) {
        if (component->mAwake) Guarded([&] { call(*component); });
    }
}

SceneObject* Scene::FindRoot(std::string_view name) const {
    for (const Transform* root : mRoots) {
        // A destroyed root stays listed until it is flushed, so a later one of the same name must
        // be found past it.
        if (root->object().name == name && !root->object().IsDestroyed()) return &root->object();
    }
    return nullptr;
}

void Scene::Unload() {
    for (const Transform* root : mRoots) {
        if (!root->object().mPersistent) root->object().Destroy();
    }
}

// Both loops go by index, since a callback may wake further components.
void Scene::Update() {
    for (size_t i = 0; i < mScheduled.size(); ++i) {
        Component* component = mScheduled[i];
        if (!component || !component->mRunning) continue;
        // Marked before the call, so Start runs once even if it fails. mRunning is tested again
        // below because Start may switch the component off.
        if (!std::exchange(component->mStarted, true)) Guarded([&] { component->Start(); });
        if (component->mRunning && component->mWantsUpdate) Guarded([&] { component->Update(); });
    }
}

void Scene::LateUpdate() {
    for (size_t i = 0; i < mScheduled.size(); ++i) {
        Component* component = mScheduled[i];
        if (!component || !component->mRunning) continue;
        // What a timer or a tween woke still starts before it is first drawn.
        if (!std::exchange(component->mStarted, true)) Guarded([&] { component->Start(); });
        if (component->mRunning && component->mWantsLateUpdate) Guarded([&] { component->LateUpdate(); });
    }
    // Pruned only after the loop, as erasing within it would shift the indices. A started
    // component that wants neither update leaves the list.
    std::erase_if(mScheduled, [](Component* component) {
        if (!component) return true;
        component->mScheduled = component->mRunning && (!component->mStarted || component->mWantsUpdate ||
                                                        component->mWantsLateUpdate);
        return !component->mScheduled;
    });
}

void Scene::FlushDestroyed() {
    // OnDestroy may doom more objects; they land in the emptied list and make another round.
    while (!mDoomed.empty()) {
        for (SceneObject* object : std::exchange(mDoomed, {})) {
            if (!object) continue;  // It went with an ancestor.
            object->SetActive(false);
            for (Component* component : object->ComponentsInChildren(true)) {
                if (component->mAwake) Guarded([&] { component->OnDestroy(); });
            }
            Free(*object);
        }
    }
}

void Scene::Quit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
    // Unlike Unload, this takes the persistent roots too.
    for (const Transform* root : mRoots) root->object().Destroy();
    FlushDestroyed();
}

// Children go first, from the last. Each call takes its own entry out of the parent's list, which
// is what ends the loop.
void Scene::Free(SceneObject& object) {
    Reshape();
    Transform& transform = object.transform();
    while (!transform.mChildren.empty()) Free(transform.mChildren.back()->object());
    std::erase(transform.Siblings(), &transform);
    // Last added first, and each out of the list before its destructor can look at its neighbours.
    while (!object.mComponents.empty()) {
        const std::unique_ptr<Component> component = std::move(object.mComponents.back());
        object.mComponents.pop_back();
    }
    delete &object;
}

}  // namespace engine
