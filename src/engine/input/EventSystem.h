/// Turns input events into presses, taps, drags and typing on whatever is under the pointer.
#pragma once

#include <vector>

#include "engine/input/Handlers.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class BoxCollider2D;
class Graphic;

class EventSystem {
public:
    static EventSystem& Instance();

    /// The topmost raycast target at a screen point, or none.
    static Graphic* Raycast(Vec2 screenPoint);
    static bool IsOverUI(Vec2 screenPoint) { return Raycast(screenPoint) != nullptr; }
    static bool IsPointerOverUI() { return IsOverUI(Input::PointerPosition()); }
    /// The object that a tap there would operate: a control, or a collider that no interface element
    /// covers. None when the tap would be swallowed or hit nothing.
    static SceneObject* TapTarget(Vec2 screenPoint);
    /// How far the pointer moves, in pixels, before a press becomes a drag.
    static float DragThreshold();

    /// The handler that gets typed text. It loses the focus at a press anywhere else.
    TapHandler* Focus() const { return mFocus; }
    void SetFocus(TapHandler* handler);

    // Called by `Input`: the frame's events, then `Update`.
    void Dispatch(const InputEvent& event);
    void Update();

private:
    /// What the held pointer went down on.
    struct Press {
        Vec2 origin{0.0f};
        Affine screenToWorld;
        Ref<Graphic> graphic;
        Ref<SceneObject> control;
        bool onControl = false;
        bool pastThreshold = false;
        Ref<DragHandler> dragged;
        Ref<BoxCollider2D> collider;
        bool onCollider = false;
    };

    void BeginPress(Vec2 position);
    void FollowPress(Vec2 position);
    void FollowCollider(Vec2 position);
    void BeginDrag(Vec2 position);
    void EndPress(Vec2 position, bool cancelled);
    void ShowPressed(bool pressed);
    static void TurnWheel(Vec2 position, Vec2 notches);
    static DragHandler& FollowerOf(const std::vector<Ref<DragHandler>>& nested, Vec2 direction);
    PointerEvent EventAt(Vec2 position) const;

    Press mPress;
    bool mHeld = false;
    bool mPressedThisFrame = false;
    Vec2 mFollowed{0.0f};  // Where the press was last seen.
    Ref<TapHandler> mFocus;
};

}  // namespace engine
