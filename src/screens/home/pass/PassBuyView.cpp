/*
 * Offers the paid lane: each opening reads the pass timer afresh, and the mediator answers the two
 * buttons. Both of them close the window, and the buy button also tells other views to redraw.
 */
#include "screens/home/pass/PassBuyView.h"

#include "engine/scene/Fields.h"
#include "framework/constants/ConstDefine.h"
#include "player/PassManager.h"
#include "screens/home/shop/ShopManager.h"

namespace Corvane::UI {

void PassBuyView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(buyPass));
    fields(FIELD(close));
    fields(FIELD(timerText));
}

void PassBuyView::OnOpen() {
    UIWindowBase::OnOpen();
    SendNotification(NotiName::HIDE_DAYLOGIN_HAND);
    timerText->text = PassManager::Instance().GetPassTimer();
}

PassBuyViewMediator::PassBuyViewMediator(PassBuyView& view) : WindowMediator(view) {
    OnClick(view.close, [this] {
        View().Close();
        SendNotification(NotiName::SHOW_DAYLOGIN_HAND);
    });
    OnClick(view.buyPass, [this] {
        ShopManager::Instance().Buy(ConstDefine::ANDROID_PASS);
        SendNotification(NotiName::UPDATE_BUY_PASS_NODE);
        // PassMainViewMediator answers this by updating the padlock and collect buttons of its
        // rows, and the next one by updating its activate button.
        SendNotification(NotiName::UPDATE_PASS_UNLOCK);
        SendNotification(NotiName::REFRESH_ACTIVATE_BTN_STATE);
        View().Close();
    });
}

}  // namespace Corvane::UI
