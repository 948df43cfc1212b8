/// A tree of objects and components as data, from which instances are made.
///
/// A node is a map. A capitalised key adds that component, with a map of its fields. The others are
///   name, tag, layer (inherited when absent), active, children;
///   anchor   center (the default), top, bottom, left, right, top-left, top-right, bottom-left,
///            bottom-right, stretch, stretch-x, stretch-y, stretch-top, stretch-bottom, stretch-left,
///            stretch-right, or [x, y] or [minX, minY, maxX, maxY];
///   pivot    [x, y]; always the centre unless given;
///   pos      [x, y] or [x, y, z] from the anchor, y up;
///   size     [width, height] beyond the span of the anchors;
///   margins  [left, top, right, bottom] inside the anchors, in place of pos and size;
///   scale    one number or [x, y];   rotation   degrees, counter-clockwise.
/// Every component also takes `enabled`.
#pragma once

#include <memory>

#include "engine/core/Asset.h"
#include "engine/core/Value.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class ObjectTemplate : public Asset {
public:
    explicit ObjectTemplate(Value root) : mRoot(std::move(root)) {}

    /// Builds the whole tree and sets every field, and only then wakes the components, parents first.
    /// Throws `DataError`, leaving nothing behind, when the data does not fit the components.
    SceneObject& Instantiate(Transform* parent = nullptr) const;
    /// Instantiates a scene: the root's children become roots of the world.
    void InstantiateScene() const;
    /// Throws what `Instantiate` would, without waking anything.
    void Check() const;

    const Value& Data() const { return mRoot; }

private:
    SceneObject& BuildInactive(Transform* parent) const;

    Value mRoot;
};

using TemplatePtr = std::shared_ptr<ObjectTemplate>;

/// A field that names another template by its asset path.
void ReadField(const Value& value, TemplatePtr& out);

}  // namespace engine
