/*
 * Shows one stage of the pass and turns taps on it into previews, claims or the offer of the paid
 * lane. InitNum must run after both lanes have their rewards, because initialising a lane clears
 * the collect state that UpdateState then draws. Bubbles are hidden by a notification instead of
 * directly: the pass window receives it and calls HideRewardBubble on its rows, this one included.
 */
#include "screens/home/pass/PassItem.h"

#include "engine/scene/Fields.h"
#include "framework/constants/ConstDefine.h"
#include "framework/constants/NotiName.h"
#include "framework/constants/Res.h"
#include "framework/res/AssetLoader.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/ViewExtensions.h"
#include "player/PassManager.h"

namespace Corvane::UI {
namespace {

// Stages count from 0, so the last one is one less than their number.
constexpr int kLastStage = ConstDefine::PASS_ITEM_NUM - 1;
/// A little longer than a row, so that the lengths of rail overlap.
constexpr Vec2 kRailSize{83.0f, 358.0f};
constexpr Color kUnreachedNumber{0.67f, 0.42f, 0.15f, 1.0f};
constexpr float kBubbleHeight = 247.0f;
constexpr float kBubbleHeightWithButton = 308.0f;

void HideAllBubbles() {
    UIWindowBase::SendNotification(NotiName::HIDE_ALL_PASS_REWARD_BUBBLE);
}

}  // namespace

void PassItem::Bind(Fields& fields) {
    left.Bind(fields);
    right.Bind(fields);
    fields(FIELD(leftUnlockTips));
    fields(FIELD(rightUnlockBigTips));
    fields(FIELD(rightUnlockSmallTips));
    fields(FIELD(rightOnlyUnlockSmallTips));
    fields(FIELD(rightGetPassBtn));
    fields(FIELD(rightLockFlag));
    fields(FIELD(vertProgress));
    fields(FIELD(passNumBg));
    fields(FIELD(passNumText));
    fields(FIELD(highlightTopLine));
    fields(FIELD(highlightBottomLine));
}

// The handlers read mIndex at the time of the click, so they can be set up before InitNum gives
// the row its stage.
void PassItem::Awake() {
    const auto onClick = [this](const Button* button, Action action) {
        CorvaneAPIExtension::OnPointerWithSoundClickAsObservable(button).Subscribe(*this, std::move(action));
    };
    onClick(left.bg, [this] { ToggleBubble(left, mIsLeftBubbleDisplayed); });
    onClick(right.bg, [this] { ToggleBubble(right, mIsRightBubbleDisplayed); });
    onClick(rightGetPassBtn, [this] { OfferPaidLane(); });
    for (const PassLane* lane : {&left, &right}) {
        // `lane` is copied because the loop variable ends here; it points to a member of this row,
        // which stays in place.
        onClick(lane->collect, [this, lane] {
            lane->GetRewards(mIndex);
            HideAllBubbles();
        });
    }
}

void PassItem::InitNum(int index) {
    mIndex = index;
    UpdateState();
}

void PassItem::UpdateState() {
    UpdatePassText();
    UpdateLockFlag();
    left.UpdateCollectState(mIndex);
    right.UpdateCollectState(mIndex);
}

void PassItem::UpdatePassText() {
    passNumText->text = mIndex == 0 ? "*" : std::to_string(mIndex);
}

void PassItem::UpdateLockFlag() {
    rightLockFlag->SetActive(!PassManager::Instance().HasUnlockPass());
    // The free lane has no other condition than the stage, so it tells whether the stage is
    // reached even while the paid lane is closed.
    const bool reached = left.IsUnlocked(mIndex);
    passNumBg->sprite =
        AssetLoader::LoadSprite(reached ? "tex_pass_main_reach" : "tex_pass_main_unreach", Res::ATLAS_PASS);
    passNumText->color = reached ? kWhite : kUnreachedNumber;
}

void PassItem::HilightStageIndex(int index) {
    highlightTopLine->SetActive(index == mIndex);
    // The last row has no row after it to be divided from, so it gets the top line alone.
    highlightBottomLine->SetActive(index == mIndex && index < kLastStage);
}

void PassItem::SetCurrentVertProgress(float rate) {
    // A rate of 0.5 gives 179 of the 358 units.
    vertProgress->SetSize({kRailSize.x, kRailSize.y * rate});
}

void PassItem::HideRewardBubble() {
    left.bubble.Hide();
    right.bubble.Hide();
}

void PassItem::ToggleBubble(const PassLane& lane, bool& displayed) {
    if (std::exchange(displayed, false)) return HideAllBubbles();
    // There is nothing to preview without a reward, and an earned one has its collect button or
    // check mark instead.
    if (!lane.Info() || lane.IsUnlocked(mIndex)) return;
    // This reaches the present row too, so it has to come before Show, or it would hide the new
    // bubble again.
    HideAllBubbles();
    &lane == &left ? UpdateLeftRewards() : UpdateRightRewards();
    lane.bubble.Show();
    displayed = true;
}

void PassItem::UpdateLeftRewards() {
    leftUnlockTips->SetActive(!left.PreviewParts());
}

void PassItem::UpdateRightRewards() {
    // The call also fills the bubble. A box or pack turns all three tips off; for a single item
    // exactly one is shown, chosen by whether the lane is open and, if not, whether the stage is
    // reached.
    const bool showTip = !right.PreviewParts();
    const bool laneOpen = PassManager::Instance().HasUnlockPass();
    const bool reached = left.IsUnlocked(mIndex);
    rightUnlockBigTips->SetActive(showTip && laneOpen);
    rightUnlockSmallTips->SetActive(showTip && !laneOpen && !reached);
    rightOnlyUnlockSmallTips->SetActive(showTip && !laneOpen && reached);
    rightGetPassBtn->SetActive(!laneOpen);
    // The taller size makes room for the button, which is there only while the lane is closed.
    right.bubble.SetHeight(laneOpen ? kBubbleHeight : kBubbleHeightWithButton);
}

void PassItem::OfferPaidLane() {
    Windows().OpenUIWindow(WindowKeys::PassBuyView, kAnimated);
    HideAllBubbles();
    mIsLeftBubbleDisplayed = mIsRightBubbleDisplayed = false;
}

}  // namespace Corvane::UI
