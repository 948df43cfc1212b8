/*
 * Hides the reward bubbles as soon as the help window opens.
 */
#include "screens/home/pass/PassHelpView.h"

namespace Corvane::UI {

void PassHelpView::OnOpen() {
    UIWindowBase::OnOpen();
    SendNotification(NotiName::HIDE_ALL_PASS_REWARD_BUBBLE);
}

}  // namespace Corvane::UI
