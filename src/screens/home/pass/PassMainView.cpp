/*
 * Runs the pass window from opening to closing. An opening builds the rows first and then marks
 * the next stage, because each row compares that stage with the number it has just been given. The
 * progress display and the first scroll position follow the same next stage. The mediator passes
 * clicks and notifications on to the view, and any drag or scrolling hides the open bubbles.
 */
#include "screens/home/pass/PassMainView.h"

#include <algorithm>

#include "engine/reactive/Timers.h"
#include "engine/scene/Fields.h"
#include "framework/constants/ConstDefine.h"
#include "framework/ui/UIManager.h"
#include "player/PassManager.h"
#include "player/UserProxy.h"
#include "services/analytics/GameLogManager.h"

namespace Corvane::UI {
namespace {

constexpr int kStages = ConstDefine::PASS_ITEM_NUM;
constexpr float kRowDistance = 343.0f;
/// From the middle of the screen to the middle of the paid lane, as a share of the width.
constexpr float kPaidLaneOffset = 0.25f;

/// `kStages` once the last stage is reached.
int NextStage() {
    // An index below 1 counts as stage 1. The upper bound is one more than the last row's stage,
    // which is how the callers recognise a finished pass.
    return std::clamp(PassManager::Instance().GetHilightIndex(), 1, kStages);
}

}  // namespace

void PassMainView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(passItems));
    fields(FIELD(specialRewardItem));
    fields(FIELD(activateBtn));
    fields(FIELD(goldenTicket));
    fields(FIELD(timerText));
    fields(FIELD(nextStageText));
    fields(FIELD(stageProgress));
    fields(FIELD(progressText));
    fields(FIELD(close));
    fields(FIELD(help));
    fields(FIELD(passRect));
    fields(FIELD(scrollRect));
}

void PassMainView::OnOpen() {
    UIWindowBase::OnOpen();
    GameLogManager::Instance().SendShowWindowLog("pass");
    SendNotification(NotiName::HIDE_WIN_BOX);
    // Has to come before the rows and the progress are drawn, as they all read the pass
    // afterwards.
    PassManager::Instance().CheckPassValid();
    RefreshActivateBtn();
    BuildRows();
    HilightStageIndex();
    HideAllPassRewardBubble();

    const int next = NextStage();
    ShowProgress(next);
    timerText->text = PassManager::Instance().GetPassTimer();
    // Waits a frame so that the scroll range is read after the rows have been switched on or off.
    // ScrollPos grows down the list while the normalized position falls, hence the subtraction.
    Timers::NextFrame(*this, [this, next] {
        scrollRect->SetVerticalNormalizedPosition(1.0f - ScrollPos(static_cast<float>(next)));
    });
}

void PassMainView::BuildRows() {
    const PassManager& pass = PassManager::Instance();
    for (int stage = 0; stage < std::ssize(passItems); ++stage) {
        PassItem& row = *passItems[stage];
        // The template may hold more rows than there are stages; the surplus is hidden and gets no
        // reward.
        row.SetActive(stage < kStages);
        if (stage >= kStages) continue;
        if (const auto free = pass.BuildPassItemInfo(stage)) row.InitLeftItem(*free);
        // Paid rewards share the lookup with the free ones, at ids that start from an offset:
        // stage 2 is found at PAY_PASS_ID_START + 2.
        if (const auto paid = pass.BuildPassItemInfo(ConstDefine::PAY_PASS_ID_START + stage))
            row.InitRightItem(*paid);
        // Comes last, because the two calls above clear the collect state that this one draws.
        row.InitNum(stage);
    }
}

void PassMainView::ShowProgress(int nextStage) {
    const PassManager& pass = PassManager::Instance();
    const bool pastLast = nextStage == kStages;
    nextStageText->text = pastLast ? "*" : std::to_string(nextStage);
    std::tie(progressText->text, stageProgress->fillAmount) =
        pastLast ? pass.GetStageProgressWhenReachMax()
                 : std::pair(pass.GetStageProgressText(), pass.GetStageProgressPercent());
    specialRewardItem->SetVertProgressVisible(pastLast);
    // The special reward needs both conditions: all stages reached and the paid lane open.
    if (pastLast && pass.HasUnlockPass()) {
        specialRewardItem->UpdateItem();
    } else {
        specialRewardItem->UpateItemWhenUnlock();
    }
}

// Gives how far down to scroll, from 0 to 1, to bring a stage near the middle. With a viewport
// 1372 high, the room above is 686 - 343 = 343; over a range of 3430, stage 6 gives (2058 - 343) /
// 3430 = 0.5, and stage 1 gives 0.
float PassMainView::ScrollPos(float currentChildIndex) const {
    const float range = scrollRect->Range().y;
    // A list that fits its viewport cannot scroll, and dividing by its range must be avoided.
    if (range <= 0.0f) return 0.0f;
    const float roomAbove = scrollRect->Viewport().Size().y * 0.5f - kRowDistance;
    return Clamp01((currentChildIndex * kRowDistance - roomAbove) / range);
}

void PassMainView::HandleActiviteBtnPos() {
    Transform& button = activateBtn->transform();
    // On a screen 1080 units wide the button goes to x = 270; its height stays as it was.
    button.SetAnchoredPosition(
        {kPaidLaneOffset * Windows().GetRealGameSize().x, button.AnchoredPosition().y});
}

void PassMainView::RefreshActivateBtn() {
    activateBtn->SetActive(!Player().HasUnlockPass());
}

void PassMainView::HilightStageIndex() {
    const int next = NextStage();
    for (int stage = 0; stage < std::ssize(passItems); ++stage) {
        // With stage 3 next, rows 0 to 2 have a full rail, row 3 half of one and the rest none.
        // Once the last stage is reached every rail is full and no row is marked.
        passItems[stage]->SetCurrentVertProgress(stage < next ? 1.0f : stage == next ? 0.5f : 0.0f);
        passItems[stage]->HilightStageIndex(next);
    }
}

void PassMainView::UpdatePassUnlock() {
    for (const Ref<PassItem>& row : passItems) row->UpdateState();
}

void PassMainView::HideAllPassRewardBubble() {
    for (const Ref<PassItem>& row : passItems) row->HideRewardBubble();
    specialRewardItem->HidePreviewBubble();
}

bool PassMainView::OnBackPressed() {
    ClosePassMainView();
    return true;
}

void PassMainView::ClosePassMainView() {
    // The home page closed itself when it opened this window, so it has to be opened again unless
    // the pass was entered from a game.
    if (!Windows().GetUI(WindowKeys::GameViewUI))
        Windows().OpenUIWindow(WindowKeys::HomePageUI, kInstant).Refresh();
    Close(kInstant);
    // Undoes the HIDE_WIN_BOX sent by OnOpen.
    SendNotification(NotiName::SHOW_WIN_BOX);
}

PassMainViewMediator::PassMainViewMediator(PassMainView& view) : WindowMediator(view) {
    OnClick(view.close, [this] { View().ClosePassMainView(); });
    OnClick(view.help, [] { Windows().OpenUIWindow(WindowKeys::PassHelpView, kAnimated); });
    OnClick(view.activateBtn, [this] { OfferPaidLane(); });
    OnClick(view.goldenTicket, [this] {
        // The ticket stays clickable once the lane is open, whereas the activate button is hidden
        // then, so only the ticket needs this check.
        if (!PassManager::Instance().HasUnlockPass()) OfferPaidLane();
    });
    const auto hideBubbles = [this] { View().HideAllPassRewardBubble(); };
    view.passRect->onBeginDrag.Subscribe(*this, hideBubbles);
    // The mouse wheel moves the list without a drag.
    view.passRect->onValueChanged.Subscribe(*this, [hideBubbles](Vec2) { hideBubbles(); });

    // The rows send this themselves before they open a bubble, which keeps bubbles of different
    // rows from showing together.
    On(NotiName::HIDE_ALL_PASS_REWARD_BUBBLE, hideBubbles);
    On(NotiName::UPDATE_PASS_UNLOCK, [this] { View().UpdatePassUnlock(); });
    On(NotiName::REFRESH_ACTIVATE_BTN_STATE, [this] { View().RefreshActivateBtn(); });
    On(NotiName::UPDATE_HILIGHT_PASS_INDEX, [this] { View().HilightStageIndex(); });
}

void PassMainViewMediator::OfferPaidLane() {
    View().HideAllPassRewardBubble();
    Windows().OpenUIWindow(WindowKeys::PassBuyView, kAnimated);
}

}  // namespace Corvane::UI
