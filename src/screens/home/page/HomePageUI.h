/// The lobby between levels, and the way into everything else. It keeps no state: each opening draws it
/// from the player's record and the progression rules.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIWindowBase.h"
#include "screens/game/widgets/CoinAndTicketBarUI.h"
#include "screens/game/widgets/GoldenRushEntry.h"
#include "screens/game/widgets/PassEntry.h"

namespace Corvane::UI {

class HomePageUI final : public UIWindowBase {
public:
    Ref<Button> startGameButton;
    Ref<Button> settingButton;
    Ref<Button> themeBtn;
    Ref<Button> profileBtn;
    Ref<Button> dailyEntry;
    Ref<Text> levelText;
    Ref<Text> pointText;
    Ref<CoinAndTicketBarUI> barUI;
    Ref<Image> profileImg;
    Ref<Transform> sunLight;

    Ref<Button> challengeBtn;
    Ref<SceneObject> calendarLocker;
    Ref<SceneObject> calendarFlag;
    Ref<SceneObject> challengeTips;  ///< Today's challenge is not won yet.
    Ref<SceneObject> calendarUnlockBubble;

    Ref<Button> passEntryBtn;
    Ref<PassEntry> passEntry;

    Ref<Button> taskEntry;
    Ref<SceneObject> taskRedTip;

    Ref<Button> goldenRushEntry;
    Ref<GoldenRushEntry> goldenRush;

    Ref<Transform> topTrans;
    Ref<Transform> bottomTrans;
    Ref<Transform> middleTrans;
    Ref<Transform> middleUpTrans;
    Ref<Transform> logoTrans;

    void Bind(Fields& fields) override;
    bool OnBackPressed() override;
    void OnOpen() override;
    void OnRefresh(const UIArgs& args) override;
    void EnterAnim(UIAnimCallBack animComplete) override { animComplete(); }
    void ExitAnim(UIAnimCallBack animComplete) override { animComplete(); }

    // Each redraws one element.
    void UpdatePoints();
    void UpdateLevelText();
    void UpdateProfileImg();
    void UpdateChallengeEntry();
    void UpdatePassEntry() { passEntry->UpdateEntry(); }
    void UpdatePassTimer() { passEntry->UpdateTimer(); }
    void UpdatePassStageProgress() { passEntry->UpdateStageProgress(); }
    void UpdateUnCollectedPassNum() { passEntry->UpdateBadge(); }
    void UpdateTaskEntry();
    void UpdateTaskRedTips();
    void UpdateGoldenRushEntry();
    void UpdateGoldenNum() { goldenRush->UpdateBadge(); }

    /// Tells for a few seconds when the daily challenge unlocks.
    void ShowCalendarUnlockBubble();
    /// Welcomes the player to a golden rush that begins now.
    void CheckNewActivity();
    /// Makes the background cover the screen.
    void HandleBgScale();
    /// Shares the screen's spare height out between the logo and the medal.
    void HandleMiddlePos();
    void LayOut() override {
        HandleBgScale();
        HandleMiddlePos();
    }

private:
    void Redraw();
};

}  // namespace Corvane::UI
