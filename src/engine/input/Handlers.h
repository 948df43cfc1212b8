/// The bases of components that take input. An event goes to the object under the pointer or else to
/// its nearest ancestor with a running handler of that kind. Handlers may destroy or deactivate anything.
#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace engine {

struct PointerEvent {
    Vec2 position{0.0f};  ///< On the screen.
    Vec2 world{0.0f};     ///< The same point as the pressed element's camera sees it.
};

/// Takes taps. All the tap handlers of one object hear each event.
class TapHandler : public Component {
public:
    /// While one handler of an object says no, the object swallows taps without acting on them.
    virtual bool Operable() const { return IsRunning(); }

protected:
    /// Makes the object catch the pointer.
    void Awake() override;

    /// The pointer is down on the object, or has ceased to be.
    virtual void OnPressChanged(bool /*pressed*/) {}
    /// Pressed and released on the object, with no drag taken by a scroll view in between.
    virtual void OnTap(const PointerEvent& /*event*/) {}

    // These reach the handler that holds the keyboard focus.
    virtual void OnText(std::string_view /*text*/) {}
    virtual void OnKey(EditKey /*key*/) {}
    virtual void OnFocusLost() {}

private:
    friend class EventSystem;
};

/// Takes drags and the wheel, also those that begin on a control inside it.
class DragHandler : public Component {
protected:
    /// Of nested handlers, the innermost that follows the movement's direction gets it.
    virtual bool Follows(Vec2 direction) const = 0;
    /// A press that may become a drag. True when it stopped a movement, and so is not meant as a tap.
    virtual bool OnGrab() = 0;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    /// Every frame of the drag.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag() = 0;
    virtual void OnWheel(Vec2 notches) = 0;

private:
    friend class EventSystem;
};

/// Turns the object's graphic into a raycast target; an object without one gets an invisible one.
void CatchPointer(SceneObject& object);

}  // namespace engine
