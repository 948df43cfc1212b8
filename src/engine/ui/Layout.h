/// The base of components that size their object or arrange its children. Running layouts are brought
/// up to date at the end of every frame.
#pragma once

#include "engine/reactive/Subject.h"
#include "engine/scene/Transform.h"

namespace engine {

class Layout : public Component {
public:
    /// Rebuilds every enabled layout on and below `root` now, for code that needs the sizes at once.
    static void RebuildNow(Transform& root);
    /// Emits each frame, once the layouts are up to date.
    static Subject<>& OnSettled();

protected:
    void Awake() override;

    /// Without `force`, what is already where the layout last put it may be left alone.
    virtual void Rebuild(bool force) = 0;
    /// Whether it rebuilds its children's layouts itself.
    virtual bool Arranges(const Transform& /*child*/) const { return false; }
    static void RebuildOn(const Transform& node, bool force);

private:
    static void RebuildRunning();
    bool IsArrangedByParent() const;
};

/// Marks a child that its parent's layout leaves alone, such as a background.
class IgnoreLayout final : public Component {};

/// Space kept free inside a rectangle. In a template: one number, or `[left, top, right, bottom]`.
struct Padding {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;

    Vec2 Total() const { return {left + right, top + bottom}; }
};

class Value;
void ReadField(const Value& value, Padding& out);

}  // namespace engine
