/// A control that reports taps. It shrinks and darkens (or shows its pressed sprite) under the pointer.
///
///     Image: {sprite: tex_btn_jade}
///     Button: {pressedSprite: tex_btn_jade_pressed, disabledSprite: tex_btn_disabled}
#pragma once

#include "engine/input/Handlers.h"
#include "engine/reactive/Subject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PressFeedback.h"

namespace engine {

class Button final : public TapHandler {
public:
    // For the image on the button's own object; without them the graphic is tinted instead.
    SpritePtr pressedSprite;
    SpritePtr disabledSprite;
    float pressedScale = 0.95f;  ///< 1 for a backdrop or a wide row, which should keep still.

    Subject<> onClick;

    void Bind(Fields& fields) override;

    /// A button that is not interactable still catches taps, and ignores them.
    bool Interactable() const { return mInteractable; }
    void SetInteractable(bool interactable);
    bool Operable() const override { return IsRunning() && mInteractable; }

protected:
    void OnEnable() override { ShowState(); }
    void OnDisable() override { OnPressChanged(false); }
    void OnPressChanged(bool pressed) override;
    void OnTap(const PointerEvent& /*event*/) override { onClick.Emit(); }

private:
    void ShowState();

    bool mInteractable = true;
    bool mPressed = false;
    SpritePtr mStateSprite;  // Shown in place of the image's own.
    SpritePtr mOwnSprite;
    PressFeedback mFeedback;
};

}  // namespace engine
