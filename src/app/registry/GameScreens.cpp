#include "app/Registry.h"
#include "framework/ui/WindowRegistry.h"
#include "game/BoxHandler.h"
#include "screens/game/win/ThemeProgressBar.h"
#include "screens/game/win/LevelBoxBar.h"
#include "screens/game/win/CalendarChallengGameWin.h"
#include "screens/game/win/GameWinBannerView.h"
#include "screens/game/win/GameWinUI.h"
#include "screens/game/rewards/ChapRewardUI.h"
#include "screens/game/rewards/CommonFloatItems.h"
#include "screens/game/rewards/FlyCoinItem.h"
#include "screens/game/rewards/RewardSlot.h"
#include "screens/game/rewards/WatchRvView.h"
#include "screens/game/tips/CommonFloatTipsUI.h"
#include "screens/game/widgets/CoinAndTicketBarUI.h"
#include "screens/game/widgets/GoldenRushEntry.h"
#include "screens/game/widgets/PassEntry.h"

namespace TileGame::Scripts {

using namespace UI;

void RegisterGameScreens() {
    using WindowRegistry::Add;
    Add<CoinAndTicketBarUI>();
    Add<CommonFloatItems>();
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
