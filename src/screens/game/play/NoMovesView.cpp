/*
 * Shows the shuffles held or the price of one, and passes the player's choice on. A shuffle goes
 * out as an event with its payment attached, and a restart is handed to Close as RestartBoard.
 * Each opening logs a failed game; the close button also logs a real failure before it restarts,
 * which the restart button does not.
 */
#include "screens/game/play/NoMovesView.h"

#include "engine/scene/Fields.h"
#include "framework/core/EventManager.h"
#include "game/GameEvents.h"
#include "player/TaskManager.h"
#include "screens/game/play/ItemTerms.h"
#include "screens/game/play/RestartBoard.h"
#include "services/analytics/GameLogManager.h"

namespace Corvane::UI {

void NoMovesView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(close));
    fields(FIELD(shuffleBtn));
    fields(FIELD(restartBtn));
    fields(FIELD(shuffleNode));
    fields(FIELD(shuffleNum));
    fields(FIELD(coinNode));
    fields(FIELD(shufflePrice));
}

void NoMovesView::OnOpen() {
    UIWindowBase::OnOpen();
    UpdateShuffleNum();
    GameLogManager::Instance().SendFailedGameLog();
}

void NoMovesView::UpdateShuffleNum() {
    const ItemTerms& terms = ItemTerms::Of(ItemType::Shuffle);
    // The two nodes use opposite tests, so exactly one of them shows: with 0 held it is the price,
    // with 1 or more the stock.
    shuffleNode->SetActive(terms.Held() > 0);
    shuffleNum->text = std::to_string(terms.Held());
    coinNode->SetActive(terms.Held() <= 0);
    shufflePrice->text = std::to_string(terms.price);
}

NoMovesViewMediator::NoMovesViewMediator(NoMovesView& view) : WindowMediator(view) {
    OnClick(view.shuffleBtn, [this] { Shuffle(); });
    OnClick(view.restartBtn, [this] { Restart(); });
    OnClick(view.close, [this] {
        GameLogManager::Instance().SendRealFailedGameLog();
        Restart();
    });
    // Keeps the labels right when the stock changes while the window is open.
    On(NotiName::UPDATE_ITEM_INFO, [this] { View().UpdateShuffleNum(); });
}

void NoMovesViewMediator::Shuffle() {
    const ItemTerms& terms = ItemTerms::Of(ItemType::Shuffle);
    // The window stays open when the player cannot pay, so the choice is still there after the
    // shop.
    if (!terms.CanPay()) return;
    EventManager::Send(GameEvents::Shuffle{terms.Payment()});
    TaskManager::Instance().CheckItemUseComplete(ItemType::Shuffle, 1);
    View().UpdateShuffleNum();
    View().Close();
}

void NoMovesViewMediator::Restart() {
    View().Close(kAnimated, RestartBoard);
}

}  // namespace Corvane::UI
