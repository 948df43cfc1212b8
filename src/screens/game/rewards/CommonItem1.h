/// A cell that shows one reward as its icon and count (template piece `reward_cell`).
#pragma once

#include <cstdint>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/Rewards.h"

namespace Corvane::UI {

class CommonItem1 final : public Component {
public:
    Ref<Image> icon;
    Ref<Text> txtCount;
    Ref<Transform> numTrans;

    void Bind(Fields& fields) override;

    /// Anything but the four items and coins leaves the cell as it is.
    void SetData(ItemType type, uint16_t count);
};

}  // namespace Corvane::UI
