/*
 * Keeps the look of the button's graphic in step with its state. Pressing, enabling and changes of
 * interactability lead to ShowState, which picks a sprite or a tint.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

constexpr Color kPressedTint{0.9f, 0.9f, 0.9f, 1.0f};
constexpr Color kDisabledTint{0.7f, 0.7f, 0.7f, 1.0f};

}  // namespace

void Button::Bind(Fields& fields) {
    fields(FIELD(pressedSprite));
    fields(FIELD(disabledSprite));
    fields(FIELD(pressedScale));
    fields("interactable", mInteractable);
}

void Button::SetInteractable(bool interactable) {
    mInteractable = interactable;
    ShowState();
}

void Button::OnPressChanged(bool pressed) {
    // Disabling also reports a release, which must not start an animation on a button that was not
    // pressed.
    if (pressed == mPressed) return;
    mPressed = pressed;
    mFeedback.EaseTo(transform(), pressed ? pressedScale : 1.0f);
    ShowState();
}

void Button::ShowState() {
    Graphic* graphic = object().GetComponent<Graphic>();
    if (!graphic) return;
    // Being disabled outranks being pressed; null means the image's own sprite.
    const SpritePtr wanted = !mInteractable ? disabledSprite : (mPressed ? pressedSprite : nullptr);
    const Color tint = !mInteractable ? kDisabledTint : (mPressed ? kPressedTint : kWhite);
    graphic->tint = wanted ? kWhite : tint;

    auto* image = dynamic_cast<Image*>(graphic);
    if (!image) return;
    // The game may have given the image another sprite meanwhile; that one is its own from now on.
    if (!mStateSprite || image->sprite != mStateSprite) mOwnSprite = image->sprite;
    // Remembered so that going from one state sprite to another does not mistake the first for the
    // image's own.
    mStateSprite = wanted;
    image->sprite = wanted ? wanted : mOwnSprite;
}

}  // namespace engine
