/// Every window's key, its full class name, so that code can open a window without including it.
#pragma once

#include <string_view>

namespace Corvane::UI::WindowKeys {

// What precedes the last dot is the namespace of the window classes, written with dots as ClassKey
// does. ShortClassName cuts it off and leaves "ActivityGoldenRushEndView", the form under which
// WindowRegistry::Add lists a class for templates.
inline constexpr std::string_view ActivityGoldenRushEndView = "Corvane.UI.ActivityGoldenRushEndView";
inline constexpr std::string_view ActivityGoldenRushHelpView = "Corvane.UI.ActivityGoldenRushHelpView";
// The compiler does not compare these literals with any class. Renaming a window class needs the
// same change in its key, since a stale key still compiles.
inline constexpr std::string_view ActivityGoldenRushRetryConfirmView =
    "Corvane.UI.ActivityGoldenRushRetryConfirmView";
inline constexpr std::string_view ActivityGoldenRushRewardView = "Corvane.UI.ActivityGoldenRushRewardView";
inline constexpr std::string_view ActivityGoldenRushWelcomeView = "Corvane.UI.ActivityGoldenRushWelcomeView";
// The spelling has to equal that of the class letter for letter, because ClassKey derives a
// window's key from its type. A change made here alone would part the two.
inline constexpr std::string_view CalendarChallengGameWin = "Corvane.UI.CalendarChallengGameWin";
inline constexpr std::string_view CalendarChallengeView = "Corvane.UI.CalendarChallengeView";
inline constexpr std::string_view CalendarCollectionView = "Corvane.UI.CalendarCollectionView";
inline constexpr std::string_view ChapRewardUI = "Corvane.UI.ChapRewardUI";
// The ending belongs to the name. Keys end variously in View, UI, Dialog, Bar and more, so it can
// be neither left out nor assumed.
inline constexpr std::string_view CommonTipsDialog = "Corvane.UI.CommonTipsDialog";
inline constexpr std::string_view CustomSettingUI = "Corvane.UI.CustomSettingUI";
inline constexpr std::string_view DayLoginView = "Corvane.UI.DayLoginView";
inline constexpr std::string_view ExitGameView = "Corvane.UI.ExitGameView";
inline constexpr std::string_view GameShuffleLoadingView = "Corvane.UI.GameShuffleLoadingView";
inline constexpr std::string_view GameViewUI = "Corvane.UI.GameViewUI";
inline constexpr std::string_view GameWinBannerView = "Corvane.UI.GameWinBannerView";
inline constexpr std::string_view GameWinUI = "Corvane.UI.GameWinUI";
inline constexpr std::string_view GuideInfoView = "Corvane.UI.GuideInfoView";
inline constexpr std::string_view HelpView = "Corvane.UI.HelpView";
// A mediator's factory is looked up under the window's key followed by "Mediator", which here
// makes "Corvane.UI.HomePageUIMediator".
inline constexpr std::string_view HomePageUI = "Corvane.UI.HomePageUI";
inline constexpr std::string_view HowToPlayView = "Corvane.UI.HowToPlayView";
inline constexpr std::string_view InitCoinView = "Corvane.UI.InitCoinView";
// Each view points into a string literal, which lasts as long as the program, so a stored copy of
// the view does not dangle.
inline constexpr std::string_view LoadingCircleView = "Corvane.UI.LoadingCircleView";
inline constexpr std::string_view NoAdsViewUI = "Corvane.UI.NoAdsViewUI";
inline constexpr std::string_view NoMovesView = "Corvane.UI.NoMovesView";
inline constexpr std::string_view PassBuyView = "Corvane.UI.PassBuyView";
inline constexpr std::string_view PassHelpView = "Corvane.UI.PassHelpView";
inline constexpr std::string_view PassMainView = "Corvane.UI.PassMainView";
inline constexpr std::string_view PassWelcomeView = "Corvane.UI.PassWelcomeView";
inline constexpr std::string_view PauseVertBar = "Corvane.UI.PauseVertBar";
inline constexpr std::string_view PauseViewUI = "Corvane.UI.PauseViewUI";
inline constexpr std::string_view ProfileView = "Corvane.UI.ProfileView";
inline constexpr std::string_view RateUsView = "Corvane.UI.RateUsView";
inline constexpr std::string_view ScreenTransitionCircle = "Corvane.UI.ScreenTransitionCircle";
inline constexpr std::string_view ScreenTransitionUI = "Corvane.UI.ScreenTransitionUI";
inline constexpr std::string_view SettingViewUI = "Corvane.UI.SettingViewUI";
inline constexpr std::string_view ShopView = "Corvane.UI.ShopView";
inline constexpr std::string_view TaskNotificationBar = "Corvane.UI.TaskNotificationBar";
inline constexpr std::string_view TaskView = "Corvane.UI.TaskView";
inline constexpr std::string_view ThemeView = "Corvane.UI.ThemeView";
inline constexpr std::string_view WatchRvView = "Corvane.UI.WatchRvView";

}  // namespace Corvane::UI::WindowKeys
