/// The player's input. The platform (or a test) queues events at any time; each frame takes them up to
/// the next press or release, so even the quickest tap spans two frames. Positions are screen points.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/reactive/Subject.h"

namespace engine {

/// The keys that edit text.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

struct InputEvent {
    enum class Kind {
        PointerMove,
        PointerDown,
        PointerUp,
        PointerCancel,  ///< The press ends without a tap, as when the window loses the pointer.
        Wheel,
        Back,  ///< The back key was released.
        Text,
        Key,
    };

    Kind kind = Kind::PointerMove;
    Vec2 position{0.0f};  ///< Of pointer and wheel events.
    Vec2 notches{0.0f};   ///< Of the wheel; positive is right and up.
    std::string text;     ///< UTF-8.
    EditKey key = EditKey::Enter;
};

namespace Input {
void QueuePointerMove(Vec2 position);
void QueuePointerDown(Vec2 position);
void QueuePointerUp(Vec2 position);
void QueuePointerCancel();
void QueueWheel(Vec2 position, Vec2 notches);
void QueueBack();
void QueueText(std::string text);
void QueueKey(EditKey key);

Vec2 PointerPosition();
bool PointerHeld();
/// True for the one frame in which the back key was released.
bool BackReleased();
/// Emits each frame before its events are handled.
Subject<>& OnFrameStart();
}  // namespace Input

}  // namespace engine
