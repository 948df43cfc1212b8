/*
 * Asks for the reward bubbles to be hidden on opening, passing -1 to spare no tier.
 */
#include "screens/home/golden_rush/ActivityGoldenRushHelpView.h"

namespace Corvane::UI {
namespace {

constexpr int kSpareNoTier = -1;

}  // namespace

void ActivityGoldenRushHelpView::OnOpen() {
    UIWindowBase::OnOpen();
    SendNotification(NotiName::HIDE_ALL_ACTIVITY_REWARD_BUBBLE, kSpareNoTier);
}

}  // namespace Corvane::UI
