/*
 * Binds the card's single control and closes the window without an animation when it is clicked.
 */
#include "screens/game/tutorial/HowToPlayView.h"

#include "engine/scene/Fields.h"

namespace Corvane::UI {

void HowToPlayView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(close));
}

HowToPlayViewMediator::HowToPlayViewMediator(HowToPlayView& view) : WindowMediator(view) {
    OnClick(view.close, [this] { View().Close(kInstant); });
}

}  // namespace Corvane::UI
