/*
 * Each run empties SDL's queue and sorts the events to the window, the application or the game's
 * input. Presses, wheel turns, keys and text reach `Input` only when `DebugGui` declines them.
 * What the game was given is remembered in `mGameHasPress` and `mGameHasBackKey`, so a release or
 * a cancel reaches it only if the press did.
 */
#include "platform/desktop/EventPump.h"

#include <SDL.h>

#include <optional>
#include <utility>

#include "engine/console/Console.h"
#include "engine/console/DebugGui.h"
#include "engine/core/Application.h"
#include "engine/input/EventSystem.h"
#include "platform/desktop/Window.h"

namespace platform {
namespace {

using namespace engine;

struct KeyBinding {
    SDL_Keycode code;
    DebugGui::Key overlayKey;
    // Empty for the keys that are offered to the overlay alone: up, down and tab.
    std::optional<EditKey> editKey;
};

constexpr KeyBinding kKeys[] = {
    {SDLK_RETURN, DebugGui::Key::Enter, EditKey::Enter},
    {SDLK_KP_ENTER, DebugGui::Key::Enter, EditKey::Enter},
    {SDLK_BACKSPACE, DebugGui::Key::Backspace, EditKey::Backspace},
    {SDLK_DELETE, DebugGui::Key::Delete, EditKey::Delete},
    {SDLK_LEFT, DebugGui::Key::Left, EditKey::Left},
    {SDLK_RIGHT, DebugGui::Key::Right, EditKey::Right},
    {SDLK_HOME, DebugGui::Key::Home, EditKey::Home},
    {SDLK_END, DebugGui::Key::End, EditKey::End},
    {SDLK_UP, DebugGui::Key::Up},
    {SDLK_DOWN, DebugGui::Key::Down},
    {SDLK_TAB, DebugGui::Key::Tab},
};

bool IsBackKey(const SDL_KeyboardEvent& event) {
    return event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK;
}

void Type(const char* text) {
    if (!DebugGui::FeedText(text)) Input::QueueText(text);
}

void Paste() {
    char* text = SDL_GetClipboardText();
    Type(text);
    SDL_free(text);
}

/// Text entry brings up input methods and on-screen keyboards, so it is on only while someone listens.
void SwitchTextEntry() {
    const bool wanted = EventSystem::Instance().Focus() || Console::Instance().IsOpen();
    // SDL is called only on a change, since this check is made before each batch of events.
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

void EventPump::Run(int milliseconds) {
    SwitchTextEntry();
    // Given no place to put an event, the wait leaves it in the queue for the loop below. It ends
    // early when one comes.
    if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, milliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void EventPump::Handle(const SDL_Event& event) {
    // SDL reports a finger as the left mouse button too.
    switch (event.type) {
        case SDL_QUIT: return Application::Instance().Quit();
        case SDL_WINDOWEVENT: return OnWindowEvent(event.window.event);
        case SDL_MOUSEMOTION: return OnPointerMove(mWindow.ToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Another button must not change `mButtonDown` or `mGameHasPress` while the left one
            // is held.
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return OnPointerButton(mWindow.ToScreen(event.button.x, event.button.y),
                                   event.button.state == SDL_PRESSED);
        case SDL_MOUSEWHEEL: return OnWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_TEXTINPUT: return Type(event.text.text);
        case SDL_KEYDOWN: return OnKeyDown(event.key);
        case SDL_KEYUP:
            // Going back happens on release, and the exchange makes one press count once.
            if (IsBackKey(event.key) && std::exchange(mGameHasBackKey, false)) Input::QueueBack();
            return;
    }
}

void EventPump::OnWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_EXPOSED: return mWindow.Redraw();
        case SDL_WINDOWEVENT_SIZE_CHANGED: return mWindow.Measure();
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // SDL goes on to release the held keys, which is not the player's doing.
            mGameHasBackKey = false;
            return CancelPress();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return SetMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: mWindow.Redraw(); return SetMinimised(false);
    }
}

void EventPump::SetMinimised(bool minimised) {
    // Minimised and hidden may both arrive for one change; only the first cancels the press and
    // pauses the game.
    if (std::exchange(mMinimised, minimised) == minimised) return;
    CancelPress();
    Application::Instance().SetPaused(minimised);
}

void EventPump::OnPointerMove(Vec2 point) {
    mPointer = point;
    // A drag that began in the game stays with it even over the overlay, which is not fed the move
    // at all.
    if (mGameHasPress || !DebugGui::FeedPointer(point, mButtonDown)) Input::QueuePointerMove(point);
}

void EventPump::OnPointerButton(Vec2 point, bool down) {
    mPointer = point;
    mButtonDown = down;
    // Whoever got the press gets the release.
    const bool overlayTook = DebugGui::FeedPointer(point, down);
    // A press that the overlay took leaves `mGameHasPress` false, so its release queues nothing
    // for the game. A release after `CancelPress` is dropped in the same way.
    if (down && !overlayTook) Input::QueuePointerDown(point);
    if (!down && mGameHasPress) Input::QueuePointerUp(point);
    mGameHasPress = down && !overlayTook;
}

void EventPump::CancelPress() {
    if (std::exchange(mGameHasPress, false)) Input::QueuePointerCancel();
}

void EventPump::OnWheel(Vec2 notches) const {
    // The overlay is given the vertical part only; the game gets both, at the last known pointer
    // position.
    if (!DebugGui::FeedWheel(notches.y)) Input::QueueWheel(mPointer, notches);
}

void EventPump::OnKeyDown(const SDL_KeyboardEvent& event) {
    // Repeats are skipped, so a held key is offered once. If the overlay takes it, the flag is
    // false and the release does nothing.
    if (IsBackKey(event) && !event.repeat) mGameHasBackKey = !DebugGui::FeedKey(DebugGui::Key::Escape);
    if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) Paste();
    for (const KeyBinding& key : kKeys) {
        // The code is compared first, so `FeedKey` runs for the matching row alone.
        if (key.code != event.keysym.sym || DebugGui::FeedKey(key.overlayKey)) continue;
        if (key.editKey) Input::QueueKey(*key.editKey);
    }
}

}  // namespace platform
