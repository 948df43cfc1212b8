/*
 * Events come in through `Dispatch`, and `Update` then follows a held pointer once a frame.
 * `mPress` describes the current press: `BeginPress` fills it with what lay under the pointer, the
 * follow steps update it, and `EndPress` empties it. The interface and the collider are tracked
 * side by side, so one press can reach both. A press can end as a tap only while `mPress.control`
 * is set, and a drag handler that takes the press over clears it. Because handlers may destroy
 * objects, targets are kept as `Ref` and handler lists are copied before they are called.
 */
#include "engine/input/EventSystem.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

constexpr float kDragThresholdOfHeight = 0.012f;
constexpr float kMinDragThreshold = 6.0f;  // Pixels.

GraphicHit TopHit(Vec2 screenPoint) {
    for (const GraphicHit& hit : RaycastGraphics(screenPoint)) {
        if (!hit.graphic->object().IsDestroyed()) return hit;
    }
    return {};
}

/// A copy, because the handlers may change the object.
template <class Handler>
std::vector<Ref<Handler>> HandlersOf(const SceneObject* object) {
    std::vector<Ref<Handler>> handlers;
    if (!object) return handlers;
    for (const auto& component : object->Components()) {
        if (auto* handler = dynamic_cast<Handler*>(component.get())) handlers.emplace_back(handler);
    }
    return handlers;
}

/// Innermost first.
template <class Handler>
std::vector<Ref<Handler>> RunningHandlersAround(const Graphic* graphic) {
    std::vector<Ref<Handler>> handlers;
    for (const Transform* node = graphic ? &graphic->transform() : nullptr; node; node = node->Parent()) {
        for (const Ref<Handler>& handler : HandlersOf<Handler>(&node->object())) {
            if (handler->IsRunning()) handlers.push_back(handler);
        }
    }
    return handlers;
}

/// The object that acts on a tap on the graphic; none when there is none or it swallows the tap.
SceneObject* ControlOf(const GraphicHit& hit) {
    const auto around = RunningHandlersAround<TapHandler>(hit.graphic);
    if (around.empty() || !hit.interactable) return nullptr;
    SceneObject& control = around.front()->object();
    // One handler that refuses is enough, and the tap is not passed on to an outer object.
    // Handlers that are not running count too, since `Operable` is false for them by default.
    for (const TapHandler* handler : HandlersOf<TapHandler>(&control)) {
        if (!handler->Operable()) return nullptr;
    }
    return &control;
}

}  // namespace

EventSystem& EventSystem::Instance() {
    static EventSystem system;
    return system;
}

Graphic* EventSystem::Raycast(Vec2 screenPoint) {
    return TopHit(screenPoint).graphic;
}

SceneObject* EventSystem::TapTarget(Vec2 screenPoint) {
    if (const GraphicHit hit = TopHit(screenPoint); hit.graphic) return ControlOf(hit);
    const BoxCollider2D* collider = BoxCollider2D::At(screenPoint);
    return collider ? &collider->object() : nullptr;
}

float EventSystem::DragThreshold() {
    // A screen height of 1080 gives 12.96 pixels; below a height of 500 the minimum of 6 applies.
    return std::max(kMinDragThreshold, Application::Instance().ScreenSize().y * kDragThresholdOfHeight);
}

void EventSystem::SetFocus(TapHandler* handler) {
    TapHandler* previous = mFocus;
    if (previous == handler) return;
    mFocus = handler;
    if (previous) previous->OnFocusLost();
}

void EventSystem::Dispatch(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::PointerMove: break;  // `Update` follows the pointer once a frame.
        case Kind::PointerDown: BeginPress(event.position); break;
        case Kind::PointerUp: EndPress(event.position, false); break;
        case Kind::PointerCancel: EndPress(mFollowed, true); break;
        case Kind::Wheel: TurnWheel(event.position, event.notches); break;
        case Kind::Back: SetFocus(nullptr); break;
        case Kind::Text:
            if (mFocus) mFocus->OnText(event.text);
            break;
        case Kind::Key:
            if (mFocus) mFocus->OnKey(event.key);
            break;
    }
}

void EventSystem::Update() {
    if (mHeld && !mPressedThisFrame) FollowPress(Input::PointerPosition());
    mPressedThisFrame = false;
}

void EventSystem::BeginPress(Vec2 position) {
    EndPress(mFollowed, true);
    const GraphicHit hit = TopHit(position);
    mHeld = mPressedThisFrame = true;
    mFollowed = position;
    mPress = {.origin = position,
              .graphic = hit.graphic,
              .control = ControlOf(hit),
              .collider = BoxCollider2D::At(position)};
    // Fixed at the press, so the events of this press are converted alike even if the graphic
    // moves.
    if (hit.graphic) mPress.screenToWorld = WorldToScreenFor(hit.graphic->transform()).Inverse();

    // Compared before `OnGrab` can clear the control, so a press on the focused control keeps its
    // focus.
    if (mFocus && &mFocus->object() != mPress.control) SetFocus(nullptr);
    if (hit.interactable) {
        for (DragHandler* handler : RunningHandlersAround<DragHandler>(mPress.graphic)) {
            if (handler->OnGrab()) mPress.control = nullptr;
        }
    } else {
        // Without a graphic `BeginDrag` finds no handlers, so this press cannot become a drag.
        mPress.graphic = nullptr;
    }
    ShowPressed(true);
    mPress.onCollider = mPress.collider && mPress.collider->IsRunning();
    if (mPress.onCollider) mPress.collider->onPointerDown.Emit();
}

void EventSystem::FollowPress(Vec2 position) {
    const bool moved = position != mFollowed;
    mFollowed = position;
    if (!mPress.pastThreshold && Length(position - mPress.origin) > DragThreshold()) BeginDrag(position);
    // Also runs in the frame in which the drag begins: with a threshold of 12.96, pressed at (100,
    // 100) and now at (100, 130), the handler gets `OnBeginDrag` for the first point and `OnDrag`
    // for the second.
    if (mPress.dragged && mPress.dragged->IsRunning()) mPress.dragged->OnDrag(EventAt(position));
    if (moved && mPress.control) ShowPressed(ControlOf(TopHit(position)) == mPress.control);
    FollowCollider(position);
}

void EventSystem::BeginDrag(Vec2 position) {
    mPress.pastThreshold = true;
    const auto around = RunningHandlersAround<DragHandler>(mPress.graphic);
    // With nobody to take the drag the control stays, and a release on it is still a tap.
    if (around.empty()) return;
    mPress.dragged = &FollowerOf(around, position - mPress.origin);
    // Must precede the clearing of the control, which would otherwise not hear that it is no
    // longer pressed.
    ShowPressed(false);
    mPress.control = nullptr;
    // From where it was pressed, so that the content stays under the pointer.
    mPress.dragged->OnBeginDrag(EventAt(mPress.origin));
}

void EventSystem::FollowCollider(Vec2 position) {
    const Ref<BoxCollider2D> collider = mPress.collider;
    if (!collider || !collider->IsRunning()) {
        // A pooled object may come back as something else before the release.
        mPress.collider = nullptr;
        return;
    }
    // The drag comes first: an object that follows the pointer is never left behind by it.
    collider->onPointerDrag.Emit();
    // Being covered by another collider counts as leaving too. Coming back sets the flag again, so
    // one press can emit the exit more than once.
    const bool wasOn = std::exchange(mPress.onCollider, BoxCollider2D::At(position) == collider);
    if (wasOn && !mPress.onCollider) collider->onPointerExit.Emit();
}

void EventSystem::EndPress(Vec2 position, bool cancelled) {
    if (!mHeld) return;
    // A release away from the last seen point is first followed as a move, so a quick flick past
    // the threshold can still become a drag.
    if (position != mFollowed) FollowPress(position);
    mHeld = false;
    ShowPressed(false);
    // Needs the mapping in `mPress`, which the next line empties. That in turn precedes the
    // callbacks below, so they find no press in progress.
    const PointerEvent event = EventAt(position);
    const Press press = std::exchange(mPress, {});

    if (press.dragged) press.dragged->OnEndDrag();
    // The collider goes first, while the interface that was over it at the press is still there.
    if (press.collider && press.collider->IsRunning()) {
        if (cancelled && press.onCollider) press.collider->onPointerExit.Emit();
        press.collider->onPointerUp.Emit();
    }
    // Looked up afresh after the collider's listeners have run: if one of them covered the control
    // or made it inoperable, there is no tap.
    if (cancelled || !press.control || ControlOf(TopHit(position)) != press.control) return;
    // Every handler hears the tap even if an earlier one has closed the window.
    for (TapHandler* handler : HandlersOf<TapHandler>(press.control)) handler->OnTap(event);
}

void EventSystem::ShowPressed(bool pressed) {
    if (std::exchange(mPress.onControl, pressed) == pressed) return;
    for (TapHandler* handler : HandlersOf<TapHandler>(mPress.control)) handler->OnPressChanged(pressed);
}

void EventSystem::TurnWheel(Vec2 position, Vec2 notches) {
    const GraphicHit hit = TopHit(position);
    const auto around = RunningHandlersAround<DragHandler>(hit.graphic);
    if (around.empty() || !hit.interactable) return;
    FollowerOf(around, notches).OnWheel(notches);
}

DragHandler& EventSystem::FollowerOf(const std::vector<Ref<DragHandler>>& nested, Vec2 direction) {
    // `nested` must not be empty, which both callers check. If the inner handler follows only
    // sideways movement, a vertical one goes to the outer; if none follows, the innermost gets it.
    for (DragHandler* handler : nested) {
        if (handler->Follows(direction)) return *handler;
    }
    return *nested.front();
}

PointerEvent EventSystem::EventAt(Vec2 position) const {
    return {position, mPress.screenToWorld.Apply(position)};
}

}  // namespace engine
