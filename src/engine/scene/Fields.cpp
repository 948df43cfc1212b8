/*
 * Turns template data into a component's field values and references. The `ReadField` overloads
 * convert one value each and fail on data of the wrong shape. `Fields` looks up each field by name
 * through `Take`, which notes what was asked for, and finds the nodes for references in the scene
 * tree. `RejectUnknown` must come after all fields are bound, since it fails on whatever was not
 * taken by then.
 */
#include "engine/scene/Fields.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {
namespace {

const Value::List& Numbers(const Value& value, size_t least, size_t most) {
    const Value::List& list = value.AsList();
    if (list.size() < least || list.size() > most) value.Fail(fmt::format("expected {} numbers", most));
    return list;
}

/// Breadth first, so that a part's own nodes win over those of the parts nested in it.
Transform* NearestNamed(const Transform& top, std::string_view name) {
    // Walked by index, since appending children may reallocate the queue.
    std::vector<Transform*> queue = top.Children();
    for (size_t i = 0; i < queue.size(); ++i) {
        Transform* node = queue[i];
        if (node->object().name == name) return node;
        queue.insert(queue.end(), node->Children().begin(), node->Children().end());
    }
    return nullptr;
}

// Takes one step per turn: for "a/b", the nearest "a" below `node`, then the nearest "b" below
// that. A step that finds nothing, or a ".." above the top, leaves null and ends the loop; an
// empty path gives `node` itself.
Transform* FollowPath(Transform* node, std::string_view path) {
    while (node && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        if (step != ".") node = step == ".." ? node->Parent() : NearestNamed(*node, step);
        path.remove_prefix(std::min(path.size(), step.size() + 1));
    }
    return node;
}

void CollectNamed(const Transform& top, std::string_view name, std::vector<SceneObject*>& out) {
    for (const Transform* child : top.Children()) {
        if (child->object().name == name) out.push_back(&child->object());
        CollectNamed(*child, name, out);
    }
}

}  // namespace

void ReadField(const Value& value, bool& out) {
    out = value.AsBool();
}

void ReadField(const Value& value, int& out) {
    out = value.AsInt();
}

void ReadField(const Value& value, float& out) {
    out = value.AsFloat();
}

void ReadField(const Value& value, std::string& out) {
    out = value.IsNumber() ? value.ToJson() : value.AsString();
}

void ReadField(const Value& value, Vec2& out) {
    if (value.IsNumber()) {
        out = Vec2(value.AsFloat());
        return;
    }
    const Value::List& n = Numbers(value, 2, 2);
    out = {n[0].AsFloat(), n[1].AsFloat()};
}

void ReadField(const Value& value, Vec3& out) {
    if (value.IsNumber()) {
        out = Vec3(value.AsFloat());
        return;
    }
    const Value::List& n = Numbers(value, 2, 3);
    out = {n[0].AsFloat(), n[1].AsFloat(), n.size() == 3 ? n[2].AsFloat() : out.z};
}

void ReadField(const Value& value, Rect& out) {
    const Value::List& n = Numbers(value, 4, 4);
    out.min = {n[0].AsFloat(), n[1].AsFloat()};
    out.max = out.min + Vec2(n[2].AsFloat(), n[3].AsFloat());
}

void ReadField(const Value& value, Color& out) {
    if (value.IsList()) {
        const Value::List& n = Numbers(value, 3, 4);
        out = {n[0].AsFloat(), n[1].AsFloat(), n[2].AsFloat(), n.size() == 4 ? n[3].AsFloat() : 1.0f};
        return;
    }
    std::string text = value.AsString();
    // Opaque when no alpha is given: "#80ff00" becomes "#80ff00ff", which reads as about (0.5, 1,
    // 0, 1). Eight digits just fill `rgba`, and parsing must reach `end`, so a stray "g" fails.
    if (text.size() == std::string_view("#rrggbb").size()) text += "ff";
    uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    if (text.size() != std::string_view("#rrggbbaa").size() || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
        value.Fail(fmt::format("\"{}\" is not a colour", value.AsString()));
    }
    const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xff) / 255.0f; };
    out = {channel(24), channel(16), channel(8), channel(0)};
}

void ReadField(const Value& value, Value& out) {
    out = value;
}

// The result is a position in `names`, so these must stand in the order of the enumerators,
// counted from 0: "right" in {"left", "right"} gives 1.
int ReadChoice(const Value& value, std::initializer_list<std::string_view> names) {
    const auto* found = std::ranges::find(names, value.AsString());
    if (found == names.end()) {
        value.Fail(fmt::format("\"{}\" is not one of {}", value.AsString(), fmt::join(names, ", ")));
    }
    return static_cast<int>(found - names.begin());
}

const Value* Fields::Take(std::string_view name) {
    const Value* value = mData.Find(name);
    if (value) mTaken.push_back(value);
    // A null is noted as taken all the same, so the field keeps its default without being refused
    // as unknown.
    return value && !value->IsNull() ? value : nullptr;
}

SceneObject* Fields::FindNode(std::string_view name, bool required) {
    // A path that the template gives must resolve even for an optional reference; `required`
    // matters only when none is given.
    if (const Value* path = Take(name)) return &Resolve(*path);
    if (const Transform* node = mSelf ? NearestNamed(mSelf->transform(), name) : nullptr)
        return &node->object();
    if (required) mData.Fail(fmt::format("the field \"{}\" needs a node of that name", name));
    return nullptr;
}

std::vector<SceneObject*> Fields::FindNodes(std::string_view name) {
    std::vector<SceneObject*> nodes;
    const Value* given = Take(name);
    if (given && given->IsList()) {
        for (const Value& path : given->AsList()) nodes.push_back(&Resolve(path));
    } else if (mSelf) {
        // A name given by the template must match at least one node; the field's own name may
        // match none.
        CollectNamed(mSelf->transform(), given ? given->AsString() : name, nodes);
        if (given && nodes.empty()) given->Fail(fmt::format("no node is named \"{}\"", given->AsString()));
    }
    return nodes;
}

// Tries the whole path from the component's node, then from each ancestor up to `mRoot`, so the
// closest match wins and a plain name is not sought among the nodes around the instance. The
// root's own name is compared last, because the search looks only below a scope.
SceneObject& Fields::Resolve(const Value& path) const {
    for (Transform* scope = mSelf ? &mSelf->transform() : nullptr; scope; scope = scope->Parent()) {
        if (const Transform* node = FollowPath(scope, path.AsString())) return node->object();
        if (&scope->object() != mRoot) continue;
        if (mRoot->name == path.AsString()) return *mRoot;
        break;
    }
    path.Fail(fmt::format("no node is named \"{}\"", path.AsString()));
}

void Fields::List(std::string_view name, int index, Object* target) {
    if (!target) return;
    auto* component = dynamic_cast<Component*>(target);
    mListed->push_back({index < 0 ? std::string(name) : fmt::format("{}[{}]", name, index),
                        component ? &component->object() : static_cast<SceneObject*>(target), component});
}

void Fields::RejectUnknown() const {
    for (const auto& [name, value] : mData.AsMap()) {
        if (std::ranges::count(mTaken, &value) == 0) value.Fail(fmt::format("unknown field \"{}\"", name));
    }
}

void Fields::FailWrongKind(std::string_view name, const SceneObject& node) const {
    mData.Fail(
        fmt::format("the node \"{}\" lacks the component that the field \"{}\" needs", node.name, name));
}

std::vector<NamedReference> ListReferences(Component& component) {
    std::vector<NamedReference> references;
    const Value noData;
    Fields fields(noData, nullptr, nullptr);
    // With this set, the reference overloads report their present targets and return before they
    // search or clear anything, so the component keeps its references.
    fields.mListed = &references;
    component.Bind(fields);
    return references;
}

}  // namespace engine
