#include "screens/home/dialogs/ExitGameView.h"

#include "engine/core/Application.h"
#include "engine/scene/Fields.h"
#include "framework/ui/UIManager.h"

namespace Corvane::UI {

void ExitGameView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(yes));
    fields(FIELD(no));
    fields(FIELD(close));
}

ExitGameViewMediator::ExitGameViewMediator(ExitGameView& view) : WindowMediator(view) {
    OnClick(view.yes, [] { Application::Instance().Quit(); });
    OnClick(view.no, [this] { Stay(); });
    OnClick(view.close, [this] { Stay(); });
}

void ExitGameViewMediator::Stay() {
    View().Close(kAnimated, [](UIWindowBase& window, const UIArgs&) { Windows().DestroyUI(window); });
}

}  // namespace Corvane::UI
