/// The two flights of the reward popup's collection. Each borrows its effects from the pools and gives them
/// back when it is reset, and each calls back once when it is over, before the coin counters are refreshed.
#pragma once

#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/scene/CustomParam.h"
#include "screens/game/rewards/RewardSlot.h"

namespace Corvane::UI {

/// Fades over the time and curve that the scene gives to windows.
Tween WindowFade(auto&& target, float alpha) {
    const AnimationParam& fade = CustomParam::Instance()->windowFadeToParam;
    return FadeTo(target, alpha, fade.Duration).Ease(fade.AnimationCurve);
}

/// The items fly one after another into the basket, which comes up to catch them, and each lights a spark
/// where it lands. The sparks stay until the reset.
class ItemFlight {
public:
    void Start(const std::vector<RewardSlot*>& slots, Transform& basket, Transform& landing, Scope& owner,
               Action done);
    void Reset();

private:
    void Spark(Transform& landing);

    std::vector<Ref<SceneObject>> mSparks;
};

/// Six coins swarm along a bent path from where the coins are shown to the balance, while the count shown
/// there runs down and the balance counts them in.
class CoinFlight {
public:
    struct Route {
        Vec3 from, bend, to;  ///< World positions.
        Text& count;          ///< Where the coins are shown; it fades with its group when it has run down.
        CanvasGroup& group;
        Text& balance;
        Transform& layer;  ///< What the coins fly under.
    };

    void Start(const Route& route, int coins, Scope& owner, Action done);
    void Reset();

private:
    void Launch(const Route& route, Vec2 stray);

    std::vector<Ref<SceneObject>> mCoins;
};

}  // namespace Corvane::UI
