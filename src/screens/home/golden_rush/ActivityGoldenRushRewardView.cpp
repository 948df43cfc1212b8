/*
 * Fills the reward window from the activity's saved total and the tier table, and keeps at most
 * one chest preview open. OnOpen() hands each row its tier, then sets the count, the bar and the
 * timer. Rows claim on their own; they reach this view only through the notification that the
 * mediator turns into HideAllBoxPreview().
 */
#include "screens/home/golden_rush/ActivityGoldenRushRewardView.h"

#include "engine/scene/Fields.h"
#include "framework/constants/ConstDefine.h"
#include "framework/table/TableManager.h"
#include "framework/ui/UIManager.h"
#include "player/ActivityManager.h"
#include "services/analytics/GameLogManager.h"

namespace Corvane::UI {
namespace {

struct BarStep {
    int total;  ///< The least that reaches it.
    float fill;
};

// Must stay in rising order of total, because the last step reached wins.
constexpr BarStep kBarSteps[] = {
    {0, 0.0f},    {1, 0.045f},  {15, 0.106f},  {16, 0.226f},  {30, 0.33f}, {31, 0.45f},
    {50, 0.555f}, {51, 0.679f}, {100, 0.782f}, {101, 0.894f}, {200, 1.0f},
};

}  // namespace

void ActivityGoldenRushRewardView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(help));
    fields(FIELD(close));
    fields(FIELD(play));
    fields(FIELD(goldenNumText));
    fields(FIELD(progressImage));
    fields(FIELD(timerText));
    fields(FIELD(rewardItems));
}

void ActivityGoldenRushRewardView::OnOpen() {
    UIWindowBase::OnOpen();
    SendNotification(NotiName::HIDE_WIN_BOX);
    SendNotification(NotiName::UPDATE_GOLDEN_RUSH_RED_TIP);
    InitTiers();
    const ActivityManager& activities = ActivityManager::Instance();
    const int total = activities.GetGoldenRushCollectNum();
    goldenNumText->text = std::to_string(total);
    FakeGoldenCollectProgress(total);
    timerText->text = activities.GetActivityEndTimer(ConstDefine::GOLDEN_RUSH_ACTIVITY);
    GameLogManager::Instance().SendShowWindowLog("golden");
}

void ActivityGoldenRushRewardView::OnClose() {
    UIWindowBase::OnClose();
    // Answers the HIDE_WIN_BOX sent by OnOpen(), so the two must stay paired.
    SendNotification(NotiName::SHOW_WIN_BOX);
    SendNotification(NotiName::UPDATE_ACTIVITY_CAN_COLLECT_NUM);
    ActivityManager::Instance().CheckGoldenRushEnd();
}

void ActivityGoldenRushRewardView::HideAllBoxPreview(int index) {
    for (int i = 0; i < std::ssize(rewardItems); ++i) {
        if (i != index && rewardItems[i]) rewardItems[i]->HideBoxPreview();
    }
}

// A row's index comes from the table's order and also keys its claim mark, so reordering the table
// would move existing marks to other tiers.
void ActivityGoldenRushRewardView::InitTiers() {
    const RowMap<Tab_Goldenrush>* tiers = TableManager::GetGoldenrush();
    if (!tiers) return;
    int index = 0;
    for (const Tab_Goldenrush& tier : *tiers) {
        // Table rows beyond the rows in the window are left out.
        if (index == std::ssize(rewardItems)) break;
        rewardItems[index]->Init(index, tier.NeedNum, RewardsOfRow(tier.RewardId, tier.RewardCount));
        ++index;
    }
}

// Later matches overwrite earlier ones. A total of 40 passes the steps up to 31 and stops short of
// 50, so the bar rests at 0.45; anything from 200 up fills it.
void ActivityGoldenRushRewardView::FakeGoldenCollectProgress(int total) {
    for (const BarStep& step : kBarSteps) {
        if (total >= step.total) progressImage->fillAmount = step.fill;
    }
}

ActivityGoldenRushRewardViewMediator::ActivityGoldenRushRewardViewMediator(ActivityGoldenRushRewardView& view)
    : WindowMediator(view) {
    On<int>(NotiName::HIDE_ALL_ACTIVITY_REWARD_BUBBLE,
            [this](int index) { View().HideAllBoxPreview(index); });
    OnClick(view.close, [this] { View().Close(); });
    // Play only dismisses this window; it starts no level from here.
    OnClick(view.play, [this] { View().Close(); });
    OnClick(view.help, [] { Windows().OpenUIWindow(WindowKeys::ActivityGoldenRushHelpView, kAnimated); });
}

}  // namespace Corvane::UI
