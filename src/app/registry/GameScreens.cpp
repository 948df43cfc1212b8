/*
 * Registers the classes behind the game's screens: play, pause, tutorial, rewards and winning. A
 * window with a mediator is registered as a pair of types, while a part without one is registered
 * by its type alone. Unlike the component lists, no name is written out here, so the types are all
 * that the registry is given.
 */
#include "app/Registry.h"
#include "framework/ui/WindowRegistry.h"
#include "game/BoxHandler.h"
#include "screens/game/pause/PauseVertBar.h"
#include "screens/game/pause/PauseViewUI.h"
#include "screens/game/pause/ScreenTransitionCircle.h"
#include "screens/game/pause/ScreenTransitionUI.h"
#include "screens/game/play/GameShuffleLoadingView.h"
#include "screens/game/play/GameViewUIMediator.h"
#include "screens/game/play/NoMovesView.h"
#include "screens/game/rewards/ChapRewardUI.h"
#include "screens/game/rewards/CommonFloatItems.h"
#include "screens/game/rewards/FlyCoinItem.h"
#include "screens/game/rewards/RewardSlot.h"
#include "screens/game/rewards/WatchRvView.h"
#include "screens/game/tips/CommonFloatTipsUI.h"
#include "screens/game/tutorial/GuideInfoView.h"
#include "screens/game/tutorial/GuideTextBanner.h"
#include "screens/game/tutorial/HelpView.h"
#include "screens/game/tutorial/HowToPlayView.h"
#include "screens/game/tutorial/LevelGuides.h"
#include "screens/game/widgets/CoinAndTicketBarUI.h"
#include "screens/game/widgets/GoldenRushEntry.h"
#include "screens/game/widgets/PassEntry.h"
#include "screens/game/win/CalendarChallengGameWin.h"
#include "screens/game/win/GameWinBannerView.h"
#include "screens/game/win/GameWinUI.h"
#include "screens/game/win/LevelBoxBar.h"
#include "screens/game/win/ThemeProgressBar.h"

namespace TileGame::Scripts {

using namespace UI;

// The local using-declaration brings in Add under its short name for both forms, with one type or
// two, and ends with this function.
void RegisterGameScreens() {
    using WindowRegistry::Add;
    // In a pair the view comes first and its mediator second; keep that order in new entries.
    Add<GameViewUI, GameViewUIMediator>();
    Add<GameShuffleLoadingView, GameShuffleLoadingViewMediator>();
    Add<NoMovesView, NoMovesViewMediator>();
    Add<GuideInfoView, GuideInfoViewMediator>();
    Add<HelpView, HelpViewMediator>();
    Add<HowToPlayView, HowToPlayViewMediator>();
    Add<PauseViewUI, PauseViewUIMediator>();
    Add<PauseVertBar, PauseVertBarMediator>();
    Add<ScreenTransitionCircle, ScreenTransitionCircleMediator>();
    Add<ScreenTransitionUI, ScreenTransitionUIMediator>();
    Add<LevelGuides>();
    Add<GuideTextBanner>();
    // TextMove and CircleWipe have no include of their own name above; their declarations arrive
    // through other headers, so removing an include that looks unused can break these lines.
    Add<TextMove>();
    Add<CircleWipe>();

    Add<CoinAndTicketBarUI>();
    Add<CommonFloatItems>();
    // Like TextMove, CommonItem1 is declared in a header named after something else.
    Add<CommonItem1>();
    Add<BoxHandler>();
    Add<ThemeProgressBar>();
    Add<LevelBoxBar>();
    Add<CalendarChallengGameWin, CalendarChallengGameWinMediator>();
    Add<GameWinBannerView, GameWinBannerViewMediator>();
    Add<GameWinUI, GameWinUIMediator>();
    Add<RewardSlot>();
    Add<WatchRvView, WatchRvViewMediator>();
    Add<ChapRewardUI, ChapRewardUIMediator>();
    Add<FlyCoinItem>();
    Add<GoldenRushEntry>();
    Add<PassEntry>();
    Add<CommonFloatTipsUI>();
}

}  // namespace TileGame::Scripts
