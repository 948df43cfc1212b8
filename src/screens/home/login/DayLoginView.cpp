/*
 * Runs the login window from opening to its own departure. OnOpen() draws the days, the amounts
 * and the pass offer, and may point a hand at the day that is due. A claim happens inside a cell,
 * which reports back through notifications handled by the mediator. Once the reward popup is
 * closed, the window either shows a bubble over the next reward and then leaves, or leaves at
 * once.
 */
#include "screens/home/login/DayLoginView.h"

#include <array>
#include <utility>

#include "engine/scene/Fields.h"
#include "framework/ui/UIManager.h"
#include "player/DayLoginManager.h"
#include "player/PassManager.h"
#include "player/UserProxy.h"
#include "screens/home/dialogs/CloseAndDestroy.h"
#include "services/analytics/GameLogManager.h"

namespace Corvane::UI {
namespace {

// The days move up to make room for the pass offer.
constexpr float kDaysYWithOffer = 71.0f;
constexpr float kDaysYAlone = -80.0f;

// Where the bubble and its arrow go for one day. Days 1 to 3 share a height, as do days 4 to 6,
// and arrowX picks the column.
struct BubblePlace {
    float yWithOffer;
    float yAlone;
    float arrowX;
};
/// Above each day's cell.
constexpr std::array<BubblePlace, DayLoginDateItem::kDays> kBubblePlaces = {{
    {730, 573, -304},
    {730, 573, 0},
    {730, 573, 310},
    {348, 181, -304},
    {348, 181, 0},
    {348, 181, 310},
    {-26, -181, 0},
}};
constexpr float kArrowY = -99.0f;

// Seconds.
constexpr float kBubbleDelay = 0.15f;
constexpr float kBubbleGrowth = 1.0f;
constexpr float kBubbleStay = 2.0f;

}  // namespace

void DayLoginView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(close));
    fields(FIELD(dateItems));
    fields(FIELD(nextDayRewardBubble));
    fields(FIELD(nextDayRewardBubbleArrow));
    fields(FIELD(dailyLoginNode));
    fields(FIELD(buyPassNode));
    fields(FIELD(buyPassBtn));
}

void DayLoginView::OnOpen() {
    UIWindowBase::OnOpen();
    mOpening.Reset();
    nextDayRewardBubble->SetActive(false);
    // Lets the bubble appear once more in this opening.
    hasShownNextDayBubble = false;
    CheckAllDaysState();
    UpdateBuyPassNode();
    // The hand needs both a reward still to claim and a player who is to be shown the bubble.
    if (Player().NeedShowNextDayBubble() && DayLoginManager::Instance().CheckDayLogin()) {
        mHand.ShowHandAnim(dateItems.at(DayLoginDateItem::CurrentDay() - 1)->transform(), Vec3(0.0f));
    }
    GameLogManager::Instance().SendShowWindowLog("dailybonus");
}

void DayLoginView::OnClose() {
    UIWindowBase::OnClose();
    // Drops a bubble sequence still under way, whose end would call Leave().
    mOpening.Reset();
    mHand.HideHandAnim();
}

// With day 4 current and claimable, days 1 to 3 are collected, 4 can be tapped and 5 to 7 are
// upcoming. Once today's claim is used, the current day is the next one, so it is drawn as
// upcoming too.
void DayLoginView::CheckAllDaysState() {
    const int currentDay = DayLoginDateItem::CurrentDay();
    const bool canClaim = DayLoginManager::Instance().CheckDayLogin();
    int day = 0;
    for (const Ref<DayLoginDateItem>& item : dateItems) {
        item->UpdateTitle(++day);
        if (day < currentDay) {
            item->SetItemGotten();
        } else if (day == currentDay && canClaim) {
            item->SetCurDay();
        } else {
            item->SetItemUnGet();
        }
    }
}

// Redraws the amounts as well, because GetReward() depends on whether the pass is unlocked.
void DayLoginView::UpdateBuyPassNode() {
    const bool offer = PassManager::Instance().IsOnSale();
    buyPassNode->SetActive(offer);
    dailyLoginNode->SetAnchoredPosition({0.0f, offer ? kDaysYWithOffer : kDaysYAlone});
    SetDayRewards();
}

// Cells are taken in day order from 1. An eighth cell would make GetReward() throw.
void DayLoginView::SetDayRewards() {
    int day = 0;
    for (const Ref<DayLoginDateItem>& item : dateItems) item->ShowAmounts(DayLoginDateItem::GetReward(++day));
}

void DayLoginView::ShowNextDayRewardBubble() {
    // Only the first call in an opening goes on, so a repeated notification cannot start a second
    // sequence.
    if (std::exchange(hasShownNextDayBubble, true)) return;
    // The claim has already advanced the index: after day 3 the place is that of day 4.
    const BubblePlace& place = kBubblePlaces.at(DayLoginDateItem::CurrentDay() - 1);
    // Follows the layout last set by UpdateBuyPassNode(), so the bubble matches where the days now
    // stand.
    const float y = buyPassNode->ActiveSelf() ? place.yWithOffer : place.yAlone;
    nextDayRewardBubble->SetAnchoredPosition({0.0f, y});
    nextDayRewardBubbleArrow->SetAnchoredPosition({place.arrowX, kArrowY});
    // Shrunk before it is activated, so that it does not flash at full size before growing.
    nextDayRewardBubble->SetLocalScale(0.0f);
    nextDayRewardBubble->SetActive(true);
    Sequence(mOpening)
        .AppendInterval(kBubbleDelay)
        .Append(ScaleTo(nextDayRewardBubble, 1.0f, kBubbleGrowth).Ease(Ease::OutBounce))
        .AppendInterval(kBubbleStay)
        .OnComplete([this] { Leave(); });
}

void DayLoginView::Leave() {
    // The player may have closed it already.
    if (Windows().GetUI(WindowKeys::DayLoginView)) CloseAndDestroy(*this);
}

DayLoginViewMediator::DayLoginViewMediator(DayLoginView& view) : WindowMediator(view) {
    OnClick(view.close, [this] { View().Close(); });
    OnClick(view.buyPassBtn, [] { Windows().OpenUIWindow(WindowKeys::PassBuyView, kAnimated); });

    On(NotiName::UPDATE_DAILY_LOGIN_VIEW, [this] { View().CheckAllDaysState(); });
    On(NotiName::UPDATE_BUY_PASS_NODE, [this] { View().UpdateBuyPassNode(); });
    // Sent when the reward popup closes, not at the claim, so the bubble does not play beneath the
    // popup.
    On(NotiName::CLOSE_DAILY_LOGIN_VIEW,
       [this] { Player().NeedShowNextDayBubble() ? View().ShowNextDayRewardBubble() : View().Leave(); });
    On(NotiName::HIDE_DAILY_LOGIN_HAND, [this] { View().Hand().HideHandAnim(); });
    On(NotiName::HIDE_DAYLOGIN_HAND, [this] { View().Hand().HideHand(); });
    On(NotiName::SHOW_DAYLOGIN_HAND, [this] { View().Hand().ShowHand(); });
}

}  // namespace Corvane::UI
