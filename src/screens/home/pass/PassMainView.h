/// The monthly pass: its stages with their free and paid rewards, the progress towards the next one, and
/// the special reward beyond the last. Every opening rebuilds it from `PassManager`.
#pragma once

#include "engine/ui/ScrollView.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"
#include "screens/home/pass/PassItem.h"
#include "screens/home/pass/PassSpecialRewardItem.h"

namespace Corvane::UI {

class PassMainView final : public UIWindowBase {
public:
    std::vector<Ref<PassItem>> passItems;  ///< In stage order.
    Ref<PassSpecialRewardItem> specialRewardItem;
    Ref<Button> activateBtn;
    Ref<Button> goldenTicket;
    Ref<Text> timerText;
    Ref<Text> nextStageText;
    Ref<Image> stageProgress;
    Ref<Text> progressText;
    Ref<Button> close;
    Ref<Button> help;
    Ref<ScrollView> passRect;    ///< Dragging it hides the bubbles.
    Ref<ScrollView> scrollRect;  ///< Brought to the next stage at every opening.

    void Bind(Fields& fields) override;
    void OnOpen() override;
    bool OnBackPressed() override;

    /// How far down the list must be scrolled, from 0 to 1, to show a row near its middle.
    float ScrollPos(float currentChildIndex) const;
    /// Centres the button over the paid lane, whatever the screen's width.
    void HandleActiviteBtnPos();
    void LayOut() override { HandleActiviteBtnPos(); }
    void RefreshActivateBtn();
    /// Fills the rail up to the next stage and marks that row.
    void HilightStageIndex();
    void UpdatePassUnlock();
    void HideAllPassRewardBubble();
    void ClosePassMainView();

private:
    void BuildRows();
    void ShowProgress(int nextStage);
};

class PassMainViewMediator final : public WindowMediator<PassMainView> {
public:
    explicit PassMainViewMediator(PassMainView& view);

private:
    void OfferPaidLane();
};

}  // namespace Corvane::UI
