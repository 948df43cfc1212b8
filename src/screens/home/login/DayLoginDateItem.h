/// One day of the seven-day login reward. A tap on the day that is due claims it.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/RewardDataWrapper.h"

namespace Corvane::UI {

class DayLoginDateItem final : public Component {
public:
    static constexpr int kDays = 7;

    Ref<Text> title;
    Ref<Text> itemNum;      ///< Days 1 to 6.
    Ref<Text> itemNumText;  ///< The last day's bombs.
    Ref<Text> coinNum;      ///< The last day's coins.
    Ref<Button> itemBg;
    Ref<SceneObject> curDayBg;
    Ref<SceneObject> otherDayBg;
    Ref<SceneObject> finishMask;
    Ref<SceneObject> getChecked;

    void Bind(Fields& fields) override;

    /// The day, 1 to 7, that is due now or comes next.
    static int CurrentDay();
    /// What that day pays. The pass doubles it.
    static RewardDataWrapper GetReward(int day = CurrentDay());

    void UpdateTitle(int num);
    void ShowAmounts(const RewardDataWrapper& reward);
    void SetItemGotten() { SetState(State::Collected); }
    void SetCurDay() { SetState(State::Claimable); }
    void SetItemUnGet() { SetState(State::Upcoming); }
    void HandleClick();

protected:
    void Awake() override;

private:
    enum class State { Collected, Claimable, Upcoming };
    void SetState(State state);

    bool mIsCurDay = false;
};

}  // namespace Corvane::UI
