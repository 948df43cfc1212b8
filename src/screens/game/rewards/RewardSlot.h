/// One reward of the reward popup: its icon and count in front of a turning light.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/Rewards.h"

namespace Corvane::UI {

class RewardSlot final : public Component {
public:
    Ref<Image> icon;
    Ref<Text> count;
    Ref<Image> light;
    Ref<CanvasGroup> group;
    float lightAngle = 0.0f;   ///< Where the light rests, so that neighbours do not turn in step.
    float breathDelay = 0.0f;  ///< Seconds.

    void Bind(Fields& fields) override;

    /// Shows the slot whole again and sets its light turning.
    void Open();
    /// With `rollFromHalf` the count runs up from half its value.
    void Fill(ItemType type, int amount, SpritePtr sprite, bool rollFromHalf);
    /// Bobs up and down until it flies or closes.
    void Breathe();
    /// Starts the flight to a world position, at the end of which the slot vanishes.
    Tween FlyTo(Vec3 target);
    void Close();

private:
    Scope mMotion;
};

}  // namespace Corvane::UI
