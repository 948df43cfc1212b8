#include "screens/home/pass/PassWelcomeView.h"

#include "engine/scene/Fields.h"
#include "framework/ui/UIManager.h"
#include "player/PassManager.h"
#include "player/UserProxy.h"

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
    OnClick(view.continueBtn, [this] {
        View().Close(kAnimated, [](UIWindowBase& window, const UIArgs&) { Windows().DestroyUI(window); });
    });
    OnClick(view.close, [this] {
        View().Close(kAnimated, [](UIWindowBase& window, const UIArgs&) {
            Windows().DestroyUI(window);
            UIWindowBase::SendNotification(NotiName::SHOW_DAYLOGIN_HAND);
        });
    });
}

}  // namespace Corvane::UI
