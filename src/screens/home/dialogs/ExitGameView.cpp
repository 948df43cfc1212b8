/*
 * Quits the application on yes. The no and close buttons act alike: both go through
 * CloseAndDestroy, so the window is destroyed once its closing animation has ended.
 */
#include "screens/home/dialogs/ExitGameView.h"

#include "engine/core/Application.h"
#include "engine/scene/Fields.h"
#include "screens/home/dialogs/CloseAndDestroy.h"

namespace Corvane::UI {

void ExitGameView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(yes));
    fields(FIELD(no));
    fields(FIELD(close));
}

ExitGameViewMediator::ExitGameViewMediator(ExitGameView& view) : WindowMediator(view) {
    OnClick(view.yes, [] { Application::Instance().Quit(); });
    OnClick(view.no, [this] { CloseAndDestroy(View()); });
    OnClick(view.close, [this] { CloseAndDestroy(View()); });
}

}  // namespace Corvane::UI
