/// The running golden rush: the golden tiles gathered, the time left and the tiers to claim.
#pragma once

#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"
#include "screens/home/golden_rush/ActivityGoldenRushRewardItem.h"

namespace Corvane::UI {

class ActivityGoldenRushRewardView final : public UIWindowBase {
public:
    Ref<Button> help;
    Ref<Button> close;
    Ref<Button> play;
    Ref<Text> goldenNumText;
    Ref<Image> progressImage;
    Ref<Text> timerText;
    std::vector<Ref<ActivityGoldenRushRewardItem>> rewardItems;

    void Bind(Fields& fields) override;
    void OnOpen() override;
    void OnClose() override;

    /// Spares the row at `index`; -1 spares none.
    void HideAllBoxPreview(int index);

private:
    void InitTiers();
    /// Moves the bar in steps that put each tier's target on its mark, not in proportion.
    void FakeGoldenCollectProgress(int total);
};

class ActivityGoldenRushRewardViewMediator final : public WindowMediator<ActivityGoldenRushRewardView> {
public:
    explicit ActivityGoldenRushRewardViewMediator(ActivityGoldenRushRewardView& view);
};

}  // namespace Corvane::UI
