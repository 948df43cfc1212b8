#include "engine/ui/Toggle.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kKnobRate = 22.0f;  // Per second.

}  // namespace

void Toggle::Bind(Fields& fields) {
    fields.Optional(FIELD(checkMark));
    fields.Optional(FIELD(background));
    fields.Optional(FIELD(knob));
    fields(FIELD(knobTravel));
    fields(FIELD(interactable));
    bool isOn = IsOn();
    fields(FIELD(isOn));
    onValueChanged.Set(isOn);
}

void Toggle::SetIsOn(bool on) {
    Show(on);
    onValueChanged.Set(on);
    // A window that sets its switches as it opens should not show them sliding.
    if (Time::FrameCount() == mEnabledInFrame) MoveKnob(1.0f);
}

void Toggle::OnEnable() {
    mEnabledInFrame = Time::FrameCount();
    Show(IsOn());
    MoveKnob(1.0f);
}

void Toggle::Update() {
    MoveKnob(1.0f - std::exp(-kKnobRate * Time::Delta()));
}

void Toggle::OnPressChanged(bool pressed) {
    mFeedback.EaseTo(transform(), pressed ? kPressedScale : 1.0f);
}

void Toggle::Show(bool on) const {
    if (checkMark) checkMark->SetActive(on);
    if (background) background->SetActive(!on);
}

void Toggle::MoveKnob(float share) const {
    if (!knob) return;
    const Vec2 at = knob->AnchoredPosition();
    knob->SetAnchoredPosition({Lerp(at.x, IsOn() ? knobTravel : -knobTravel, share), at.y});
}

}  // namespace engine
