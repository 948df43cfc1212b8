/// Wires the play screen: what a press of each item costs and does, and what the screen hears of the game.
#pragma once

#include "framework/ui/WindowMediator.h"
#include "screens/game/play/GameViewUI.h"

namespace Corvane::UI {

class GameViewUIMediator final : public WindowMediator<GameViewUI> {
public:
    explicit GameViewUIMediator(GameViewUI& view);

private:
    void WireControls();
    void ListenToGame();
    void ListenToGuides();

    void BombButtonClicked();
    void HintButtonClicked();
    void ShuffleButtonClicked();
    void FlashLightButtonClicked();
    /// Checks that the item can be used now and has it paid for; false when the press ends there.
    bool AcceptItem(const ItemTerms& terms);
    void ResetItemEnable() { mItemUsing = false; }

    void UpdateLevelNum(int level);
    void AddCoinInGame(int num);
    void PlayUseToolAnim();

    bool mItemUsing = false;  // For a second after a press of the bomb, the hint or the shuffle.
};

}  // namespace Corvane::UI
