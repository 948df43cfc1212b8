/// Offers a way out of a dead end: shuffle the board or start it again.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

class NoMovesView final : public UIWindowBase {
public:
    Ref<Button> close;
    Ref<Button> shuffleBtn;
    Ref<Button> restartBtn;
    Ref<SceneObject> shuffleNode;  ///< The stock, when there is any.
    Ref<Text> shuffleNum;
    Ref<SceneObject> coinNode;  ///< Otherwise the price.
    Ref<Text> shufflePrice;

    void Bind(Fields& fields) override;
    void OnOpen() override;
    /// The player has to choose; the play screen below still answers the key.
    bool OnBackPressed() override { return false; }

    void UpdateShuffleNum();
};

class NoMovesViewMediator final : public WindowMediator<NoMovesView> {
public:
    explicit NoMovesViewMediator(NoMovesView& view);

private:
    void Shuffle();
    void Restart();
};

}  // namespace Corvane::UI
