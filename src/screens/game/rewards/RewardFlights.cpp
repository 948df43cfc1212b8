/*
 * Times the flights of the items and the coins on sequences that belong to the caller's scope, and
 * ends both through `Finish`. Items are moved by their own slots and leave pooled sparks behind,
 * while the coins are pooled objects launched all at once. What is borrowed stays in a list until
 * `Reset`. The coin flight resets itself at its end; the item flight leaves that to its owner.
 */
#include "screens/game/rewards/RewardFlights.h"

#include <cmath>
#include <utility>

#include "framework/constants/NotiName.h"
#include "framework/constants/Res.h"
#include "framework/pool/PoolManager.h"
#include "framework/ui/UIAnimationHelper.h"
#include "framework/ui/UIWindowBase.h"
#include "screens/game/rewards/FlyCoinItem.h"

namespace Corvane::UI {
namespace {

constexpr float kItemStagger = 0.2f;
constexpr float kItemFlySeconds = 1.2f;
constexpr float kBasketSeconds = 0.3f;
constexpr float kSparkScale = 2.0f;

constexpr int kCoins = 6;
constexpr float kCoinDelay = 0.11f;
constexpr float kCoinSeconds = 0.9f;
constexpr float kBalanceDelay = 0.8f;
constexpr float kSwarmRadius = 120.0f;

// `done` may be empty; the notification goes out either way.
void Finish(const Action& done) {
    if (done) done();
    UIWindowBase::SendNotification(NotiName::UPDATE_COIN_VIEW);
}

}  // namespace

void ItemFlight::Start(const std::vector<RewardSlot*>& slots, Transform& basket, Transform& landing,
                       Scope& owner, Action done) {
    const Sequence flights(owner);
    flights.Append(ScaleTo(basket, 1.0f, kBasketSeconds).Ease(Ease::OutBack));
    for (size_t i = 0; i < slots.size(); ++i) {
        // Inserted times count from the start of the sequence, so the first slot leaves while the
        // basket is still growing and the others follow at 0.2, 0.4 and 0.6 s. `landing` is held
        // by reference and has to outlive the flights.
        flights.InsertCallback(kItemStagger * static_cast<float>(i), [this, slot = slots[i], &landing] {
            slot->FlyTo(landing.Position()).OnComplete([this, &landing] { Spark(landing); });
        });
    }
    flights.InsertCallback(kItemFlySeconds, [done = std::move(done)] { Finish(done); });
}

void ItemFlight::Spark(Transform& landing) {
    SceneObject& spark = *PoolManager::Instance()->Take(Res::PREFAB_WIN_GOLD_SPARK);
    spark.transform().SetParent(&landing);
    spark.transform().SetLocalScale(kSparkScale);
    spark.transform().SetAnchoredPosition(Vec2(0.0f));
    mSparks.emplace_back(&spark);
}

void ItemFlight::Reset() {
    // The list is emptied before anything is returned, so a second reset has nothing to give back
    // twice.
    for (SceneObject* spark : std::exchange(mSparks, {})) {
        PoolManager::Instance()->Return(Res::PREFAB_WIN_GOLD_SPARK, spark);
    }
}

void CoinFlight::Start(const Route& route, int coins, Scope& owner, Action done) {
    for (int i = 0; i < kCoins; ++i) {
        // The coins stray in directions 60 degrees apart, by turns 120 and 84 units far: the first
        // by (120, 0), the second by about (42, 73).
        const float angle = 360.0f * kDegToRad * static_cast<float>(i) / kCoins;
        const float radius = kSwarmRadius * (i % 2 == 0 ? 1.0f : 0.7f);
        Launch(route, radius * Vec2(std::cos(angle), std::sin(angle)));
    }

    // The roll takes a change, not a target, hence the minus sign here and the plain count for the
    // balance.
    UIAnimationHelper::Instance().TextRollAnim(&route.count, -coins, kCoinSeconds);
    Sequence(owner)
        .Insert(kCoinSeconds, WindowFade(route.group, 0.0f))
        .InsertCallback(kBalanceDelay,
                        [&balance = route.balance, coins] {
                            // The capture binds to the text itself, not to `route`, which may be
                            // gone by the time this runs.
                            UIAnimationHelper::Instance().TextRollAnim(&balance, coins, kCoinSeconds);
                        })
        .InsertCallback(kCoinDelay + kCoinSeconds, [this, done = std::move(done)] {
            // The coins go back first, so that `done` finds the flight already cleared.
            Reset();
            Finish(done);
        });
}

void CoinFlight::Launch(const Route& route, Vec2 stray) {
    SceneObject& object = *PoolManager::Instance()->Take(Res::PREFAB_COIN);
    mCoins.emplace_back(&object);
    FlyCoinItem& coin = *object.GetComponent<FlyCoinItem>();
    coin.SetDefaultSorting();
    coin.transform().SetParent(&route.layer);
    coin.transform().SetLocalScale(1.0f);
    coin.transform().SetPosition(route.from);
    coin.SetActive(true);
    // The swing starts at once and the path 0.11 s later, but both end at 1.01 s, when the coins
    // are returned.
    coin.Stray(stray, kCoinDelay + kCoinSeconds);
    MoveAlong(coin, {route.bend, route.to}, kCoinSeconds).Ease(Ease::InOutQuad).Delay(kCoinDelay);
}

void CoinFlight::Reset() {
    for (SceneObject* coin : std::exchange(mCoins, {})) {
        // A tween left running would go on moving the coin after its return to the pool.
        Tweens::Kill(coin->GetComponent<FlyCoinItem>());
        coin->SetActive(false);
        PoolManager::Instance()->Return(Res::PREFAB_COIN, coin);
    }
}

}  // namespace Corvane::UI
