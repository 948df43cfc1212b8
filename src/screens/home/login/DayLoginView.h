/// The cycle of seven login rewards, one of which can be claimed each day.
#pragma once

#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"
#include "screens/game/widgets/TappingHand.h"
#include "screens/home/login/DayLoginDateItem.h"

namespace Corvane::UI {

class DayLoginView final : public UIWindowBase {
public:
    Ref<Button> close;
    std::vector<Ref<DayLoginDateItem>> dateItems;
    Ref<Transform> nextDayRewardBubble;
    Ref<Transform> nextDayRewardBubbleArrow;
    Ref<Transform> dailyLoginNode;
    Ref<SceneObject> buyPassNode;
    Ref<Button> buyPassBtn;

    void Bind(Fields& fields) override;
    void OnOpen() override;
    void OnClose() override;
    bool OnBackPressed() override { return true; }  // Only its own buttons close it.

    void CheckAllDaysState();
    /// Offers the pass while it can be bought, and shows the amounts that go with having it or not.
    void UpdateBuyPassNode();
    /// Points at tomorrow's reward for a moment, then leaves.
    void ShowNextDayRewardBubble();
    /// Closes for good: the next opening builds a fresh window.
    void Leave();
    TappingHand& Hand() { return mHand; }

private:
    void SetDayRewards();

    TappingHand mHand{TappingHand::Depth::AboveWindows, 0.0f};
    bool hasShownNextDayBubble = false;
    Scope mOpening;
};

class DayLoginViewMediator final : public WindowMediator<DayLoginView> {
public:
    explicit DayLoginViewMediator(DayLoginView& view);
};

}  // namespace Corvane::UI
