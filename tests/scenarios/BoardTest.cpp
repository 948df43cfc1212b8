// The board under the player's finger: what is free, taps, drags, results, entry and fitting.

#include "drive/Hand.h"
#include "engine/core/Application.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/constants/Res.h"
#include "framework/scene/CustomParam.h"
#include "framework/ui/UIManager.h"
#include "game/board/SpriteAdapter.h"
#include "game/board/TileGameView.h"
#include "player/CalendarChallengeManager.h"
#include "player/UserProxy.h"
#include "scenarios/support/BoardFixture.h"
#include "support/Pictures.h"

namespace scenario {
namespace {

using namespace UI;
using Board = BoardFixture;

/// Two pairs are in reach; once they are gone, the two free tiles lie on each other's partners.
const Tiles kDeadEndAfterTwoPairs = {{0, 0, 0, 1},  {0, 2, 0, 2},  {1, 0, 0, 2},  {1, 2, 0, 1},
                                     {0, 0, -2, 5}, {0, 2, -2, 5}, {0, 4, -2, 6}, {0, 4, 0, 6}};

// Reads the selection from what is on screen, while SelectedTile() gives the game's own record.
// The tests check both, since one can change without the other.
bool IsHighlighted(const Tile& tile) {
    return tile.mask->ActiveInHierarchy();
}

TEST_F(Board, EachChangeOnAStillBoardReachesThePicture) {
    Deal(kPlainLevel);
    // Captures the picture built up from repainted changes, then the same moment painted in full,
    // and expects no difference beyond the driver's rounding. The kept picture must be taken
    // first, as the full repaint would replace it. Repainting only changes is switched on again
    // for the captures that follow.
    const auto keptMatchesFresh = [] {
        Bitmap kept = Rendering::Capture();
        Rendering::RepaintChangesOnly(false);
        const Bitmap fresh = Rendering::Capture();
        Rendering::RepaintChangesOnly(true);
        EXPECT_LE(support::LargestDifference(kept, fresh), support::kDriverRounding);
        return kept;
    };
    Rendering::Capture();
    const Bitmap atRest = keptMatchesFresh();
    // Nothing has moved, so this must be exactly equal, without the allowance for rounding.
    EXPECT_EQ(support::LargestDifference(Rendering::Capture(), atRest), 0);

    const TilePair pair = game.FindCanClearTiles().front();
    Tap(*pair.first);
    ASSERT_TRUE(IsHighlighted(*pair.first));
    const Bitmap selected = keptMatchesFresh();
    // Makes sure that selecting changes the picture at all. If it did not, two equal captures
    // would prove nothing.
    EXPECT_GT(support::LargestDifference(selected, atRest), support::kDriverRounding);

    Tap(*pair.second);
    // Four looks, 0.1 seconds apart, follow the pair while it moves.
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        Wait(0.1f);
        keptMatchesFresh();
    }
}

TEST_F(Board, ATileIsFreeWithNothingOnItAndOneSideOpen) {
    Lay({{0, 0, 0, 1},
         {0, 1, 0, 2},
         {0, 2, -0.5f, 1},  // Blocks from half a row lower.
         {0, 4, 0, 3},
         {1, 4.5f, 0.5f, 3},  // Covers only a corner.
         {0, 0, -2, 4},
         {2, 0, -2, 4},  // Two layers up.
         {0, 1, -3, 2}});
    EXPECT_TRUE(At(0).Touchable());
    // Its neighbours are at x = 0 and, half a row lower, at x = 2. Overlapping by half a row is
    // enough to close a side.
    EXPECT_FALSE(At(1).Touchable());
    EXPECT_FALSE(At(4).Touchable());
    EXPECT_TRUE(At(0, -2).Touchable());

    // There is no wait before the next check: the tiles count as gone from the moment they are
    // matched, while they are still to be seen.
    Tap({&At(0), &At(2, -0.5f)});
    EXPECT_TRUE(At(1).Touchable()) << "a pair stops blocking as it takes off";
}

TEST_F(Board, TapsSelectMoveTheSelectionAndClearMatches) {
    // Kinds 35 and 38 match without being equal, and 39 belongs to another group. Apart sets the
    // tiles 1.5 apart, so these kinds lie at 0, 1.5 and 3.
    Lay(Apart({35, 39, 38, 42, 7, 7}));
    Tile& spring = At(0);
    Tile& plum = At(1.5f);
    Tap(spring);
    EXPECT_TRUE(IsHighlighted(spring));
    Tap(spring);
    EXPECT_FALSE(IsHighlighted(spring));
    EXPECT_EQ(game.SelectedTile(), nullptr);

    // Neither tap makes a match, so the selection moves from one tile to the next and only the
    // last stays highlighted.
    Tap({&plum, &spring});
    EXPECT_EQ(game.SelectedTile(), &spring) << "a flower is no season";
    EXPECT_FALSE(IsHighlighted(plum));

    Tap(At(3));
    // The number of tiles falls with the tap, whereas the score follows only when the flight is
    // over.
    EXPECT_EQ(game.GetAllLeftTilesNum(), 4);
    EXPECT_EQ(game.Score(), 0) << "the points come when the tiles meet";
    Wait(kPairSeconds);
    EXPECT_EQ(game.Score(), 50);
    EXPECT_EQ(game.CurClearTileTuple().second->Type(), 38);
    Wait(2);
    EXPECT_EQ(StrayObjects(), 0);
}

TEST_F(Board, ABlockedTapShakesUnlessTheTileIsHidden) {
    Lay({{0, 0, 0, 1}, {0, 1, 0, 2}, {0, 2, 0, 1}, {0, 4, 0, 2}, {1, 4, 0.5f, 3}, {1, 4, -0.5f, 3}});
    Tap(At(1));
    Wait(0.05f);
    EXPECT_FALSE(IsHome(At(1)));
    // The second tap lands in the middle of the first shake. The tile must still end at its own
    // place and not at the one it had when tapped.
    Tap(At(1));
    Wait(1);
    EXPECT_TRUE(IsHome(At(1)));

    // The layer above is shifted to the left, which leaves a strip of the hidden tile to tap.
    const Vec2 half = (OnScreen(At(1)) - OnScreen(At(0))) * 0.5f;
    // Half the distance between neighbours reaches from a tile's centre to its edge, and 0.95 of
    // that stays just inside, on the strip to the right.
    drive::Hand::Tap(OnScreen(At(4)) + half * 0.95f);
    Wait(0.05f);
    EXPECT_TRUE(IsHome(At(4)));
    // Two taps on the blocked tile and one on the hidden tile: the hidden one stays still but
    // makes the sound all the same.
    EXPECT_EQ(Heard(Res::SOUND_UI_ERRORSHAKE), 3);
    EXPECT_EQ(game.SelectedTile(), nullptr);
}

TEST_F(Board, ADroppedTileTakesTheMatchItOverlapsMostOrGlidesHome) {
    Lay({{0, 0, 0, 1}, {0, 2, 0, 1}, {0, 3, 0, 1}, {0, 0, -2, 1}, {0, 2, -2, 2}, {0, 4, -2, 2}});
    Tile& dragged = At(0);
    // The target is of kind 2 and the dragged tile of kind 1, so the tile goes back. It stays
    // selected after that.
    drive::Hand::Drag(OnScreen(dragged), OnScreen(At(2, -2)));
    Wait(0.4f);
    EXPECT_TRUE(IsHome(dragged));
    EXPECT_EQ(game.SelectedTile(), &dragged);

    Tile& nearer = At(3);
    // The drop is at x = 2.7, so it overlaps the tile at 3 by 0.7 and the one at 2 by 0.3. Both
    // would match, and the larger overlap decides.
    drive::Hand::Drag(OnScreen(dragged), Lerp(OnScreen(At(2)), OnScreen(nearer), 0.7f));
    EXPECT_TRUE(dragged.FlagCleared());
    EXPECT_TRUE(nearer.FlagCleared());
    EXPECT_EQ(game.GetAllLeftTilesNum(), 4);
}

TEST_F(Board, AnEarlierTapDoesNotLetATileBeDraggedThroughTheShield) {
    Lay(Apart({1, 1, 2, 2}));
    // The tile is selected before the shield comes up. A drag that relied on this selection alone,
    // without asking for the lock, would clear the pair.
    Tap(At(0));
    Windows().LockTouch();
    drive::Hand::Drag(OnScreen(At(0)), OnScreen(At(1.5f)));
    EXPECT_EQ(game.GetAllLeftTilesNum(), 4);
    EXPECT_TRUE(IsHome(At(0)));
}

TEST_F(Board, ADeadEndOffersAWayOutAndPutsDownTheTileInHand) {
    Lay(kDeadEndAfterTwoPairs);
    Tap({&At(0, -2), &At(2, -2)});
    Tap({&At(4, -2), &At(4)});
    // The upper tile of the left stack, which is free but has its partner under the other stack.
    Tile& held = At(0, 0, 1);
    Input::QueuePointerDown(OnScreen(held));
    Wait(0.05f);
    // The pointer is moved away and not released, so the tile is still in hand when the last pair
    // lands and the game is lost.
    Input::QueuePointerMove(Vec2(100.0f, 300.0f));
    Wait(kPairSeconds);
    EXPECT_EQ(game.GameState(), GameState::Lose);
    EXPECT_TRUE(IsOpen(WindowKeys::NoMovesView));
    EXPECT_FALSE(IsHome(held));

    // Letting go after the loss must still bring the tile home, although the window is open.
    Input::QueuePointerUp(Vec2(100.0f, 300.0f));
    Wait(0.5f);
    EXPECT_TRUE(IsHome(held));
}

TEST_F(Board, PairsInFlightAtADeadEndShareOneFreeShuffle) {
    Player().SetAutoShuffleOpened(true);
    Lay(kDeadEndAfterTwoPairs);
    // The second pair is tapped while the first is still in flight. Both arrive at the same dead
    // end, and only one of them may start a shuffle.
    Tap({&At(0, -2), &At(2, -2)});
    Tap({&At(4, -2), &At(4)});
    // While the free shuffle is on its way, a paid one would be taken and never dealt.
    Player().SetShuffleItemNum(0);
    // With no shuffle items left, the button would have to spend coins. The unchanged 240 show
    // that nothing was bought.
    Player().SetCoins(240);
    Wait(kPairSeconds);
    EXPECT_TRUE(game.CantUseItem());
    EXPECT_TRUE(driver.Execute("tap GameViewUI.shuffleButton")["ok"].AsBool());
    EXPECT_EQ(Player().Coins(), 240);
    Wait(4);
    EXPECT_EQ(game.SingleUseData().autoShuffles, 1);
    EXPECT_EQ(Player().ShuffleItemNum(), 0);
    EXPECT_EQ(game.GameState(), GameState::Running);
    // The four tiles left lie in two stacks, so two are free. One pair to clear means that the
    // shuffle made them match.
    EXPECT_EQ(game.FindCanClearTiles().size(), 1u);
}

TEST_F(Board, ABoardSavedAtADeadEndDoesNotLeaveThePlayerStuck) {
    // Only the two crossed stacks are laid, so the board is at its dead end from the start and no
    // tap leads up to it. The window has to open by itself.
    Lay(Tiles(kDeadEndAfterTwoPairs.begin(), kDeadEndAfterTwoPairs.begin() + 4));
    EXPECT_TRUE(IsOpen(WindowKeys::NoMovesView));
}

TEST_F(Board, ALoneFreeTileFinishesTheBoardByItself) {
    // On the way there are two free tiles that do not match, which must not count as a dead end.
    Lay({{0, 0, 0, 1},
         {1, 0, 0, 2},
         {2, 0, 0, 3},
         {3, 0, 0, 2},
         {4, 0, 0, 3},
         {5, 0, 0, 1},
         {0, 2, 0, 9},
         {0, 4, 0, 9}});
    // Takes the 9s away. What is left is one stack of six with a single free tile, which the next
    // tap selects.
    Tap({&At(2), &At(4)});
    Tap(At(0, 0, 5));
    Wait(kPairSeconds);
    EXPECT_EQ(game.OpType(), OpType::AutoClear);
    EXPECT_GT(Windows().TouchLocks(), 0);

    // Three pairs are in the stack, so the finish gets the time of three.
    Wait(3 * kPairSeconds);
    EXPECT_EQ(game.GameState(), GameState::Win);
    // The automatic pairs count like the player's own: one pair of 9s and three from the stack.
    EXPECT_EQ(game.SingleUseData().clearNumPairs, 4);
    EXPECT_FALSE(IsOpen(WindowKeys::NoMovesView));
}

TEST_F(Board, ADailyWinIsRecordedAndLeavesNoTouchLock) {
    driver.Execute("console GotoChallenge 2026 3 2");
    Wait(kEntrySeconds);
    const CalendarChallengeStruct* day =
        CalendarChallengeManager::Instance().GetCalendarChallengeStruct("20260302");
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->tileCount, game.GetAllLeftTilesNum());

    EXPECT_TRUE(driver.Execute("solve")["ok"].AsBool());
    Wait(15);
    // Reads through the pointer taken before the win, so the result must go into the same record.
    EXPECT_TRUE(day->IsCompleted());
    EXPECT_TRUE(IsOpen(WindowKeys::CalendarChallengGameWin));
    EXPECT_EQ(Windows().TouchLocks(), 0);
}

TEST_F(Board, ALayoutThatCannotBeReadLeadsHome) {
    driver.Execute("console GotoChallenge 2026 3 2");
    // Without a date there is no layout to build from, which makes the restart fail on purpose.
    CalendarChallengeManager::Instance().SetHasEnterDate(std::nullopt);
    game.CalendarRestartGame();
    Wait(1);
    EXPECT_TRUE(IsOpen(WindowKeys::HomePageUI));
    EXPECT_FALSE(IsOpen(WindowKeys::GameViewUI));
    EXPECT_EQ(game.GameState(), GameState::None);
    EXPECT_EQ(Windows().TouchLocks(), 0);
    EXPECT_THAT(Problems::All(), testing::Contains(testing::HasSubstr("cannot be built")));
    // Takes out the report this test caused deliberately, after checking that it was made.
    Problems::Clear();
}

TEST_F(Board, EitherEntryIgnoresTapsAndEndsWithEveryTileInPlace) {
    for (const AnimType entry : {AnimType::Scale, AnimType::Drop}) {
        Player().SetAnimType(entry);
        game.RestartGame();
        // Falls within the entry, where the state is still Init and a tap must not select.
        Wait(0.3f);
        Tap(*game.GetAllTiles().front());
        EXPECT_EQ(game.GameState(), GameState::Init);
        EXPECT_EQ(game.SelectedTile(), nullptr);

        Wait(4);
        EXPECT_EQ(game.GameState(), GameState::Running);
        EXPECT_EQ(Windows().TouchLocks(), 0);
        for (const Tile* tile : game.GetAllTiles()) {
            EXPECT_TRUE(IsHome(*tile));
            EXPECT_EQ(tile->transform().LocalScale(), Vec3(1.0f));
        }
    }
}

TEST_F(Board, EachTileCoversTheThicknessOfItsNeighboursToTheLeftAndAbove) {
    Lay({{0, 1, 0.5f, 1}, {0, 0, 0, 1}, {0, 1, -0.5f, 2}, {0, -0.5f, -1, 2}});
    const auto covers = [](const Tile& a, const Tile& b) { return DrawsAbove(a.object(), b.object()); };
    // Here the right tile covers the left one, and next the lower covers the upper. The last pair
    // has both at once: the lower tile wins although it lies further left.
    EXPECT_TRUE(covers(At(1, 0.5f), At(0)));
    EXPECT_TRUE(covers(At(1, -0.5f), At(1, 0.5f)));
    EXPECT_TRUE(covers(At(-0.5f, -1), At(0)));
}

Rect BoundsOf(const TileList& tiles) {
    // Starts inside out, so the first tile sets each side. An empty list returns this inverted
    // rectangle, so callers need at least one tile.
    Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
    for (const Tile* tile : tiles) {
        const Rect face = tile->object().GetComponent<BoxCollider2D>()->WorldBounds();
        bounds.min = {std::min(bounds.min.x, face.min.x), std::min(bounds.min.y, face.min.y)};
        bounds.max = {std::max(bounds.max.x, face.max.x), std::max(bounds.max.y, face.max.y)};
    }
    return bounds;
}

TEST_F(Board, BoardsFitBetweenTheBarsAndFollowTheWindowsShape) {
    constexpr float kOverhang = 0.1f;  // The centring does not scale the shift between layers.
    Deal(kPlainLevel);
    const CustomParam& bars = *CustomParam::Instance();
    for (const int level : {2, 9, 21, 35, 39}) {
        Deal(level);
        const Rect board = BoundsOf(game.GetAllTiles());
        EXPECT_LT(board.Width(), 10.8f) << level;
        EXPECT_NEAR(board.Center().x, 0.0f, 0.15f) << level;
        EXPECT_LT(board.max.y, bars.TopBorderPosY() + kOverhang) << level;
        EXPECT_GT(board.min.y, bars.BottomBorderPosY() - kOverhang) << level;
    }

    game.ChangeGameBg();
    Lay(Apart({1, 1, 2, 2, 3, 3}));
    // The new shape is 3 to 4, wider than a phone's. The background follows to 14.4, and the board
    // fills that width but for 0.5.
    Application::Instance().SetScreenSize({720, 960});
    Wait(0.1f);
    EXPECT_NEAR(BoundsOf(game.GetAllTiles()).Width(), 13.9f, 0.1f);
    EXPECT_NEAR(game.GameView()->gameBg->Bounds().Width(), 14.4f, 0.01f);
}

TEST_F(Board, TheSceneKeepsTheBackgroundCoveringPhonesAndTablets) {
    const auto* adapter = Scene::Instance().FindComponent<SpriteAdapter>();
    ASSERT_NE(adapter, nullptr);
    ASSERT_EQ(adapter->adaptSpriteInfos.size(), 1U);
    EXPECT_EQ(adapter->adaptSpriteInfos[0].spriteRenderer, game.GameView()->gameBg);

    game.ChangeGameBg();
    for (const Vec2 screen : {Vec2(1080, 2400), Vec2(1536, 2048), Vec2(1080, 1920), Vec2(1080, 2400)}) {
        Application::Instance().SetScreenSize(screen);
        Wait(0.1f);
        const Camera& camera = *Camera::Main();
        // The orthographic size is half the height of the view, and the aspect turns height into
        // width.
        const Vec2 view = Vec2(camera.Aspect(), 1.0f) * 2.0f * camera.OrthographicSize();
        const Vec2 overflow = game.GameView()->gameBg->Bounds().Size() - view;
        // The smaller overflow must be zero: below that a strip would stay bare, above it the
        // background would be larger than needed. The first shape comes again at the end to check
        // the way back.
        EXPECT_GT(std::min(overflow.x, overflow.y), -0.01f) << screen.x << "x" << screen.y;
        EXPECT_LT(std::min(overflow.x, overflow.y), 0.01f) << screen.x << "x" << screen.y;
    }
}

TEST_F(Board, TheBoardGrowsOnlyOnceMuchRoomIsFree) {
    Lay(Apart({1, 2, 3, 3, 4, 4, 2, 1}));
    const auto scale = [this] { return game.GameView()->tileRootTransform->LocalScale().x; };
    const float whole = scale();
    // This pair is in the middle, so the outer tiles still span the same width and the scale must
    // be exactly the old one.
    Tap({&At(6), &At(7.5f)});
    Wait(2);
    EXPECT_EQ(scale(), whole);

    Tap({&At(0), &At(10.5f)});
    Wait(2);
    // The tiles left lie from 1.5 to 9, which is 7.5 between centres and 8.5 tile widths in all.
    // That gives 1030 / 1460.5, about 0.705.
    EXPECT_NEAR(scale(), 1030.0f / (8.5f * 171 + 7), 0.001f);
    EXPECT_NEAR(BoundsOf(game.GetAllTiles()).Center().x, 0.0f, 0.1f);
}

}  // namespace
}  // namespace scenario
