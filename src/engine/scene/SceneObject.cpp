/*
 * Creates objects, owns their components and keeps activity in step with the hierarchy. An object
 * is active when its own switch and those of its ancestors are on; changes to either go through
 * SyncActivity. Destroy only marks and queues the object, and the scene frees it later.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Parents come before children. Only children are tested for their switch, so a switched-off
// starting object still yields its own components.
void CollectComponents(const SceneObject& object, bool includeInactive, std::vector<Component*>& out) {
    for (const auto& component : object.Components()) out.push_back(component.get());
    for (const Transform* child : object.transform().Children()) {
        if (includeInactive || child->object().ActiveSelf()) {
            CollectComponents(child->object(), includeInactive, out);
        }
    }
}

}  // namespace

SceneObject::SceneObject() {
    mTransform.mObject = this;
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    auto* object = new SceneObject;  // Owned through its place in the hierarchy; see Scene::Free.
    object->name = std::move(name);
    if (parent) object->layer = parent->object().layer;
    // Needed without a parent too, since this is what enters the object among the scene's roots.
    object->mTransform.SetParent(parent);
    return *object;
}

void SceneObject::SetActive(bool active) {
    if (active != mActiveSelf) Scene::Instance().Reshape();
    mActiveSelf = active;
    SyncActivity();
}

void SceneObject::Destroy() {
    if (mDestroyed) return;
    mDestroyed = true;
    Scene::Instance().mDoomed.emplace_back(this);
}

bool SceneObject::IsDestroyed() const {
    return mDestroyed || (mTransform.Parent() && mTransform.Parent()->object().IsDestroyed());
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Scene::Instance().Reshape();
    // The reference is to the component on the heap, so it holds even if SyncState leads to more
    // components being added and the vector grows.
    Component& added = *mComponents.emplace_back(std::move(component));
    added.mObject = this;
    added.SyncState();
    return added;
}

std::vector<Component*> SceneObject::ComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> components;
    CollectComponents(*this, includeInactive, components);
    return components;
}

std::string SceneObject::Path() const {
    return mTransform.Parent() ? mTransform.Parent()->object().Path() + "/" + name : name;
}

void SceneObject::SyncActivity() {
    // The flags of the whole subtree are settled before the first callback, so none sees it half
    // switched. Handles are kept because a callback may outlast a component further on.
    std::vector<Ref<Component>> changed;
    UpdateActivityFlags(changed);
    for (Component* component : changed) {
        if (component) component->SyncState();
    }
}

void SceneObject::UpdateActivityFlags(std::vector<Ref<Component>>& changed) {
    const Transform* parent = mTransform.Parent();
    const bool active = mActiveSelf && (!parent || parent->object().mActiveInHierarchy);
    // Descendants depend on this flag alone from above, so nothing below can have changed.
    // Switching on a child of an inactive parent ends here.
    if (active == mActiveInHierarchy) return;
    mActiveInHierarchy = active;
    if (!active) mActivity.Reset();
    for (const auto& component : mComponents) changed.emplace_back(component.get());
    for (Transform* child : mTransform.Children()) child->object().UpdateActivityFlags(changed);
}

}  // namespace engine
