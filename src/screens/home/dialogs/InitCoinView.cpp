/*
 * Grants the starter coins on the button's tap, shows them in the reward window and closes this
 * one.
 */
#include "screens/home/dialogs/InitCoinView.h"

#include "engine/scene/Fields.h"
#include "framework/ui/UIManager.h"
#include "player/Exchange.h"
#include "player/RewardDataWrapper.h"
#include "player/UserProxy.h"

namespace Corvane::UI {

void InitCoinView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(getCoinBtn));
}

void InitCoinView::OnOpen() {
    UIWindowBase::OnOpen();
    SendNotification(NotiName::HIDE_WIN_BOX);
}

InitCoinViewMediator::InitCoinViewMediator(InitCoinView& view) : WindowMediator(view) {
    OnClick(view.getCoinBtn, [this] { TakeGift(); });
}

void InitCoinViewMediator::TakeGift() {
    // Once the mark is set, a tap only closes the window and grants nothing more.
    if (!Player().IsAddInitCoins()) {
        RewardDataWrapper gift;
        gift.coinNum = InitCoinView::kGiftCoins;
        // The closure holds the gift by reference, so it must run before this block ends.
        Exchange::Claim([&] {  // The coins, and the mark that they were given.
            Windows().OpenUIWindow(WindowKeys::ChapRewardUI, kAnimated).Refresh({gift, "surprise_gift"});
            Player().SetIsAddInitCoins(true);
        });
    }
    View().Close();
}

}  // namespace Corvane::UI
