/// The strip that crosses the screen while the tiles are dealt again.
#pragma once

#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"
#include "screens/game/play/TextMove.h"

namespace Corvane::UI {

class GameShuffleLoadingView final : public UIWindowBase {
public:
    Ref<Transform> bg;
    Ref<TextMove> textMove;

    void Bind(Fields& fields) override;
    void OnOpen() override;
    /// Slides in.
    void OnRefresh(const UIArgs& args) override;

    /// Slides out and closes.
    void MoveOut();

protected:
    void OnInit() override;

private:
    Scope mSlide;
};

class GameShuffleLoadingViewMediator final : public WindowMediator<GameShuffleLoadingView> {
public:
    explicit GameShuffleLoadingViewMediator(GameShuffleLoadingView& view);
};

}  // namespace Corvane::UI
