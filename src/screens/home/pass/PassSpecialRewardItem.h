/// The chest below the last stage of the pass, which the paid lane earns again for every further step.
#pragma once

#include <optional>

#include "engine/ui/Button.h"
#include "screens/home/pass/PassBubble.h"

namespace Corvane::UI {

class PassSpecialRewardItem final : public Component {
public:
    Ref<Button> bg;
    Ref<Button> collectBtn;
    Ref<Button> boxBg;
    Ref<SceneObject> numParent;
    Ref<Text> numText;
    Ref<SceneObject> lockFlag;
    Ref<SceneObject> grayMask;
    Ref<SceneObject> tipsText;
    Ref<SceneObject> vertProgress;

    void Bind(Fields& fields) override;

    /// Shows the chest as still locked.
    void UpateItemWhenUnlock();
    /// Shows the chest as open to the player, with the number that are ready.
    void UpdateItem();
    void UpdateNum();
    void SetVertProgressVisible(bool visible) { vertProgress->SetActive(visible); }

    void ShowRewardPreview();
    void HidePreviewBubble() { mBubble.Hide(); }
    /// Takes all that are ready at once.
    void GetRewards();

private:
    void Awake() override;
    void ShowState(bool locked, int ready);

    PassBubble mBubble;
    std::optional<PassItemInfo> mSpItemInfo;
};

}  // namespace Corvane::UI
