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

/// For what the driver would not tap by name, as it is no control or is on its way out.
Point MiddleOf(Player& player, const std::string& id);

/// The first two free tiles that match.
std::optional<TilePair> FindOpenPair(const State& state);
/// Taps such a pair and returns while it is still in flight.
Player& TapOpenPair(Player& player);
/// Waits for the board, then clears one pair, with a golden tile in it if it can.
Player& ClearPair(Player& player);
/// Does what the lesson on this level's first board asks, if it has one: presses the item that it shows, or
/// clears the pair that it points at. A lesson's item costs nothing. After the bomb the board is dealt again,
/// as the bomb may leave one that only a shuffle can save.
Player& FollowLesson(Player& player, int level);
/// Taps through all that follows a win until the next board is ready: ads, rewards, offers and announcements.
/// Expects no problem and no negative balance on the way. Gives the coins of the level box.
int GoToNextLevel(Player& player);
/// Plays without thought, on new deals if need be, until the pair just tapped leaves tiles but no move.
/// That pair is still in flight, so the game has yet to notice.
Player& PlayIntoDeadEnd(Player& player);

}  // namespace scenario
