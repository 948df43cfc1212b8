/*
 * Binds the two buttons of the welcome window and lets either one dismiss it. Nothing is recorded
 * here about which was pressed.
 */
#include "screens/home/golden_rush/ActivityGoldenRushWelcomeView.h"

#include "engine/scene/Fields.h"

namespace Corvane::UI {

void ActivityGoldenRushWelcomeView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(close));
    fields(FIELD(start));
}

ActivityGoldenRushWelcomeViewMediator::ActivityGoldenRushWelcomeViewMediator(
    ActivityGoldenRushWelcomeView& view)
    : WindowMediator(view) {
    OnClick(view.close, [this] { View().Close(); });
    OnClick(view.start, [this] { View().Close(); });
}

}  // namespace Corvane::UI
