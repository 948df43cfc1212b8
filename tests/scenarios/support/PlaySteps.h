/// Steps on the board: getting to one, taking pairs, and running into a dead end.
#pragma once

#include <optional>
#include <utility>

#include "scenarios/support/HomeSteps.h"

namespace scenario {

/// Settings under which no interstitial comes between one board and the next.
inline constexpr const char* kNoAds = "standIns: {max: {fills: false}, mintegral: {fills: false}}";

using TilePair = std::pair<State::Tile, State::Tile>;

/// Waits until the board has entered and takes taps, closing any ad on the way. A lesson may be showing.
Player& AwaitBoard(Player& player);
/// From anywhere to a newly dealt board of that level, by way of the home page.
Player& StartLevel(Player& player, Progress progress);
/// Deals the level again from the pause window.
Player& RestartFromPause(Player& player);

/// The first two free tiles that match.
std::optional<TilePair> FindOpenPair(const State& state);
/// Taps such a pair and returns while it is still in flight.
Player& TapOpenPair(Player& player);
/// Waits for the board, then clears one pair, with a golden tile in it if it can.
Player& ClearPair(Player& player);
/// Plays without thought, on new deals if need be, until the pair just tapped leaves tiles but no move.
/// That pair is still in flight, so the game has yet to notice.
Player& PlayIntoDeadEnd(Player& player);

}  // namespace scenario
