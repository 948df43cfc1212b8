/*
 * Draws one day's cell and carries out the daily claim. The owning view decides each cell's state
 * and amounts; a tap counts only while the state is Claimable. HandleClick() opens the reward
 * popup, advances the saved day and tells the login window by notification what to redraw or hide.
 * The window's closing waits for the popup's callback.
 */
#include "screens/home/login/DayLoginDateItem.h"

#include <algorithm>
#include <array>

#include "engine/scene/Fields.h"
#include "framework/constants/NotiName.h"
#include "framework/i18n/I18N.h"
#include "framework/time/TimeTool.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/ViewExtensions.h"
#include "player/DayLoginManager.h"
#include "player/Exchange.h"
#include "player/PassManager.h"
#include "player/TaskManager.h"
#include "player/UserProxy.h"
#include "services/analytics/GameLogManager.h"

namespace Corvane::UI {
namespace {

// Indexed by day - 1, so the order is the order of the days.
constexpr std::array<std::pair<ItemType, uint16_t>, DayLoginDateItem::kDays> kDayRewards = {{
    {ItemType::Coin, 40},
    {ItemType::Coin, 100},
    {ItemType::Coin, 50},
    {ItemType::Light, 2},
    {ItemType::Hint, 2},
    {ItemType::Coin, 100},
    {ItemType::Coin, 200},
}};
/// On top of the last day's coins.
constexpr int kLastDayBombs = 2;

// Cells carry different labels, which is why some are bound as optional; a missing one is skipped.
void ShowCount(Text* label, int count) {
    if (label) label->text = "x" + I18N::FormatN0(count);
}

}  // namespace

void DayLoginDateItem::Bind(Fields& fields) {
    fields(FIELD(title));
    fields.Optional(FIELD(itemNum));
    fields.Optional(FIELD(itemNumText));
    fields.Optional(FIELD(coinNum));
    fields(FIELD(itemBg));
    fields(FIELD(curDayBg));
    fields(FIELD(otherDayBg));
    fields(FIELD(finishMask));
    fields(FIELD(getChecked));
}

void DayLoginDateItem::Awake() {
    CorvaneAPIExtension::OnPointerWithSoundClickAsObservable(itemBg).Subscribe(*this, [this] {
        if (mIsCurDay) HandleClick();
    });
}

// The saved index can run past the week: claiming day 7 stores 8, which is read here as 7. A
// stored 0 is read as 1.
int DayLoginDateItem::CurrentDay() {
    return std::clamp(Player().CurDayLoginIndex(), 1, kDays);
}

// Day must be 1 to 7, or at() throws. Day 2 starts from 100 coins, and the pass doubles that to
// 200. Day 7 starts from 200 coins and 2 bombs; the bombs are added before TwiceRewards() so that
// the pass covers them too. The double flag is set only without the pass and before the last day.
RewardDataWrapper DayLoginDateItem::GetReward(int day) {
    const bool withPass = PassManager::Instance().HasUnlockPass();
    const bool lastDay = day == kDays;
    const auto [type, count] = kDayRewards.at(day - 1);
    RewardDataWrapper reward(type, count, /*doubleFlag=*/!withPass && !lastDay);
    if (lastDay) reward.AssignItemNum(ItemType::Bomb, kLastDayBombs);
    if (withPass) reward.TwiceRewards();
    return reward;
}

void DayLoginDateItem::UpdateTitle(int num) {
    title->text = I18N::T("UI_DAILY_REWARDS_DAY", "", std::to_string(num));
}

void DayLoginDateItem::ShowAmounts(const RewardDataWrapper& reward) {
    ShowCount(itemNum, reward.GetRewardTupples().front().second);
    ShowCount(itemNumText, reward.bombNum);
    ShowCount(coinNum, reward.coinNum);
}

// Also arms or disarms the tap, through mIsCurDay.
void DayLoginDateItem::SetState(State state) {
    mIsCurDay = state == State::Claimable;
    curDayBg->SetActive(mIsCurDay);
    otherDayBg->SetActive(!mIsCurDay);
    finishMask->SetActive(state == State::Collected);
    getChecked->SetActive(state == State::Collected);
}

void DayLoginDateItem::HandleClick() {
    // Asks again at the tap, since the cell's state was set when the window was last drawn.
    if (!DayLoginManager::Instance().CheckDayLogin()) return;
    // Read before the index moves on, so that the log and the new index both start from the day
    // being claimed. GetReward() below likewise has to run before SetCurDayLoginIndex().
    const int day = CurrentDay();
    const Action onClosed = [] { UIWindowBase::SendNotification(NotiName::CLOSE_DAILY_LOGIN_VIEW); };
    // The popup grants the reward; the day is marked taken, and counted for the weekly tasks, in the
    // same save.
    Exchange::Claim([&] {
        Windows()
            .OpenUIWindow(WindowKeys::ChapRewardUI, kAnimated)
            .Refresh({GetReward(), "daily_bonus", onClosed});
        GameLogManager::Instance().SendDayLoginLog(day);
        UIWindowBase::SendNotification(NotiName::UPDATE_DAILY_LOGIN_VIEW);

        Player().SetLastOpenDayLoginTime(TimeTool::GetCurTimeStamp());
        Player().SetCurDayLoginIndex(day + 1);
        // Set directly, because after day 7 CurrentDay() still gives 7 and CheckAllDaysState()
        // would not count this cell as collected.
        SetItemGotten();
        UIWindowBase::SendNotification(NotiName::HIDE_DAILY_LOGIN_HAND);
        TaskManager& tasks = TaskManager::Instance();
        tasks.CheckLoginComplete(1);
        tasks.SaveTasks();
    });
}

}  // namespace Corvane::UI
