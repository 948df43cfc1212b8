// Frames whose picture has not changed are left out; the smallest change is drawn in the next frame.

#include <gmock/gmock.h>

#include "drive/GameWindows.h"
#include "engine/input/Input.h"
#include "player/UserProxy.h"
#include "scenarios/support/BoardFixture.h"
#include "support/WindowFrames.h"

namespace scenario {
namespace {

using ScreenUpdates = BoardFixture;

constexpr int kWelcomedLevel = 101;  // A board that opens with an event's welcome window.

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

// Each frame that is left out without batching is batched all the same and compared with what the window
// shows (see `WindowFrames`); a change that nothing counted would be found there.
TEST_F(ScreenUpdates, FramesLeftOutUnbatchedWouldHaveShownNothingNew) {
    Deal(kPlainLevel);
    support::WindowFrames frames;
    const auto settle = [&](const char* step, int frameCount = 90) {
        SCOPED_TRACE(step);
        const int before = support::WindowFrames::LeftOutUnbatched();
        frames.Drawn(frameCount);
        return support::WindowFrames::LeftOutUnbatched() - before;
    };
    EXPECT_GT(settle("a board at rest"), 0);

    const TilePair pair = game.FindCanClearTiles().front();
    Tap(*pair.first);
    settle("a tile chosen");
    Tap(*pair.second);
    settle("a pair flying off and the board refitted", 150);
    Player().SetCoins(Player().Coins() + 7);
    settle("the coins counting up");

    engine::Input::QueueBack();
    EXPECT_GT(settle("the pause window opening, then open"), 0);
    const std::vector<drive::Surface> open = drive::OpenWindows();
    ASSERT_TRUE(!open.empty() && open.back().name == "PauseViewUI");
    engine::Input::QueueBack();
    settle("the pause window closing");
    drive::OpenWindow("ShopView");
    settle("the shop, with its tabs and prices");
    engine::Input::QueueBack();
    EXPECT_GT(settle("the board again"), 0);

    Deal(kWelcomedLevel);
    settle("a welcome window, its hoard animated and sparkling");
    Wait(kEntrySeconds);
    settle("the welcome window, still animated");
}

}  // namespace
}  // namespace scenario
