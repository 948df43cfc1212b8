/*
 * Shows the chest as locked, waiting or ready, previews its content in a bubble, and hands out
 * what is ready in one go. Awake builds the reward description once; the preview and the claim
 * both read it. The ready number is not stored but computed from PassManager and the player's
 * record, so a claim has to raise the record before UpdateNum runs.
 */
#include "screens/home/pass/PassSpecialRewardItem.h"

#include "engine/scene/Fields.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/ViewExtensions.h"
#include "player/Exchange.h"
#include "player/PassManager.h"
#include "player/RewardDataWrapper.h"
#include "player/UserProxy.h"
#include "screens/home/pass/PassLane.h"
#include "services/analytics/GameLogManager.h"

namespace Corvane::UI {
namespace {

/// The reward mode of the analytics.
constexpr int kSpecialMode = 2;

// Rewards earned so far minus those already collected: 5 earned and 3 collected leave 2 ready.
int ReadyCount() {
    return PassManager::Instance().ComputePassSpecialRewardNum() - Player().HasGotPassSpecialRewardNum();
}

}  // namespace

void PassSpecialRewardItem::Bind(Fields& fields) {
    fields(FIELD(bg));
    fields(FIELD(collectBtn));
    fields(FIELD(boxBg));
    fields(FIELD(numParent));
    fields(FIELD(numText));
    fields(FIELD(lockFlag));
    fields(FIELD(grayMask));
    fields(FIELD(tipsText));
    fields(FIELD(vertProgress));
    fields("spRewardBubble", mBubble.node);
    fields("spRewardBgTrans", mBubble.background);
    fields("spRewards", mBubble.cells);
}

void PassSpecialRewardItem::Awake() {
    mSpItemInfo = PassManager::Instance().BuildPassItemInfo(PassManager::kSpecialRewardId);
    const auto clicks = CorvaneAPIExtension::OnPointerWithSoundClickAsObservable;
    clicks(bg).Subscribe(*this, [this] { HidePreviewBubble(); });
    // The box toggles its own preview, while a click on bg can only hide it.
    clicks(boxBg).Subscribe(*this, [this] { mBubble.IsShown() ? HidePreviewBubble() : ShowRewardPreview(); });
    clicks(collectBtn).Subscribe(*this, [this] { GetRewards(); });
}

void PassSpecialRewardItem::UpateItemWhenUnlock() {
    HidePreviewBubble();
    // Passing 0 keeps the collect button away from a locked chest, whatever ReadyCount would say.
    ShowState(true, 0);
}

void PassSpecialRewardItem::UpdateItem() {
    HidePreviewBubble();
    UpdateNum();
}

void PassSpecialRewardItem::UpdateNum() {
    SetVertProgressVisible(true);
    ShowState(false, ReadyCount());
}

// The collect button and the tips are opposites, so exactly one of them shows. A count below zero
// is treated like none.
void PassSpecialRewardItem::ShowState(bool locked, int ready) {
    grayMask->SetActive(locked);
    lockFlag->SetActive(locked);
    numParent->SetActive(ready > 0);
    numText->text = std::to_string(ready);
    collectBtn->SetActive(ready > 0);
    tipsText->SetActive(ready <= 0);
}

void PassSpecialRewardItem::ShowRewardPreview() {
    if (!mSpItemInfo) return;
    mBubble.ShowParts(BuildRewardData(*mSpItemInfo), PassBubble::kPaidPadding);
    mBubble.Show();
}

void PassSpecialRewardItem::GetRewards() {
    HidePreviewBubble();
    // Read once, so that the amount granted, the number added to the record and the logged number
    // agree.
    const int ready = ReadyCount();
    if (!mSpItemInfo || ready <= 0) return;
    // Filled part by part, because the bundle's list constructors would cut the coins to 16 bits.
    RewardDataWrapper bundle;
    for (const auto& [type, count] : BuildRewardData(*mSpItemInfo, ready)) bundle.AssignItemNum(type, count);
    Exchange::Claim([&] {  // The popup's grant and the count of the rewards collected.
        Windows().OpenUIWindow(WindowKeys::ChapRewardUI, kAnimated).Refresh({bundle, "pass_sp_reward"});
        Player().SetHasGotPassSpecialRewardNum(Player().HasGotPassSpecialRewardNum() + ready);
    });
    // The record now includes this claim, so the button gives way to the tips unless more has been
    // earned.
    UpdateNum();
    GameLogManager::Instance().SendGetPassRewardLog(kSpecialMode, ready);
}

}  // namespace Corvane::UI
