/*
 * Ends the golden rush as its closing notice opens. The win box is hidden while the window is
 * open, and both buttons share one handler.
 */
#include "screens/home/golden_rush/ActivityGoldenRushEndView.h"

#include "engine/scene/Fields.h"
#include "framework/constants/ConstDefine.h"
#include "player/ActivityManager.h"

namespace Corvane::UI {

void ActivityGoldenRushEndView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(close));
    fields(FIELD(ok));
}

void ActivityGoldenRushEndView::OnOpen() {
    UIWindowBase::OnOpen();
    SendNotification(NotiName::HIDE_WIN_BOX);
    // Done on opening, so the end does not depend on which button is tapped.
    ActivityManager::Instance().HandleAcitityEnd(ConstDefine::GOLDEN_RUSH_ACTIVITY);
}

void ActivityGoldenRushEndView::OnClose() {
    UIWindowBase::OnClose();
    SendNotification(NotiName::SHOW_WIN_BOX);
}

ActivityGoldenRushEndViewMediator::ActivityGoldenRushEndViewMediator(ActivityGoldenRushEndView& view)
    : WindowMediator(view) {
    const auto dismiss = [this] {
        View().Close();
        // Sent by the buttons and not by OnClose, so another way of closing does not send it.
        SendNotification(NotiName::UPDATE_ACTIVTY_ENTRY);
    };
    OnClick(view.close, dismiss);
    OnClick(view.ok, dismiss);
}

}  // namespace Corvane::UI
