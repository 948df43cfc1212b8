/// Turns the window system's events into the game's input and lifecycle. The developer overlay sees
/// input first.
#pragma once

#include "engine/core/Math.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace platform {

class Window;

class EventPump {
public:
    explicit EventPump(Window& window) : mWindow(window) {}

    /// Handles all waiting events; with none, first waits up to `milliseconds` for one.
    void Run(int milliseconds);
    /// Not the same as the game being paused, which a showing ad may also cause.
    bool Minimised() const { return mMinimised; }

private:
    void Handle(const SDL_Event& event);
    void OnWindowEvent(int kind);
    void OnPointerMove(engine::Vec2 point);
    void OnPointerButton(engine::Vec2 point, bool down);
    void OnWheel(engine::Vec2 notches) const;
    void OnKeyDown(const SDL_KeyboardEvent& event);
    void CancelPress();
    void SetMinimised(bool minimised);

    Window& mWindow;
    engine::Vec2 mPointer{0.0f};
    bool mMinimised = false;
    bool mButtonDown = false;
    bool mGameHasPress = false;
    bool mGameHasBackKey = false;
};

}  // namespace platform
