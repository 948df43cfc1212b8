/// One tier of the golden rush: its prize, and its target, claim button or tick. A prize of several parts
/// is a chest, whose contents a tap shows in a bubble.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/Rewards.h"
#include "screens/home/pass/PassBubble.h"

namespace Corvane::UI {

class ActivityGoldenRushRewardItem final : public Component {
public:
    Ref<Transform> unreachBg;  ///< The row's background.
    Ref<Button> click;
    Ref<Image> prizeImage;
    Ref<Text> prizeNum;
    Ref<SceneObject> previewHint;
    Ref<Text> goldenNumText;  ///< Its parent is the target badge.
    Ref<Button> claim;
    Ref<SceneObject> collectChecked;
    Ref<SceneObject> collectedGrayArrow;  ///< The veil of a claimed tier, pointing on to the next.
    Ref<SceneObject> collectedGray;       ///< The veil of the last tier.
    PassBubble bubble;

    void Bind(Fields& fields) override;

    void Init(int index, int targetNum, std::vector<GeneralReward> rewards);
    void HideBoxPreview();

protected:
    void Awake() override;

private:
    bool IsChest() const { return mRewards.size() > 1; }
    void ShowPrize();
    void UpdateItem();
    void Claim();
    void ToggleBoxPreview();
    void ShowBoxPreview();

    int mIndex = 0;
    int mTargetNum = 0;
    std::vector<GeneralReward> mRewards;
    bool mIsShowBoxPreview = false;
    Subscription mBoxPreviewDisposable;
};

}  // namespace Corvane::UI
