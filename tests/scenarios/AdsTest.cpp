/*
 * Leaves one level for another to bring up an interstitial, then closes the ad to show that the
 * board waited beneath it and that the back press made meanwhile opened no pause window.
 */
#include <gmock/gmock.h>

#include "scenarios/support/Player.h"

namespace scenario {
namespace {

TEST(Ads, AnInterstitialIsModalAndHoldsTheBoardUntilItIsClosed) {
    Player player;
    player.Wait(5).Console("EnterLevel 10").Wait(5);
    EXPECT_EQ(player.State().ad, "");

    const State covered =
        player.Console("EnterLevel 11").Wait(5).Back().Wait(5).Shot("ad_interstitial").State();
    EXPECT_EQ(covered.ad, "interstitial");
    EXPECT_EQ(covered.gameState, "Init");
    // Reachability must match the prefix both ways: the ad's controls respond and the others do
    // not.
    for (const State::Control& control : covered.controls) {
        EXPECT_EQ(control.reachable, control.id.starts_with("Ad.")) << control.id;
    }

    const State resumed = player.Tap("Ad.close").Wait(5).Shot("ad_banner").State();
    EXPECT_EQ(resumed.ad, "");
    EXPECT_EQ(resumed.gameState, "Running");
    EXPECT_FALSE(resumed.IsOpen("PauseViewUI"));
}

}  // namespace
}  // namespace scenario
