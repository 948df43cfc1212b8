/*
 * Builds a tree of scene objects from template data in two passes. `Build` creates and places the
 * nodes and attaches their components, queuing each component with its data; `BuildInactive` then
 * binds the queued fields, when every node that a reference may name exists. The root is switched
 * off before anything is attached, so that no `Awake` runs on half-set fields. `Instantiate`
 * activates the finished tree, `InstantiateScene` releases its children as roots, and `Check`
 * discards it, having raised any error in the data.
 */
#include "engine/scene/ObjectTemplate.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct AnchorPreset {
    std::string_view name;
    float minX, minY, maxX, maxY;
};

// Here y grows upwards, so "top" has y 1. Where minimum and maximum differ the anchors span that
// axis: "stretch-top" runs from x 0 to 1 at y 1.
constexpr AnchorPreset kAnchorPresets[] = {
    {"center", 0.5f, 0.5f, 0.5f, 0.5f}, {"top", 0.5f, 1, 0.5f, 1},
    {"bottom", 0.5f, 0, 0.5f, 0},       {"left", 0, 0.5f, 0, 0.5f},
    {"right", 1, 0.5f, 1, 0.5f},        {"top-left", 0, 1, 0, 1},
    {"top-right", 1, 1, 1, 1},          {"bottom-left", 0, 0, 0, 0},
    {"bottom-right", 1, 0, 1, 0},       {"stretch", 0, 0, 1, 1},
    {"stretch-x", 0, 0.5f, 1, 0.5f},    {"stretch-y", 0.5f, 0, 0.5f, 1},
    {"stretch-top", 0, 1, 1, 1},        {"stretch-bottom", 0, 0, 1, 0},
    {"stretch-left", 0, 0, 0, 1},       {"stretch-right", 1, 0, 1, 1},
};

// Has to list every key that `Build` and `Place` read, since `Build` refuses any other that does
// not begin with a capital.
constexpr std::string_view kNodeKeys[] = {"name",  "tag", "layer", "active",  "children", "anchor",
                                          "pivot", "pos", "size",  "margins", "scale",    "rotation"};

/// A component whose fields are set once the whole tree exists.
struct PendingComponent {
    Component* component;
    const Value* data;
};

// The fallback is also what `ReadField` writes into, so parts left out keep its values: a "scale"
// of [2, 3] over the fallback of 1 gives (2, 3, 1).
template <class T>
T Read(const Value& node, std::string_view key, T fallback) {
    if (!node[key].IsNull()) ReadField(node[key], fallback);
    return fallback;
}

void ApplyAnchor(const Value& anchor, Transform& transform) {
    if (anchor.IsString()) {
        const auto* preset = std::ranges::find(kAnchorPresets, anchor.AsString(), &AnchorPreset::name);
        if (preset == std::end(kAnchorPresets)) anchor.Fail("unknown anchor \"" + anchor.AsString() + "\"");
        transform.SetAnchors({preset->minX, preset->minY}, {preset->maxX, preset->maxY});
        return;
    }
    const Value::List& n = anchor.AsList();
    if (n.size() != 2 && n.size() != 4) anchor.Fail("expected 2 or 4 numbers");
    // With two numbers `n.size() - 2` is 0, so both corners are the same point: [0.5, 1] gives
    // (0.5, 1) twice.
    transform.SetAnchors({n[0].AsFloat(), n[1].AsFloat()}, {n[n.size() - 2].AsFloat(), n.back().AsFloat()});
}

void Place(const Value& node, Transform& transform) {
    if (!node["anchor"].IsNull()) ApplyAnchor(node["anchor"], transform);
    transform.SetPivot(Read(node, "pivot", Vec2(0.5f)));
    transform.SetLocalScale(Read(node, "scale", Vec3(1.0f)));
    transform.SetRotation(Read(node, "rotation", 0.0f));
    transform.SetSizeDelta(Read(node, "size", Vec2(0.0f)));
    const Vec3 position = Read(node, "pos", Vec3(0.0f));
    // Sets the depth, but writes x and y as well, so it must come before the anchored position.
    transform.SetLocalPosition({0.0f, 0.0f, position.z});
    transform.SetAnchoredPosition(Vec2(position));
    if (const Value& margins = node["margins"]; !margins.IsNull()) {
        const Value::List& n = margins.AsList();
        if (n.size() != 4) margins.Fail("expected 4 numbers");
        // Margins come as left, top, right, bottom, each measured inwards: [10, 20, 30, 40] gives
        // the offsets (10, 40) and (-30, -20).
        transform.SetOffsets({n[0].AsFloat(), n[3].AsFloat()}, {-n[2].AsFloat(), -n[1].AsFloat()});
    }
}

void Build(const Value& node, SceneObject& object, std::vector<PendingComponent>& pending) {
    object.name = Read<std::string>(node, "name", "");
    object.tag = Read<std::string>(node, "tag", "");
    object.layer = Read(node, "layer", object.layer.Get());
    Place(node, object.transform());

    for (const auto& [key, data] : node.AsMap()) {
        if (std::isupper(static_cast<unsigned char>(key[0]))) {
            std::unique_ptr<Component> component = ComponentRegistry::Create(key);
            if (!component) data.Fail(fmt::format("unknown component \"{}\"", key));
            pending.push_back({&object.AddComponent(std::move(component)), &data});
        } else if (std::ranges::count(kNodeKeys, key) == 0) {
            data.Fail(fmt::format("unknown key \"{}\"", key));
        }
    }
    for (const Value& childNode : node["children"].AsList()) {
        SceneObject& child = SceneObject::Create("", &object.transform());
        // Wakes nothing yet, even when true, because the root above is still inactive.
        child.SetActive(Read(childNode, "active", true));
        Build(childNode, child, pending);
    }
}

}  // namespace

SceneObject& ObjectTemplate::Instantiate(Transform* parent) const {
    const bool active = Read(mRoot, "active", true);
    SceneObject& root = BuildInactive(parent);
    root.SetActive(active);
    return root;
}

void ObjectTemplate::InstantiateScene() const {
    SceneObject& holder = BuildInactive(nullptr);
    // A copy, since `SetParent` takes nodes out of the holder's own list during the loop. The
    // holder is freed only once they have left it.
    const std::vector<Transform*> roots = holder.transform().Children();
    for (Transform* root : roots) root->SetParent(nullptr);
    Scene::Instance().Free(holder);
}

void ObjectTemplate::Check() const {
    Scene::Instance().Free(BuildInactive(nullptr));
}

SceneObject& ObjectTemplate::BuildInactive(Transform* parent) const {
    SceneObject& root = SceneObject::Create("", parent);
    root.SetActive(false);
    try {
        std::vector<PendingComponent> pending;
        Build(mRoot, root, pending);
        for (const auto& [component, data] : pending) {
            Fields fields(*data, &component->object(), &root);
            component->Bind(fields);
            // Taken here for every component, so that no `Bind` need declare it, and before
            // `RejectUnknown`, which would otherwise refuse it.
            if (const Value* enabled = fields.Take("enabled")) component->SetEnabled(enabled->AsBool());
            fields.RejectUnknown();
        }
    } catch (...) {
        // Bad data throws midway; the partly built tree is removed before the caller sees the
        // error.
        Scene::Instance().Free(root);
        throw;
    }
    return root;
}

void ReadField(const Value& value, TemplatePtr& out) {
    out = AssetSource::Load<ObjectTemplate>(value.AsString());
    if (!out) value.Fail(fmt::format("there is no template \"{}\"", value.AsString()));
}

}  // namespace engine
