/*
 * Takes a reward slot from its opening to its flight. The slot's own motion lives in `mMotion`,
 * where `FlyTo` replaces the bobbing that `Breathe` began. The turning of the light and the roll
 * of the count run outside that scope, so `Close` has to kill them by their targets.
 */
#include "screens/game/rewards/RewardSlot.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Fields.h"
#include "framework/i18n/I18N.h"
#include "framework/ui/UIAnimationHelper.h"
#include "framework/utils/CommonUtils.h"

namespace Corvane::UI {
namespace {

constexpr Color kCoinColor{0.9490196f, 0.84313726f, 0.35686275f, 1.0f};
constexpr float kTurnSeconds = 20.0f;
constexpr float kRollSeconds = 0.5f;
constexpr float kBreathHeight = 20.0f;
constexpr float kBreathSeconds = 2.0f;
constexpr float kLightFadeSeconds = 0.3f;
constexpr float kFlightSeconds = 1.1f;

}  // namespace

void RewardSlot::Bind(Fields& fields) {
    fields(FIELD(icon));
    fields(FIELD(count));
    fields(FIELD(light));
    fields(FIELD(group));
    fields(FIELD(lightAngle));
    fields(FIELD(breathDelay));
}

void RewardSlot::Open() {
    // Closing first keeps a reopened slot from putting a second endless turn on its light.
    Close();
    SetActive(true);
    transform().SetLocalPosition(Vec3(0.0f));
    group->alpha = 1.0f;
    light->SetAlpha(1.0f);
    RotateBy(light, 360.0f, kTurnSeconds).Ease(Ease::Linear).Loops(kForever);
}

void RewardSlot::Fill(ItemType type, int amount, SpritePtr sprite, bool rollFromHalf) {
    icon->sprite = std::move(sprite);
    // Has to follow the new sprite, whose size it takes.
    icon->SetNativeSize();

    const bool coins = type == ItemType::Coin;
    const std::string prefix = coins ? "" : "X";
    count->SetActive(true);
    count->color = coins ? kCoinColor : kWhite;
    // An even amount splits exactly: 10 shows 5 at first and rolls up by 5 more.
    count->text = prefix + I18N::FormatN0(rollFromHalf ? amount / 2 : amount);
    if (rollFromHalf) UIAnimationHelper::Instance().TextRollAnim(count, amount / 2, kRollSeconds, prefix);
}

void RewardSlot::Breathe() {
    mMotion.Reset();
    // The slot bobs between its height at this moment and 20 units above, so it has to be in its
    // place before the call. The random part of the delay keeps neighbours out of step.
    LocalMoveYTo(*this, transform().LocalPosition().y + kBreathHeight, kBreathSeconds)
        .Ease(Ease::Linear)
        .Delay(static_cast<float>(CommonUtils::GetRandom()) + breathDelay)
        .Loops(kForever, LoopType::Yoyo)
        .TiedTo(mMotion);
}

Tween RewardSlot::FlyTo(Vec3 target) {
    // Ends the bobbing, which would otherwise pull against the flight.
    mMotion.Reset();
    count->SetActive(false);
    return Sequence(mMotion)
        .Append(MoveTo(*this, target, kFlightSeconds).Ease(Ease::InBack))
        .Join(FadeTo(light, 0.0f, kLightFadeSeconds).Ease(Ease::OutCirc))
        .AppendCallback([this] { transform().SetLocalScale(0.0f); });
}

void RewardSlot::Close() {
    mMotion.Reset();
    Tweens::Kill(light);
    Tweens::Kill(count);
    // Back to the resting angle, from which the next opening starts its turn.
    light->transform().SetRotation(lightAngle);
}

}  // namespace Corvane::UI
