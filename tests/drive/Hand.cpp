/*
 * Turns gestures into queued input events, with a fixed frame after each so that the game handles
 * one before the next arrives. Longer gestures are built from `Press`, `Move` and `Release`; keys
 * and text first need a focused field.
 */
#include "drive/Hand.h"

#include "drive/Refusal.h"
#include "engine/core/Frame.h"
#include "engine/input/EventSystem.h"

namespace drive::Hand {
namespace {

using namespace engine;

constexpr int kDragFrames = 12;
constexpr float kRestSeconds = 0.5f;

constexpr std::pair<std::string_view, EditKey> kKeys[] = {
    {"enter", EditKey::Enter}, {"backspace", EditKey::Backspace}, {"delete", EditKey::Delete},
    {"left", EditKey::Left},   {"right", EditKey::Right},         {"home", EditKey::Home},
    {"end", EditKey::End},
};

void Step() {
    Frame::Step(Frame::kFixedStep);
}

void PressAndMove(Vec2 from, Vec2 to) {
    Press(from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // Starts at 1 so that the pointer moves in the first frame, and the twelfth fraction is
        // 12/12, which ends the path on `to`.
        Move(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    }
}

void RequireFocus() {
    if (!EventSystem::Instance().Focus()) throw Refusal("no input field has the focus");
}

}  // namespace

void Press(Vec2 point) {
    Input::QueuePointerDown(point);
    Step();
}

void Move(Vec2 point) {
    Input::QueuePointerMove(point);
    Step();
}

void Release(Vec2 point) {
    Input::QueuePointerUp(point);
    Step();
}

void Tap(Vec2 point) {
    Press(point);
    Release(point);
}

void Drag(Vec2 from, Vec2 to) {
    PressAndMove(from, to);
    Release(to);
}

void Pull(Vec2 from, Vec2 to) {
    PressAndMove(from, to);
    // Frames pass with the pointer down and still, so the speed of the pull has died away by the
    // release.
    Frame::Run(kRestSeconds);
    Release(to);
}

void Back() {
    Input::QueueBack();
    Step();
}

void Type(const std::string& text) {
    RequireFocus();
    Input::QueueText(text);
    Step();
}

void PressKey(const std::string& name) {
    RequireFocus();
    for (const auto& [keyName, key] : kKeys) {
        if (keyName != name) continue;
        Input::QueueKey(key);
        return Step();
    }
    throw Refusal("unknown key \"" + name + "\"");
}

}  // namespace drive::Hand
