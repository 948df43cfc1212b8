// Frames whose picture has not changed are left out; the smallest change is drawn in the next frame.

#include <gmock/gmock.h>

#include "player/UserProxy.h"
#include "scenarios/support/BoardFixture.h"
#include "support/WindowFrames.h"

namespace scenario {
namespace {

using ScreenUpdates = BoardFixture;

TEST_F(ScreenUpdates, ABoardAtRestIsNotDrawnAgainButAHighlightOrACoinIsAtOnce) {
    Lay(Apart({1, 1, 2, 2}));
    support::WindowFrames frames;
    EXPECT_TRUE(frames.Step());
    EXPECT_EQ(frames.Drawn(60), 0);

    Tap(At(0));
    EXPECT_TRUE(frames.Step()) << "the highlight";
    frames.Drawn(60);
    EXPECT_EQ(frames.Drawn(60), 0);

    Player().SetCoins(Player().Coins() + 1);
    EXPECT_TRUE(frames.Step()) << "a digit of the coins";
    frames.Drawn(60);
    EXPECT_EQ(frames.Drawn(60), 0);
}

}  // namespace
}  // namespace scenario
