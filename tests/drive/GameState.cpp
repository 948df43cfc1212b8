/*
 * Copies the game's current condition into the caller's `state`, which the helpers either fill
 * directly or hand a finished `Value` for. `DescribeGame` runs them in turn: the player's record,
 * the running game, then the touch locks, the ad, the tiles and the saved board. The data comes
 * from the game's singletons at the moment of the call, so two calls with a frame between them may
 * differ. Points on the board pass through `Picture`, so that they come out in window pixels like
 * the rest of the driver's answers.
 */
#include "drive/GameState.h"

#include <algorithm>

#include "drive/LiveBoard.h"
#include "drive/Report.h"
#include "framework/core/GameFacade.h"
#include "framework/ui/UIManager.h"
#include "game/play/GameManager.h"
#include "game/snapshot/SaveManager.h"
#include "platform/ads/AdStage.h"
#include "player/ActivityManager.h"
#include "player/CalendarChallengeManager.h"
#include "player/TaskManager.h"
#include "player/UserProxy.h"

namespace drive {
namespace {

using namespace Corvane::UI;

// Tiers are asked for by index, here 0 to 4.
constexpr int kRushTiers = 5;

/// The rewards marked as taken, each of which must come with its goods.
Value Claims(const UserProxy& player) {
    // The states of the tiers are added up, so the answer holds one number and does not tell which
    // tier it came from.
    int rushTiers = 0;
    for (int tier = 0; tier < kRushTiers; ++tier)
        rushTiers += ActivityManager::Instance().GetGoldenRushCollectState(tier);
    return Value::Map{
        {"passFree", std::ssize(player.GetHasFreeCollectedPassIndex())},
        {"passPaid", std::ssize(player.GetHasPayCollectedPassIndex())},
        {"passSpecial", player.HasGotPassSpecialRewardNum()},
        {"rushTiers", rushTiers},
        {"loginDay", player.CurDayLoginIndex()},
        {"starterCoins", player.IsAddInitCoins()},
        {"tasks", std::ranges::count_if(TaskManager::Instance().WeekTasks(), &TaskSt::hasGotRewards)}};
}

void DescribePlayer(Value& state) {
    const UserProxy* player = GameFacade::Instance().UserProxy();
    // `level`, `coins`, `items` and `record` are then absent from the answer, while the entries
    // that `DescribeGame` adds afterwards are still set.
    if (!player) return;  // The start-up has failed.
    state.Set("level", player->CurLevel());
    state.Set("coins", player->Coins());
    state.Set("items", Value::Map{{"bomb", player->BombItemNum()},
                                  {"hint", player->HintItemNum()},
                                  {"shuffle", player->ShuffleItemNum()},
                                  {"light", player->LightItemNum()}});

    Value::Map tasks;
    for (const TaskSt& task : TaskManager::Instance().WeekTasks())
        tasks.emplace_back(std::to_string(task.taskId), task.completedNum);
    // Orders the tasks by id, whatever order the manager holds them in. The ids are compared as
    // text, so "10" comes before "2".
    std::ranges::sort(tasks, {}, &Value::Map::value_type::first);
    state.Set("record", Value::Map{{"points", player->Points()},
                                   {"passScore", player->CurPassScore()},
                                   {"boxWins", player->BoxOpenCount()},
                                   {"goldenTiles", ActivityManager::Instance().GetGoldenRushCollectNum()},
                                   {"tasks", std::move(tasks)},
                                   {"todayWon", CalendarChallengeManager::Instance().TodayIsCompleted()},
                                   {"rvWatched", player->RvAdWatched()},
                                   {"claims", Claims(*player)}});
}

/// The unfinished board of the current level as it is saved, which a restart resumes.
Value SavedBoard() {
    const GameSnapData& snapshot = SaveManager::Instance().GameSnapData();
    // Lists the types layer by layer with a space after each one. Empty places are skipped, so
    // types 3, none and 7 give "3 7 ", from which a tile's position cannot be told.
    std::string kinds;
    for (const SavedTileLayerData& layer : snapshot.tileLayerDatas) {
        for (const auto& tile : layer.layerTiles) {
            if (tile) kinds += std::to_string(tile->type) + " ";
        }
    }
    return Value::Map{{"level", snapshot.level},
                      {"tiles", snapshot.GetLeftTileCount()},
                      {"kinds", kinds},
                      {"light", snapshot.light},
                      {"hintPairs", snapshot.hintPairs}};
}

void DescribeRunningGame(Value& state) {
    // Both tables are indexed by the number of the enum value, so they must keep the enum's order
    // and grow with it; a value past the end would read outside the table.
    constexpr const char* kStates[] = {"None", "Init", "Running", "Lose", "Win", "Pause"};
    constexpr const char* kTypes[] = {"None", "Normal", "Calendar", "Guide"};
    const GameManager& game = GameManager::Instance();
    state.Set("score", game.Score());
    state.Set("gameState", kStates[static_cast<int>(game.GameState())]);
    state.Set("gameType", kTypes[static_cast<int>(game.GameType())]);
    // Above the last level a normal board replays the layout of an earlier one.
    const bool dealtFromLevel = game.GameType() == GameType::Normal && game.TmpRandomLevel() >= 0;
    // The entry is set in either case, with an empty `Value` when the game is not a normal one or
    // the level number is negative.
    state.Set("layout", dealtFromLevel ? Value(game.TmpRandomLevel()) : Value());
}

Value ShowingAd() {
    const std::optional<platform::AdFormat> format = platform::AdStage::Instance().Showing();
    // An empty `Value` stands for no ad, so `ad` is present in the answer either way.
    return format ? Value(NameOf(*format)) : Value();
}

Value Tiles(const platform::Picture& picture, Detail detail) {
    Value::List tiles;
    for (const LiveTile& tile : LiveTiles()) {
        // This choice decides the cost: `At` also casts rays against the interface, at up to nine
        // points for a free tile, while `AtAmongTiles` asks the colliders alone.
        const Vec2 at = detail == Detail::Full ? tile.At() : tile.AtAmongTiles();
        tiles.push_back(Value::Map{{"layer", tile.layer},
                                   {"x", tile.x},
                                   {"y", tile.y},
                                   {"kind", tile.kind},
                                   {"free", tile.free},
                                   {"golden", tile.golden},
                                   {"selected", tile.selected},
                                   {"at", Report::Point(picture, at)}});
    }
    return tiles;
}

}  // namespace

void DescribeGame(Value& state, const platform::Picture& picture, Detail detail) {
    DescribePlayer(state);
    DescribeRunningGame(state);
    state.Set("touchLocks", Windows().TouchLocks());
    state.Set("ad", ShowingAd());
    state.Set("tiles", Tiles(picture, detail));
    state.Set("saved", SavedBoard());
}

}  // namespace drive
