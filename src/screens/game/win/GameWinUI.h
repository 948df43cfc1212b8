/// The level-complete screen. It shows what the win has earned, the points, the level box and the next
/// theme one after another, and ends on the next-level button and any offer that is due.
#pragma once

#include "game/BoxHandler.h"
#include "screens/game/widgets/TappingHand.h"
#include "screens/game/win/LevelBoxBar.h"
#include "screens/game/win/ThemeProgressBar.h"
#include "screens/game/win/WinScreen.h"

namespace Corvane::UI {

class GameWinUI final : public WinScreen {
public:
    Ref<Text> title;
    Ref<Text> nextLevelText;
    Ref<Transform> progressNode;  ///< Holds both bars.
    Ref<LevelBoxBar> boxBar;
    Ref<BoxHandler> boxHandler;
    Ref<Image> boxBg;
    Ref<ThemeProgressBar> themeProgressNode;
    Ref<Button> skipLevelBtn;  ///< Never offered, nor is its tip.
    Ref<SceneObject> skipBubbleTip;

    /// Makes the buttons ignore taps while the box is on its way to the reward popup.
    bool isLockTouch = true;

    void Bind(Fields& fields) override;
    void OnOpen() override;
    /// Also covers the screen with the next theme, and on a tall screen raises the button to the middle of
    /// the room below the bars.
    void LayOut() override;
    void OnClose() override;

    void ShowBox() { boxHandler->SetActive(true); }
    void HideBox() { boxHandler->SetActive(false); }
    void CloseLevelBoxBg();
    /// The rest of the sequence, once the box's reward has been collected.
    void TriggerTweensAfterBoxOpened();
    void UpdateCoinView() { barUI->UpdateCoins(); }

protected:
    void OnInit() override;
    int TakeGoldenTiles() override;

private:
    static constexpr float kHandLeadSeconds = 2.0f;

    void PlayOpeningSequence();
    void OnBoxBarFilled();
    void AppendEnding(const Sequence& sequence);
    void OpenDueOffers(bool mayAnnouncePass);
    void StartHandHint();

    Vec2 mBoxOriPos{0.0f};
    Vec2 mButtonPlace{0.0f};  // Where the template puts the button, which a screen that is not tall keeps.
    int mTmpOriLevel = 0;     // The level just won.
    TappingHand mHand{TappingHand::Depth::WithItsTarget, kHandLeadSeconds};
};

class GameWinUIMediator final : public WinScreenMediator<GameWinUI> {
public:
    explicit GameWinUIMediator(GameWinUI& view);

private:
    void OnUnlockedClick(Component* control, Action action);
};

}  // namespace Corvane::UI
