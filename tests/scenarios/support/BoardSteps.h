/// Steps on a board, for scenarios that need a game under way rather than won.
#pragma once

#include "scenarios/support/Player.h"

namespace scenario {

/// Settings under which no interstitial comes between one board and the next.
inline constexpr const char* kNoAds = "standIns: {max: {fills: false}, mintegral: {fills: false}}";

/// Waits for the board to be playable and clears one pair, with a golden tile in it if it can.
Player& ClearPair(Player& player);

}  // namespace scenario
