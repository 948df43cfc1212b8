/*
 * Keeps one list of layouts for the whole process and rebuilds the running ones in the frame's
 * Layout phase, then emits OnSettled. A layout joins the list on waking. One that its parent
 * arranges is passed over, because the parent rebuilds it through RebuildOn.
 */
#include "engine/ui/Layout.h"

#include <vector>

#include "engine/core/Frame.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

std::vector<Ref<Layout>>& AwakeLayouts() {
    static std::vector<Ref<Layout>> layouts;
    return layouts;
}

}  // namespace

Subject<>& Layout::OnSettled() {
    // The first user, a layout or a listener, hooks the layouts into the frame.
    static Subject<> settled = [] {
        Frame::On(Frame::Phase::Layout).Subscribe(Owner::Process(), RebuildRunning);
        return Subject<>();
    }();
    return settled;
}

void Layout::Awake() {
    // Called for its side effect: the first call subscribes RebuildRunning.
    OnSettled();
    AwakeLayouts().emplace_back(this);
}

void Layout::RebuildRunning() {
    // Emptied references have to go first, as the loop below dereferences each entry.
    std::erase_if(AwakeLayouts(), [](const Ref<Layout>& layout) { return !layout; });
    for (const Ref<Layout>& layout : AwakeLayouts()) {
        if (layout->IsRunning() && !layout->IsArrangedByParent()) layout->Rebuild(false);
    }
    OnSettled().Emit();
}

bool Layout::IsArrangedByParent() const {
    const Transform* parent = transform().Parent();
    const Layout* outer = parent ? parent->object().GetComponent<Layout>() : nullptr;
    // A disabled parent layout does not count, since it would never rebuild this one.
    return outer && outer->Enabled() && outer->Arranges(transform());
}

void Layout::RebuildOn(const Transform& node, bool force) {
    Layout* layout = node.object().GetComponent<Layout>();
    if (layout && layout->Enabled()) layout->Rebuild(force);
}

void Layout::RebuildNow(Transform& root) {
    for (Layout* layout : root.object().GetComponentsInChildren<Layout>()) {
        // The root is rebuilt even if its own parent arranges it, because that parent lies outside
        // this pass.
        const bool outermost = &layout->transform() == &root || !layout->IsArrangedByParent();
        if (outermost && layout->Enabled()) layout->Rebuild(true);
    }
}

void ReadField(const Value& value, Padding& out) {
    if (value.IsNumber()) {
        out.left = out.top = out.right = out.bottom = value.AsFloat();
        return;
    }
    const Value::List& sides = value.AsList();
    if (sides.size() != 4) value.Fail("expected one number or [left, top, right, bottom]");
    out = {sides[0].AsFloat(), sides[1].AsFloat(), sides[2].AsFloat(), sides[3].AsFloat()};
}

}  // namespace engine
