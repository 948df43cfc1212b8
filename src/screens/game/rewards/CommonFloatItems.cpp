/*
 * Pays out a handful of rewards and then shows them as icons that rise and fade from a point in
 * the world. `ShowFloat` keeps a fixed order: cover the screen, hide the cells left from the last
 * use, grant everything in one claim, then place and animate a cell for each reward. The tweens
 * and the return timer share the scope `mShowing`, so going back to the pool ends them together.
 */
#include "screens/game/rewards/CommonFloatItems.h"

#include "engine/reactive/Timers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/constants/Res.h"
#include "framework/pool/PoolManager.h"
#include "framework/ui/UILayerManager.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/ViewExtensions.h"
#include "player/Exchange.h"
#include "screens/game/rewards/GrantReward.h"

namespace Corvane::UI {
namespace {

constexpr size_t kMaxRewards = 5;
constexpr float kLift = 2.0f;  // World units, so that the icons start clear of the player's finger.
constexpr float kStaggerSeconds = 0.2f;
// Counted from the call, not from the last icon. A fifth icon starts at 0.8 s, which leaves 1.7 s
// for its rise and fade before the object is returned.
constexpr float kLifeSeconds = 2.5f;

}  // namespace

CommonFloatItems& CommonFloatItems::Take() {
    return *PoolManager::Instance()->Take(Res::PREFAB_COMMON_FLOAT_REWARDS)->GetComponent<CommonFloatItems>();
}

void CommonFloatItems::Bind(Fields& fields) {
    fields(FIELD(mItemList));
    fields(FIELD(contentRoot));
    fields(FIELD(animationParam));
    fields(FIELD(floatHeight));
    fields(FIELD(offsetX));
}

void CommonFloatItems::ShowFloat(const std::vector<GeneralReward>& rewards, Vec3 worldPos,
                                 std::string_view rewardPos) {
    Pairs pairs;
    for (const auto& [type, count] : rewards) pairs.emplace_back(type, static_cast<uint16_t>(count));
    ShowFloat(pairs, worldPos, rewardPos);
}

void CommonFloatItems::ShowFloat(const Pairs& rewards, Vec3 worldPos, std::string_view rewardPos) {
    // Comes before the grant and before the screen is covered, so a refused list changes nothing.
    // An empty list passes and merely waits out the timer.
    if (rewards.size() > kMaxRewards) return ReturnToPool();
    CoverScreen();
    HideCells();

    // All the parts, with what the caller took for them.
    Exchange::Claim([&] {
        for (const auto& [type, count] : rewards) GrantReward(type, count, rewardPos);
    });
    // The lift is added in world units before the conversion, because the cells are placed in the
    // local space of `contentRoot`.
    const Vec2 origin(contentRoot->InverseTransformPoint(worldPos + Vec3(0.0f, kLift, 0.0f)));
    // A lone icon rises from the middle. Otherwise even indices start on the left and odd ones on
    // the right, so with an offset of 50 three icons start at -50, 50 and -50; the first and third
    // are kept apart by their 0.4 s of stagger.
    const float spread = rewards.size() == 1 ? 0.0f : offsetX;
    for (size_t i = 0; i < rewards.size(); ++i) {
        const auto [type, count] = rewards[i];
        // `mItemList` has to hold at least as many cells as there are rewards, up to five.
        CommonItem1& cell = *mItemList.at(i);
        cell.SetActive(true);
        cell.SetData(type, count);
        Float(cell, origin + Vec2(i % 2 == 0 ? -spread : spread, 0.0f),
              kStaggerSeconds * static_cast<float>(i));
    }
    Timers::After(mShowing, kLifeSeconds, [this] { ReturnToPool(); });
}

void CommonFloatItems::HideCells() {
    for (CommonItem1* cell : mItemList) cell->SetActive(false);
}

void CommonFloatItems::CoverScreen() {
    SetActive(true);
    Transform& rect = transform();
    rect.SetParent(Windows().UILayerManager().GetParentTransform(UIType::TopBar));
    rect.SetLocalScale(1.0f);
    rect.SetAnchors(Vec2(0.0f), Vec2(1.0f));
    rect.SetOffsets(Vec2(0.0f), Vec2(0.0f));
}

void CommonFloatItems::Float(CommonItem1& cell, Vec2 from, float delay) {
    auto& group = CorvaneAPIExtension::GetComponentExt<CanvasGroup>(cell);
    // Hidden until its delay has passed, or a later icon would wait in full view at its starting
    // point.
    group.alpha = 0.0f;
    cell.transform().SetAnchoredPosition(from);
    const auto& [rise, fade, seconds] = animationParam;
    Sequence(mShowing)
        .AppendInterval(delay)
        .AppendCallback([&group] { group.alpha = 1.0f; })
        .Append(AnchoredMoveYTo(cell, from.y + floatHeight, seconds).Ease(rise))
        .Join(FadeTo(group, 0.0f, seconds).Ease(fade));
}

void CommonFloatItems::ReturnToPool() {
    // Ends the tweens and the timer first, so that none of them touches the object once the pool
    // can hand it out again.
    mShowing.Reset();
    SetActive(false);
    PoolManager::Instance()->Return(Res::PREFAB_COMMON_FLOAT_REWARDS, &object());
}

}  // namespace Corvane::UI
