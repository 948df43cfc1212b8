/*
 * Queued events wait until the frame's input phase, when `RunFrame` takes them in order. Each one
 * first updates the state that the game can poll and then goes to the event system. All of it
 * shares one static `State`, which subscribes itself to the frame when a function here first
 * touches it.
 */
#include "engine/input/Input.h"

#include <deque>

#include "engine/core/Frame.h"
#include "engine/input/EventSystem.h"

namespace engine::Input {
namespace {

using Kind = InputEvent::Kind;

struct State {
    State();
    void RunFrame();
    void Apply(const InputEvent& event);

    std::deque<InputEvent> queue;
    Subject<> onFrameStart;
    Vec2 position{0.0f};
    bool held = false;
    bool backReleased = false;
};

State& Shared() {
    static State state;
    return state;
}

/// The game must have seen the outcome of these before it gets the next event.
bool EndsFrame(Kind kind) {
    return kind == Kind::PointerDown || kind == Kind::PointerUp || kind == Kind::PointerCancel ||
           kind == Kind::Back;
}

State::State() {
    Frame::On(Frame::Phase::Input).Subscribe(Owner::Process(), [this] { RunFrame(); });
}

void State::RunFrame() {
    backReleased = false;
    onFrameStart.Emit();
    while (!queue.empty()) {
        const InputEvent event = std::move(queue.front());
        queue.pop_front();
        Apply(event);
        // With a press, a move and a release queued together, this frame takes the press and the
        // next one the move and the release.
        if (EndsFrame(event.kind)) break;
    }
    // Runs even when no event came, so that a pointer held still goes on producing its drag
    // callbacks.
    EventSystem::Instance().Update();
}

void State::Apply(const InputEvent& event) {
    switch (event.kind) {
        case Kind::PointerDown:
        case Kind::PointerUp: held = event.kind == Kind::PointerDown; [[fallthrough]];
        case Kind::PointerMove: position = event.position; break;
        // A cancel carries no position, so the last known one stays.
        case Kind::PointerCancel: held = false; break;
        // While text is being edited, the back key only ends the editing.
        case Kind::Back: backReleased = EventSystem::Instance().Focus() == nullptr; break;
        default: break;
    }
    // Comes last: handlers that poll see the new state, and the back key clears the focus only
    // after the test above has read it.
    EventSystem::Instance().Dispatch(event);
}

void Queue(InputEvent event) {
    Shared().queue.push_back(std::move(event));
}

}  // namespace

void QueuePointerMove(Vec2 position) {
    Queue({.kind = Kind::PointerMove, .position = position});
}

void QueuePointerDown(Vec2 position) {
    Queue({.kind = Kind::PointerDown, .position = position});
}

void QueuePointerUp(Vec2 position) {
    Queue({.kind = Kind::PointerUp, .position = position});
}

void QueuePointerCancel() {
    Queue({.kind = Kind::PointerCancel});
}

void QueueWheel(Vec2 position, Vec2 notches) {
    Queue({.kind = Kind::Wheel, .position = position, .notches = notches});
}

void QueueBack() {
    Queue({.kind = Kind::Back});
}

void QueueText(std::string text) {
    Queue({.kind = Kind::Text, .text = std::move(text)});
}

void QueueKey(EditKey key) {
    Queue({.kind = Kind::Key, .key = key});
}

Vec2 PointerPosition() {
    return Shared().position;
}

bool PointerHeld() {
    return Shared().held;
}

bool BackReleased() {
    return Shared().backReleased;
}

Subject<>& OnFrameStart() {
    return Shared().onFrameStart;
}

}  // namespace engine::Input
