/*
 * Lists what can be tapped from the items to be drawn, and drags a list until a given object
 * shows. Places are measured afresh at each call, so a result may be stale once frames have run.
 * Scrolling goes in rounds of measuring, pulling and settling, and success is judged only after
 * the last one.
 */
#include "drive/Controls.h"

#include "drive/Hand.h"
#include "drive/Refusal.h"
#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/input/EventSystem.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace drive {
namespace {

using namespace engine;

constexpr int kMostPulls = 100;
constexpr float kLongestPull = 0.4f;  // Of the viewport, starting from its centre.
constexpr float kSettleSeconds = 0.6f;

/// How far the content must move to show the object: to the centre, along an axis on which it sticks out.
Vec2 ShiftToShow(const Rect& object, const Rect& view, const ScrollView& scroll) {
    Vec2 shift{0.0f};
    for (int axis : {0, 1}) {
        // An object larger than the view is never inside, but its shift falls to zero once it is
        // centred, which ends the pulling.
        const bool inside = object.min[axis] >= view.min[axis] && object.max[axis] <= view.max[axis];
        if (inside || scroll.Range()[axis] == 0.0f) continue;
        // A pull starts at the centre, so 0.4 of the view keeps its end inside. In a view from 0
        // to 500, an object centred on 900 wants -650 and gets -200, leaving the rest to later
        // pulls.
        const float longest = view.Size()[axis] * kLongestPull;
        shift[axis] = std::clamp(view.Center()[axis] - object.Center()[axis], -longest, longest);
    }
    return shift;
}

}  // namespace

bool Control::Reachable() const {
    return EventSystem::TapTarget(at) == object;
}

Rect ScreenRectOf(const Transform& transform) {
    return WorldToScreenFor(transform).Apply(transform.WorldRect());
}

std::vector<Control> VisibleControls() {
    const auto isControl = [](const DrawItem& item) {
        const SceneObject& object = item.drawable->object();
        // Only the drawable that the object gives as its Graphic counts, so others on the same
        // object do not list it again.
        return item.drawable == object.GetComponent<Graphic>() && item.state.alpha > 0.0f &&
               object.GetComponent<TapHandler>();
    };
    std::vector<Control> controls;
    for (const DrawItem& item : CollectDrawItems(isControl)) {
        SceneObject& object = item.drawable->object();
        Rect area = object.transform().WorldRect();
        // The clip is applied to the world rect, before the change to screen points. A button from
        // 0 to 100 that shows only from 60 on gets its point at 80.
        if (item.state.clip) area = area.Intersection(*item.state.clip);
        if (area.Empty()) continue;
        area =
            item.WorldToScreen().Apply(area).Intersection({Vec2(0.0f), Application::Instance().ScreenSize()});
        if (!area.Empty()) controls.push_back({&object, area.Center()});
    }
    return controls;
}

std::optional<Control> VisibleControl(const SceneObject& object) {
    for (const Control& control : VisibleControls()) {
        if (control.object == &object) return control;
    }
    return std::nullopt;
}

bool IsScrolledAway(const SceneObject& object) {
    const ScrollView* scroll = object.GetComponentInParent<ScrollView>();
    if (!scroll || !object.ActiveInHierarchy()) return false;
    // What sorts by itself is not clipped, and can be tapped outside the list.
    return !scroll->Viewport().WorldRect().Contains(object.transform().WorldRect().Center()) &&
           EventSystem::TapTarget(ScreenRectOf(object.transform()).Center()) != &object;
}

void ScrollIntoView(SceneObject& object) {
    const Ref<Transform> target = &object.transform();
    const Ref<ScrollView> scroll = object.GetComponentInParent<ScrollView>();
    if (!scroll) return;
    for (int pull = 0; pull < kMostPulls; ++pull) {
        const Rect view = ScreenRectOf(scroll->Viewport());
        const Rect before = ScreenRectOf(*target);
        const Vec2 shift = ShiftToShow(before, view, *scroll);
        // Anything shorter would be a tap.
        if (Length(shift) <= EventSystem::DragThreshold()) break;
        Hand::Pull(view.Center(), view.Center() + shift);
        Frame::Run(kSettleSeconds);
        // The list has reached its end or does not follow. This is no failure yet, as the object
        // may show without being centred; the check after the loop decides.
        if (Length(ScreenRectOf(*target).Center() - before.Center()) < 1.0f) break;
    }
    if (IsScrolledAway(target->object())) throw Refusal("dragging the list does not bring it into view");
}

}  // namespace drive
