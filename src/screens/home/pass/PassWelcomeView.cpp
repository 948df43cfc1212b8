/*
 * Records the welcome as shown as soon as it opens, whichever button is pressed later, and sends
 * HIDE_DAYLOGIN_HAND. The close button sends the matching SHOW_DAYLOGIN_HAND through a callback
 * given to CloseAndDestroy; the continue button closes without it.
 */
#include "screens/home/pass/PassWelcomeView.h"

#include "engine/scene/Fields.h"
#include "player/PassManager.h"
#include "player/UserProxy.h"
#include "screens/home/dialogs/CloseAndDestroy.h"

namespace Corvane::UI {

void PassWelcomeView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(continueBtn));
    fields(FIELD(close));
    fields(FIELD(timerText));
}

void PassWelcomeView::OnOpen() {
    UIWindowBase::OnOpen();
    timerText->text = PassManager::Instance().GetPassTimer();
    Player().SetHasShowPassWelcome(true);
    SendNotification(NotiName::HIDE_DAYLOGIN_HAND);
}

PassWelcomeViewMediator::PassWelcomeViewMediator(PassWelcomeView& view) : WindowMediator(view) {
    OnClick(view.continueBtn, [this] { CloseAndDestroy(View()); });
    // The inner callback captures nothing, so it does not depend on the view.
    OnClick(view.close, [this] {
        CloseAndDestroy(View(), [] { UIWindowBase::SendNotification(NotiName::SHOW_DAYLOGIN_HAND); });
    });
}

}  // namespace Corvane::UI
