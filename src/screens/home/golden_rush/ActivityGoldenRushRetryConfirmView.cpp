/*
 * Shows how many golden tiles a restart would cost and asks the player to confirm. Opening the
 * window fills in the number; the mediator's two handlers then either just close it or go on to
 * restart the board.
 */
#include "screens/home/golden_rush/ActivityGoldenRushRetryConfirmView.h"

#include "engine/scene/Fields.h"
#include "framework/ui/UIManager.h"
#include "screens/game/play/RestartBoard.h"

namespace Corvane::UI {

void ActivityGoldenRushRetryConfirmView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(close));
    fields(FIELD(confirm));
    fields(FIELD(lossGoldenNumText));
}

void ActivityGoldenRushRetryConfirmView::OnOpen() {
    UIWindowBase::OnOpen();
    lossGoldenNumText->text = "x" + std::to_string(GoldenTilesAtStake());
}

ActivityGoldenRushRetryConfirmViewMediator::ActivityGoldenRushRetryConfirmViewMediator(
    ActivityGoldenRushRetryConfirmView& view)
    : WindowMediator(view) {
    OnClick(view.close, [this] { View().Close(); });
    OnClick(view.confirm, [this] {
        // Closes the pause window as well, since the restart would otherwise leave it open.
        Windows().CloseUIWindow(WindowKeys::PauseViewUI, kAnimated);
        View().Close(kAnimated, RestartBoard);
    });
}

}  // namespace Corvane::UI
