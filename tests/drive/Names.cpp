/*
 * Builds two maps from the template fields of the given surfaces, one from ids to objects and one
 * from objects to their preferred id. `Of` and `Find` consult these first and fall back on paths
 * of node names. The maps hold plain pointers, so a `Names` is built afresh after objects may have
 * changed.
 */
#include "drive/Names.h"

#include <fmt/core.h>

#include <deque>
#include <map>
#include <set>

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace drive {
namespace {

using namespace engine;

/// The node's name, with its place among its namesakes if it has any.
std::string StepTo(const Transform& node) {
    // The second of three siblings called "row" becomes "row[1]"; a lone "row" keeps its bare
    // name.
    const std::string& name = node.object().name;
    int place = 0, namesakes = 0;
    for (const Transform* sibling : node.Parent() ? node.Parent()->Children() : Scene::Instance().Roots()) {
        if (sibling == &node) place = namesakes;
        if (sibling->object().name == name) ++namesakes;
    }
    return namesakes > 1 ? fmt::format("{}[{}]", name, place) : name;
}

}  // namespace

Names::Names(std::vector<Surface> surfaces) : mSurfaces(std::move(surfaces)) {
    for (const Surface& surface : mSurfaces) FollowFields(surface);
}

void Names::FollowFields(const Surface& surface) {
    // Breadth first, so that an object meets its shortest id first.
    std::deque<std::pair<std::string, SceneObject*>> pending{{surface.name, surface.root}};
    std::map<std::string, std::set<SceneObject*>> byOwnName;
    std::set<const SceneObject*> buttons;
    for (; !pending.empty(); pending.pop_front()) {
        // These references stay valid while the loop appends, because a deque does not move its
        // elements when it grows at an end; the entry is popped after its fields are done.
        const auto& [id, object] = pending.front();
        for (const auto& component : object->Components()) {
            for (const NamedReference& field : ListReferences(*component)) {
                if (!field.object->transform().IsWithin(surface.root->transform())) continue;
                const std::string fieldId = id + "." + field.name;
                mByFields.emplace(fieldId, field.object);
                byOwnName[field.name].insert(field.object);
                // An object is queued on its first meeting alone, so fields that refer to each
                // other in a circle cannot keep the loop going.
                const bool isNew = mShortest.emplace(field.object, fieldId).second;
                if (isNew && field.object != surface.root) pending.emplace_back(fieldId, field.object);
                // A row that is also its own button goes by the field that holds the button.
                if (dynamic_cast<Button*>(field.component) && buttons.insert(field.object).second) {
                    mShortest[field.object] = fieldId;
                }
            }
        }
    }
    // A field of one of the window's parts needs no chain while no other part has one of that name.
    for (const auto& [name, objects] : byOwnName) {
        // `emplace` leaves an existing id alone, so a field of the window itself keeps precedence
        // over a part's field of the same name.
        if (objects.size() == 1) mByFields.emplace(surface.name + "." + name, *objects.begin());
    }
}

std::string Names::PathOf(const SceneObject& object) const {
    for (const Surface& surface : mSurfaces) {
        if (surface.root == &object) return surface.name;
    }
    const Transform* parent = object.transform().Parent();
    return (parent ? PathOf(parent->object()) + "/" : "") + StepTo(object.transform());
}

std::string Names::Of(const SceneObject& object) const {
    const auto known = mShortest.find(&object);
    return known != mShortest.end() ? known->second : PathOf(object);
}

SceneObject* Names::Find(const std::string& id) const {
    // Field ids also find inactive objects. The walk below skips an inactive node with everything
    // under it.
    if (const auto known = mByFields.find(id); known != mByFields.end()) return known->second;
    std::vector<Transform*> pending = Scene::Instance().Roots();
    while (!pending.empty()) {
        SceneObject& object = pending.back()->object();
        pending.pop_back();
        if (!object.ActiveSelf()) continue;
        if (PathOf(object) == id) return &object;
        pending.insert(pending.end(), object.transform().Children().begin(),
                       object.transform().Children().end());
    }
    return nullptr;
}

}  // namespace drive
