/*
 * Enters the home area's screens in WindowRegistry: calendar, login, settings, themes, tasks,
 * golden rush, shop and pass. RegisterHomeScreens makes one Add call per type, with two type
 * arguments for a view that comes with a mediator and one for a type that stands alone, such as
 * TaskItem. No call uses the result of another and nothing is returned, so the whole effect lies
 * in the registry.
 */
#include "app/Registry.h"
#include "framework/ui/WindowRegistry.h"
#include "screens/home/calendar/CalendarChallengeViewMediator.h"
#include "screens/home/calendar/CalendarCollectionView.h"
#include "screens/home/dialogs/CommonTipsDialog.h"
#include "screens/home/dialogs/ExitGameView.h"
#include "screens/home/dialogs/InitCoinView.h"
#include "screens/home/dialogs/RateUsView.h"
#include "screens/home/golden_rush/ActivityGoldenRushEndView.h"
#include "screens/home/golden_rush/ActivityGoldenRushHelpView.h"
#include "screens/home/golden_rush/ActivityGoldenRushRetryConfirmView.h"
#include "screens/home/golden_rush/ActivityGoldenRushRewardView.h"
#include "screens/home/golden_rush/ActivityGoldenRushWelcomeView.h"
#include "screens/home/login/DayLoginView.h"
#include "screens/home/page/HomePageUIMediator.h"
#include "screens/home/pass/PassBuyView.h"
#include "screens/home/pass/PassHelpView.h"
#include "screens/home/pass/PassItem.h"
#include "screens/home/pass/PassItemReward.h"
#include "screens/home/pass/PassMainView.h"
#include "screens/home/pass/PassSpecialRewardItem.h"
#include "screens/home/pass/PassWelcomeView.h"
#include "screens/home/pass/ScrollViewNavigation.h"
#include "screens/home/profile/ProfileView.h"
#include "screens/home/settings/CustomSettingUI.h"
#include "screens/home/settings/SettingViewUI.h"
#include "screens/home/shop/NoAdsViewUI.h"
#include "screens/home/shop/ShopViewMediator.h"
#include "screens/home/tasks/TaskNotificationBar.h"
#include "screens/home/tasks/TaskRewardItem.h"
#include "screens/home/tasks/TaskView.h"
#include "screens/home/themes/ThemeView.h"

namespace TileGame::Scripts {

using namespace UI;

// The using declaration inside the body keeps the short name Add out of the rest of the namespace,
// which other registration functions share.
void RegisterHomeScreens() {
    using WindowRegistry::Add;
    // A pair puts the view first and its mediator second; keep that order in a new line.
    Add<CalendarChallengeView, CalendarChallengeViewMediator>();
    Add<CalendarCollectionItem>();
    Add<CalendarCollectionView, CalendarCollectionViewMediator>();
    Add<CalendarDateItem>();
    Add<CommonTipsDialog, CommonTipsDialogMediator>();
    Add<DayLoginDateItem>();
    Add<DayLoginView, DayLoginViewMediator>();
    Add<ExitGameView, ExitGameViewMediator>();
    Add<CustomSettingUI, CustomSettingUIMediator>();
    Add<HomePageUI, HomePageUIMediator>();
    Add<InitCoinView, InitCoinViewMediator>();
    Add<ProfileView, ProfileViewMediator>();
    Add<RateUsView, RateUsViewMediator>();
    Add<SettingViewUI, SettingViewUIMediator>();
    Add<ThemeView, ThemeViewMediator>();
    Add<ThemeItem>();
    Add<FlowerPot>();
    Add<FlowerShelf>();

    // The task group mixes both forms, two types with a mediator and two without, so choose the
    // form by whether the class has a mediator, not by its group.
    Add<TaskView, TaskViewMediator>();
    Add<TaskItem>();
    Add<TaskRewardItem>();
    Add<TaskNotificationBar, TaskNotificationBarMediator>();

    Add<ActivityGoldenRushEndView, ActivityGoldenRushEndViewMediator>();
    Add<ActivityGoldenRushHelpView, ActivityGoldenRushHelpViewMediator>();
    Add<ActivityGoldenRushRetryConfirmView, ActivityGoldenRushRetryConfirmViewMediator>();
    Add<ActivityGoldenRushRewardView, ActivityGoldenRushRewardViewMediator>();
    Add<ActivityGoldenRushWelcomeView, ActivityGoldenRushWelcomeViewMediator>();
    // This type has no header of its own name among the includes; its declaration arrives through
    // one of the others, so dropping an include that looks unrelated can break this line.
    Add<ActivityGoldenRushRewardItem>();

    Add<NoAdsViewUI, NoAdsViewUIMediator>();
    Add<ShopView, ShopViewMediator>();
    Add<PassBuyView, PassBuyViewMediator>();
    Add<PassHelpView, PassHelpViewMediator>();
    Add<PassMainView, PassMainViewMediator>();
    Add<PassWelcomeView, PassWelcomeViewMediator>();
    Add<PassItem>();
    Add<PassItemReward>();
    Add<PassSpecialRewardItem>();
    Add<ScrollViewNavigation>();
}

}  // namespace TileGame::Scripts
