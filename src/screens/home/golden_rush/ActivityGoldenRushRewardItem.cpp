/*
 * Draws one reward row, pays its prize and previews chest contents. The owning view calls Init(),
 * which stores the tier and draws it; UpdateItem() then derives the row's look from the
 * ActivityManager, and runs again after a claim. Taps arrive through the two subscriptions made in
 * Awake(). Rows do not know each other: a tap sends a notification carrying the row's index, and
 * the view closes the other bubbles.
 */
#include "screens/home/golden_rush/ActivityGoldenRushRewardItem.h"

#include <fmt/core.h>

#include "engine/reactive/Timers.h"
#include "engine/scene/Fields.h"
#include "framework/constants/NotiName.h"
#include "framework/ui/UIHelper.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/utils/ViewExtensions.h"
#include "player/ActivityManager.h"
#include "player/Exchange.h"
#include "screens/game/rewards/CommonFloatItems.h"
#include "services/analytics/GameLogManager.h"

namespace Corvane::UI {
namespace {

// Counted from 0, so the fifth row is the last; it gets the veil without an arrow, as no tier
// follows it.
constexpr int kLastTier = 4;
constexpr float kPreviewSeconds = 3.0f;

}  // namespace

void ActivityGoldenRushRewardItem::Bind(Fields& fields) {
    fields(FIELD(unreachBg));
    fields(FIELD(click));
    fields(FIELD(prizeImage));
    fields(FIELD(prizeNum));
    fields(FIELD(previewHint));
    fields(FIELD(goldenNumText));
    fields(FIELD(claim));
    fields(FIELD(collectChecked));
    fields(FIELD(collectedGrayArrow));
    fields(FIELD(collectedGray));
    fields("bubbleRewardNode", bubble.node);
    fields("bubbleItemRewardBgTrans", bubble.background);
    fields("bubbleItemRewards", bubble.cells);
}

void ActivityGoldenRushRewardItem::Awake() {
    using CorvaneAPIExtension::OnPointerWithSoundClickAsObservable;
    OnPointerWithSoundClickAsObservable(claim.Get()).Subscribe(*this, [this] { Claim(); });
    OnPointerWithSoundClickAsObservable(click.Get()).Subscribe(*this, [this] { ToggleBoxPreview(); });
}

// The index is both the row's place and the key of its claim mark. The view calls this on each
// opening, so any bubble left from before is hidden first.
void ActivityGoldenRushRewardItem::Init(int index, int targetNum, std::vector<GeneralReward> rewards) {
    mIndex = index;
    mTargetNum = targetNum;
    mRewards = std::move(rewards);
    goldenNumText->text = fmt::format("x{}", targetNum);
    HideBoxPreview();
    ShowPrize();
    UpdateItem();
}

// An empty prize shows no picture, a single one shows its item and count, and two or more show a
// chest. With three parts the picture is GetBoxPng(3), the count is hidden and the preview hint
// appears.
void ActivityGoldenRushRewardItem::ShowPrize() {
    prizeImage->SetActive(!mRewards.empty());
    prizeNum->SetActive(mRewards.size() == 1);
    previewHint->SetActive(IsChest());
    if (IsChest()) {
        prizeImage->sprite = UIHelper::GetBoxPng(static_cast<int>(mRewards.size()));
    } else if (!mRewards.empty()) {
        prizeImage->sprite = UIHelper::GetItemSprite(mRewards.front().itemType);
        prizeNum->text = fmt::format("x{}", mRewards.front().itemNum);
    }
}

// Exactly one of target badge, claim button and tick is shown. With a target of 30, a total of 29
// shows the badge, while 30 shows the button until the claim and the tick after it.
void ActivityGoldenRushRewardItem::UpdateItem() {
    const ActivityManager& activities = ActivityManager::Instance();
    const bool reached = activities.GetGoldenRushCollectNum() >= mTargetNum;
    const bool claimed = reached && activities.GetGoldenRushCollectState(mIndex);
    goldenNumText->transform().Parent()->SetActive(!reached);
    claim->SetActive(reached && !claimed);
    collectChecked->SetActive(claimed);
    collectedGrayArrow->SetActive(claimed && mIndex < kLastTier);
    collectedGray->SetActive(claimed && mIndex >= kLastTier);
}

void ActivityGoldenRushRewardItem::Claim() {
    ActivityManager& activities = ActivityManager::Instance();
    // Stops a repeated tap from paying the tier again.
    if (mRewards.empty() || activities.GetGoldenRushCollectState(mIndex)) return;
    const std::string source = "event_" + activities.GetFirstInProgressActivityName();
    // The mark and the grant are one save: no crash can make the tier pay twice, or mark it unpaid.
    Exchange::Claim([&] {
        activities.SetGoldenRushCollectState(mIndex);
        CommonFloatItems::Take().ShowFloat(mRewards, unreachBg->Position() - Vec3(0.0f, 1.0f, 0.0f), source);
    });
    // Runs after the claim so that it reads the new mark and swaps the button for the tick.
    UpdateItem();
    GameLogManager::Instance().SendActivityGetRewardLog(source, mIndex);
}

void ActivityGoldenRushRewardItem::ToggleBoxPreview() {
    // The index spares this row. If its own bubble were closed here too, mIsShowBoxPreview would
    // be false below and a second tap would reopen the bubble instead of closing it. Single prizes
    // send it as well, so tapping one closes a bubble open elsewhere.
    UIWindowBase::SendNotification(NotiName::HIDE_ALL_ACTIVITY_REWARD_BUBBLE, mIndex);
    if (IsChest()) mIsShowBoxPreview ? HideBoxPreview() : ShowBoxPreview();
}

void ActivityGoldenRushRewardItem::ShowBoxPreview() {
    bubble.ShowParts(mRewards, PassBubble::kFreePadding);
    bubble.Show();
    mIsShowBoxPreview = true;
    mBoxPreviewDisposable = Timers::After(*this, kPreviewSeconds, [this] { HideBoxPreview(); });
}

void ActivityGoldenRushRewardItem::HideBoxPreview() {
    bubble.Hide();
    mIsShowBoxPreview = false;
    // Without this, an old timer could cut a new preview short: opened at 0 s, closed at 1 s and
    // reopened at 2 s, it would vanish at 3 s.
    mBoxPreviewDisposable.Dispose();
}

}  // namespace Corvane::UI
