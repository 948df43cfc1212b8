/*
 * Clears one matching pair on a live board. It waits until play runs with no touch lock, keeps the
 * free tiles, brings golden ones to the front and taps the first match.
 */
#include "scenarios/support/BoardSteps.h"

#include <algorithm>
#include <stdexcept>

#include "game/TileKinds.h"

namespace scenario {

Player& ClearPair(Player& player) {
    player.WaitUntil("a playable board",
                     [](const State& state) { return state.gameState == "Running" && state.touchLocks == 0; });
    std::vector<State::Tile> tiles = player.State().tiles;
    std::erase_if(tiles, [](const State::Tile& tile) { return !tile.free; });
    // Stable, so the order within both groups stays; a golden tile with a match is met before a
    // plain pair.
    std::stable_partition(tiles.begin(), tiles.end(), [](const State::Tile& tile) { return tile.golden; });
    for (auto first = tiles.begin(); first != tiles.end(); ++first) {
        for (auto second = first + 1; second != tiles.end(); ++second) {
            if (!TileGame::Scripts::KindsMatch(first->kind, second->kind)) continue;
            return player.Tap(first->at).Tap(second->at).Wait(1);
        }
    }
    throw std::runtime_error("The board has no free pair");
}

}  // namespace scenario
