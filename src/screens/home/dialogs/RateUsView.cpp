/*
 * Closes the window on any of its three buttons, and on an up vote first makes the native rating
 * call.
 */
#include "screens/home/dialogs/RateUsView.h"

#include "engine/scene/Fields.h"
#include "services/device/NativeManager.h"

namespace Corvane::UI {

void RateUsView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(closeBtn));
    fields(FIELD(downVoteBtn));
    fields(FIELD(upVoteBtn));
}

RateUsViewMediator::RateUsViewMediator(RateUsView& view) : WindowMediator(view) {
    OnClick(view.closeBtn, [this] { View().Close(); });
    // A down vote acts just like the close button.
    OnClick(view.downVoteBtn, [this] { View().Close(); });
    OnClick(view.upVoteBtn, [this] {
        NativeManager::Instance().RateUs();
        View().Close();
    });
}

}  // namespace Corvane::UI
