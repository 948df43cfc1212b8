/// A switch or a checkbox: each tap turns it over.
#pragma once

#include "engine/input/Handlers.h"
#include "engine/reactive/Subject.h"
#include "engine/ui/PressFeedback.h"

namespace engine {

class Toggle final : public TapHandler {
public:
    // All optional.
    Ref<SceneObject> checkMark;   ///< Active while on.
    Ref<SceneObject> background;  ///< Active while off.
    Ref<Transform> knob;          ///< Slides to x = `knobTravel` when on, and as far left when off.
    float knobTravel = 40.0f;
    bool interactable = true;

    /// A subscriber hears the present state at once and then every change, by tap or by `SetIsOn`.
    Observable<bool> onValueChanged;

    void Bind(Fields& fields) override;

    bool IsOn() const { return onValueChanged.Get(); }
    void SetIsOn(bool on);
    bool Operable() const override { return IsRunning() && interactable; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnPressChanged(bool pressed) override;
    void OnTap(const PointerEvent& /*event*/) override { SetIsOn(!IsOn()); }

private:
    void Show(bool on) const;
    void MoveKnob(float share) const;

    PressFeedback mFeedback;
    int64_t mEnabledInFrame = 0;
};

}  // namespace engine
