/*
 * Draws whether a new board gets golden tiles and picks them at random from its free tiles, then
 * hands them to the play view. The event's data is processed first, since a cycle that begins
 * there both forces golden tiles on a normal board and opens the welcome window at the end.
 */
#include "game/play/GoldenTiles.h"

#include <array>

#include "framework/constants/ConstDefine.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/CommonUtils.h"
#include "framework/utils/CorvaneAPIExtension.h"
#include "game/play/Play.h"
#include "player/ActivityManager.h"
#include "player/UserProxy.h"

namespace TileGame::Scripts::GoldenTiles {
namespace {

using namespace UI;

constexpr double kGoldenChance = 0.5;
constexpr int kMaxPlainBoardsInARow = 2;

// The number of golden tiles and its weight, by the number of free tiles.
using Weight = std::pair<size_t, int>;
constexpr size_t kFewFreeTiles = 10;
constexpr std::array mWeightsLess10{Weight{2, 40}, Weight{4, 40}};
constexpr std::array mWeightsMorethan10{Weight{2, 40}, Weight{4, 40}, Weight{6, 20}};

// Two plain boards in a row bring the count to 2, so the third is golden whatever the draw; any
// golden board sets it back to 0.
bool DrawForNormalBoard(bool cycleBegan) {
    const int plainBoards = Player().ContinousNotGenGoldenCount();
    const bool golden =
        CommonUtils::GetRandom() <= kGoldenChance || cycleBegan || plainBoards >= kMaxPlainBoardsInARow;
    Player().SetContinousNotGenGoldenCount(golden ? 0 : plainBoards + 1);
    return golden;
}

}  // namespace

void HandleGoldenRush(Play& play) {
    ActivityManager& rush = ActivityManager::Instance();
    const bool cycleBegan = rush.ProcessActivityData();
    const bool wanted =
        rush.IsActivityActive(ConstDefine::GOLDEN_RUSH_ACTIVITY) && !rush.IsReachGoldenCrushMaxTarget();
    // Calendar boards skip the draw, so they leave the count of plain boards as it was.
    if (wanted && (play.mGameType == GameType::Calendar || DrawForNormalBoard(cycleBegan))) {
        play.mGameView->PlayGoldenComeoutTrailVFX(GenerateGoldenTiles(play.board.GetAllTouchableTiles()),
                                                  play.Scope());
    }
    if (cycleBegan) Windows().OpenUIWindow(WindowKeys::ActivityGoldenRushWelcomeView, kAnimated);
}

TileList GenerateGoldenTiles(TileList freeTiles) {
    using CorvaneAPIExtension::GetRandomWithWeight;
    // Ten free tiles still use the first table, where 2 and 4 are equally likely; from eleven on,
    // 6 comes up with weight 20 in 100.
    const size_t count = freeTiles.size() <= kFewFreeTiles ? GetRandomWithWeight(mWeightsLess10)
                                                           : GetRandomWithWeight(mWeightsMorethan10);
    CorvaneAPIExtension::Shuffle(freeTiles);
    // After the shuffle the front is a random choice. If 4 is drawn for 3 free tiles, all 3 are
    // taken.
    freeTiles.resize(std::min(count, freeTiles.size()));
    return freeTiles;
}

}  // namespace TileGame::Scripts::GoldenTiles
