/// Grants up to five rewards and floats their icons up from where they were earned. It is pooled and
/// returns itself:
///
///     CommonFloatItems::Take().ShowFloat(rewards, button->transform().Position(), "task");
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "framework/display/AnimationParam.h"
#include "screens/game/rewards/CommonItem1.h"

namespace Corvane::UI {

class CommonFloatItems final : public Component {
public:
    using Pairs = std::vector<std::pair<ItemType, uint16_t>>;

    std::vector<Ref<CommonItem1>> mItemList;
    Ref<Transform> contentRoot;
    AnimationParamXY animationParam;  ///< X eases the rise and Y the fade.
    float floatHeight = 30.0f;
    float offsetX = 50.0f;

    /// A fresh one from the pool.
    static CommonFloatItems& Take();

    void Bind(Fields& fields) override;

    /// More than five rewards are neither granted nor shown. `rewardPos` is their source in the analytics.
    void ShowFloat(const Pairs& rewards, Vec3 worldPos, std::string_view rewardPos);
    /// Cuts each count to 16 bits.
    void ShowFloat(const std::vector<GeneralReward>& rewards, Vec3 worldPos, std::string_view rewardPos);

protected:
    void Awake() override { HideCells(); }

private:
    void HideCells();
    void CoverScreen();
    void Float(CommonItem1& cell, Vec2 from, float delay);
    void ReturnToPool();

    Scope mShowing;
};

}  // namespace Corvane::UI
