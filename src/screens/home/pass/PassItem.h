/// One stage's row in the pass window: its free and its paid reward on either side of the numbered rail.
#pragma once

#include "screens/home/pass/PassLane.h"

namespace Corvane::UI {

class PassItem final : public Component {
public:
    PassLane left{PassLane::Side::Left};
    PassLane right{PassLane::Side::Right};

    // What the bubble of a single item says.
    Ref<SceneObject> leftUnlockTips;
    Ref<SceneObject> rightUnlockBigTips;        ///< The lane is open: reach the stage.
    Ref<SceneObject> rightUnlockSmallTips;      ///< Reach the stage and open the lane.
    Ref<SceneObject> rightOnlyUnlockSmallTips;  ///< The stage is reached: open the lane.
    Ref<Button> rightGetPassBtn;

    Ref<SceneObject> rightLockFlag;
    Ref<Transform> vertProgress;
    Ref<Image> passNumBg;
    Ref<Text> passNumText;
    Ref<SceneObject> highlightTopLine;
    Ref<SceneObject> highlightBottomLine;

    void Bind(Fields& fields) override;

    void InitLeftItem(const PassItemInfo& info) { left.InitItem(info); }
    void InitRightItem(const PassItemInfo& info) { right.InitItem(info); }
    /// Makes this the row of a stage and shows its state.
    void InitNum(int index);
    /// Brings the badge, the padlock and both collect buttons up to date.
    void UpdateState();

    /// Marks the row when `index` is its stage, and unmarks it otherwise.
    void HilightStageIndex(int index);
    /// How much of the row's length of rail is filled, from 0 to 1.
    void SetCurrentVertProgress(float rate);
    void HideRewardBubble();

private:
    void Awake() override;
    void UpdatePassText();
    void UpdateLockFlag();
    void ToggleBubble(const PassLane& lane, bool& displayed);
    void UpdateLeftRewards();
    void UpdateRightRewards();
    void OfferPaidLane();

    int mIndex = -1;
    bool mIsLeftBubbleDisplayed = false;
    bool mIsRightBubbleDisplayed = false;
};

}  // namespace Corvane::UI
