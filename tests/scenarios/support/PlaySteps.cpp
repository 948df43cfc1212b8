#include "scenarios/support/PlaySteps.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace scenario {
namespace {

constexpr int kFirstSeason = 35;
constexpr int kFirstFlower = 39;
constexpr int kMaxDeals = 20;
constexpr size_t kEndgameTiles = 6;    // With no more than these the game may finish the board by itself.
constexpr float kBoardSettles = 1.5f;  // A pair lands, and the rest may move to a new fit.

int FamilyOf(int kind) {
    return kind >= kFirstFlower ? kFirstFlower : std::min(kind, kFirstSeason);
}

}  // namespace

Player& AwaitBoard(Player& player) {
    return player.WaitUntil("the board to take taps", [&](const State& state) {
        if (!state.ad.empty()) player.Tap("Ad.close");
        return state.ad.empty() && state.gameState == "Running" && state.touchLocks <= 0 &&
               !state.IsOpen("GameShuffleLoadingView");
    });
}

Player& StartLevel(Player& player, Progress progress) {
    return AwaitBoard(GoHome(player, progress).Tap("HomePageUI.startGameButton"));
}

Player& RestartFromPause(Player& player) {
    player.Back().Tap("PauseViewUI.regameButton").WaitUntil("the restart", [](const State& state) {
        return state.gameState == "Init" || !state.ad.empty();
    });
    return AwaitBoard(player);
}

std::optional<TilePair> FindOpenPair(const State& state) {
    for (auto first = state.tiles.begin(); first != state.tiles.end(); ++first) {
        if (!first->free) continue;
        const auto second = std::find_if(first + 1, state.tiles.end(), [&](const State::Tile& tile) {
            return tile.free && FamilyOf(tile.kind) == FamilyOf(first->kind);
        });
        if (second != state.tiles.end()) return TilePair(*first, *second);
    }
    return std::nullopt;
}

Player& TapOpenPair(Player& player) {
    const TilePair pair = FindOpenPair(player.State()).value();
    return player.Tap(pair.first.at).Tap(pair.second.at);
}

Player& ClearPair(Player& player) {
    State state = AwaitBoard(player).State();
    std::stable_partition(state.tiles.begin(), state.tiles.end(), std::mem_fn(&State::Tile::golden));
    const TilePair pair = FindOpenPair(state).value();
    return player.Tap(pair.first.at).Tap(pair.second.at).Wait(kBoardSettles);
}

Player& PlayIntoDeadEnd(Player& player) {
    for (int deal = 0; deal < kMaxDeals; ++deal) {
        while (player.State().tiles.size() > kEndgameTiles) {
            if (!FindOpenPair(TapOpenPair(player).Wait(0.1f).State())) return player;
            player.Wait(kBoardSettles);
        }
        RestartFromPause(player);
    }
    throw std::runtime_error("No deal led to a dead end");
}

}  // namespace scenario
