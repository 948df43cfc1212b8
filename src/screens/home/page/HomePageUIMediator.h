/// Wires the home page's buttons, starts games from it, and keeps its elements current, also while it is
/// hidden.
#pragma once

#include "framework/ui/WindowMediator.h"
#include "screens/home/page/HomePageUI.h"

namespace Corvane::UI {

class HomePageUIMediator final : public WindowMediator<HomePageUI> {
public:
    explicit HomePageUIMediator(HomePageUI& view);

    void StartNormalLevel();
    /// Starts today's challenge, or shows the calendar once that is won.
    void StartCalendarLevel();
    void UpdateCoinNum();
    void ChangeHomePageBg();

private:
    void WireButtons(HomePageUI& view);
    void ListenToNotifications();
};

}  // namespace Corvane::UI
