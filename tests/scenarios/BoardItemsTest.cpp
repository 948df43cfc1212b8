// What works on the board by itself (hints, shuffles, the bomb, lessons, golden trails), and that all of it
// ends with the board.

#include "drive/Hand.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/constants/NotiName.h"
#include "framework/core/EventManager.h"
#include "framework/ui/UIManager.h"
#include "game/GameEvents.h"
#include "game/snapshot/SaveManager.h"
#include "player/ActivityManager.h"
#include "player/UserProxy.h"
#include "scenarios/support/BoardFixture.h"

namespace scenario {
namespace {

using namespace UI;

// Starts items by sending their events on a board that Lay builds tile by tile or Deal takes from
// a level, then moves time on with Wait and reads back tiles, item counts and game state. Where()
// filters the board's tiles, and the other lists of tiles come from it. ExpectAtRest() is the
// common closing check that an item has left no operation, changed time scale or touch lock
// behind. Waits pick a moment inside an animation or after it, so their lengths belong to what is
// checked.
class BoardItems : public BoardFixture {
protected:
    // Filters its own copy of the list. The tiles that stay keep the board's order, so at(0) and
    // at(1) on a result are the first two on the board.
    TileList Where(const std::function<bool(const Tile&)>& holds) const {
        TileList tiles = game.GetAllTiles();
        std::erase_if(tiles, [&](const Tile* tile) { return !holds(*tile); });
        return tiles;
    }
    TileList Hinted() const {
        return Where([](const Tile& tile) { return tile.hintFlag->ActiveInHierarchy(); });
    }
    TileList Golden() const { return Where(&Tile::IsGolden); }
    // Both tiles are looked up before the first tap, because that tap may already change which
    // tiles carry the hint. With fewer than two hinted tiles at() throws, which fails the test.
    void TapHinted() { Tap({Hinted().at(0), Hinted().at(1)}); }

    // The kinds come in the order of GetAllTiles(), so comparing two results compares the board
    // place by place.
    TileKinds Kinds() const {
        TileKinds kinds;
        for (const Tile* tile : game.GetAllTiles()) kinds.push_back(tile->Type());
        return kinds;
    }

    void ExpectAtRest() const {
        EXPECT_EQ(game.OpType(), OpType::None);
        // A running bomb raises the time scale to 1.2, so a value other than 1 here means that
        // some item did not put it back.
        EXPECT_EQ(Tweens::TimeScale(), 1.0f);
        EXPECT_EQ(Windows().TouchLocks(), 0);
    }
};

TEST_F(BoardItems, AHintShowsTwoPairsUnlessThePlayerGoesElsewhere) {
    Lay(Apart({1, 1, 2, 2, 3, 3, 4, 4}));
    EventManager::Send<GameEvents::Hint>();
    EXPECT_TRUE(game.CantUseItem());
    // One pair is marked at a time. Clearing the first brings up the second, so two hinted tiles
    // are counted again, and clearing that one ends the hint.
    TapHinted();
    EXPECT_EQ(Hinted().size(), 2u);
    TapHinted();
    EXPECT_TRUE(Hinted().empty());
    EXPECT_EQ(Heard(NotiName::ENABLE_HINT_BTN), 1);
    // Both pairs together cost one item of the three the player starts with.
    EXPECT_EQ(Player().HintItemNum(), 2);

    Wait(2);
    EventManager::Send<GameEvents::Hint>();
    // Four tiles are left and the new hint marks two of them, so these are the other pair.
    // Clearing it must drop the hint altogether rather than move it on.
    const TileList others = Where([](const Tile& tile) { return !tile.hintFlag->ActiveInHierarchy(); });
    Tap({others.at(0), others.at(1)});
    EXPECT_TRUE(Hinted().empty());
    ExpectAtRest();
}

TEST_F(BoardItems, APaidHintIsSavedOwedAndShownAgainOnTheResumedBoardWithoutPayingTwice) {
    Lay(Apart({1, 1, 2, 2, 3, 3}));
    EventManager::Send<GameEvents::Hint>();
    // The snapshot counts the pairs still owed, including the one on show. The item is already
    // paid at this point, so losing the count would lose what was bought.
    EXPECT_EQ(SaveManager::Instance().GameSnapData().hintPairs, 2);
    EXPECT_EQ(Player().HintItemNum(), 2);

    Deal(kPlainLevel);  // The board saved with the hint, as a restart resumes it.
    EXPECT_EQ(Hinted().size(), 2u);
    TapHinted();
    // The first pair is given time to finish before the save, which must then hold one owed pair
    // while the second is already marked.
    Wait(kPairSeconds);
    SaveManager::Instance().SaveGame(true);
    EXPECT_EQ(SaveManager::Instance().GameSnapData().hintPairs, 1);
    EXPECT_EQ(Hinted().size(), 2u);
    TapHinted();
    EXPECT_TRUE(Hinted().empty());
    EXPECT_EQ(Player().HintItemNum(), 2);
    ExpectAtRest();
}

TEST_F(BoardItems, EarlyLevelsHintForFreeAfterThirtyIdleSeconds) {
    // The second argument is the level. Level 6 stays without a hint after 35 idle seconds, level
    // 5 gets one.
    Lay(Apart({1, 1, 2, 2}), 6);
    Wait(35);
    EXPECT_TRUE(Hinted().empty());

    Lay(Apart({1, 1, 2, 2}), 5);
    // The tap after 27 seconds restarts the idle time. 28 seconds later, 55 after the start, there
    // is still no hint, and at 31 seconds from the tap it is there.
    Wait(27);
    Tap(At(0));
    Wait(28);
    EXPECT_TRUE(Hinted().empty());
    Wait(3);
    EXPECT_EQ(Hinted().size(), 2u);
    // Unlike a paid hint, the free one does not block the items, and it takes none of the three
    // hints.
    EXPECT_FALSE(game.CantUseItem());
    EXPECT_EQ(Player().HintItemNum(), 3);

    // Once cancelled, the free hint does not return on this board, even after another 35 idle
    // seconds.
    game.CancelSimpleHint();
    Wait(35);
    EXPECT_TRUE(Hinted().empty());
}

TEST_F(BoardItems, AShuffleChangesOnlyKindsAndTheFlashlightFollows) {
    Deal(kPlainLevel);
    const TileList tiles = game.GetAllTiles();
    const TileKinds before = Kinds();
    game.FlashLight(false, true);
    // Leaves a tile selected, so that the shuffle has a selection to drop.
    Tap(*game.GetAllTouchableTiles().back());
    EventManager::Send<GameEvents::Shuffle>();
    Wait(3);

    // This compares pointers: the shuffle gives new kinds to the same tile objects, in the same
    // order.
    EXPECT_EQ(game.GetAllTiles(), tiles);
    EXPECT_NE(Kinds(), before);
    EXPECT_EQ(game.SelectedTile(), nullptr);
    EXPECT_EQ(Player().ShuffleItemNum(), 2);
    // Clearing a pair can free its neighbours, and their colour must change with that. Free tiles
    // are at 1.0 and blocked ones at 0.6.
    Tap(game.FindCanClearTiles().back());
    Wait(kPairSeconds);
    for (const Tile* tile : game.GetAllTiles())
        EXPECT_EQ(tile->bg->color->r, tile->Touchable() ? 1.0f : 0.6f);
}

TEST_F(BoardItems, TilesKeepTheirFreedomWhileAShuffleShowsThemAtFullColour) {
    // Each entry is layer, x, y and kind. The tile under the one on layer 1 is covered and the one
    // at x = 3 has a neighbour on both sides, which leaves four of the six free.
    Lay({{0, 0, 0, 1}, {1, 0, 0, 1}, {0, 2, 0, 2}, {0, 3, 0, 2}, {0, 4, 0, 3}, {0, 6, 0, 3}});
    const TileList free = game.GetAllTouchableTiles();
    ASSERT_EQ(free.size(), 4u);
    EventManager::Send<GameEvents::Shuffle>();
    Wait(0.8f);
    ASSERT_EQ(game.GameState(), GameState::Init) << "the new deal is still entering";
    // The two blocked tiles are at full colour too, so colour must not be taken as a sign of
    // freedom during the shuffle.
    for (const Tile* tile : game.GetAllTiles()) EXPECT_EQ(tile->bg->color->r, 1.0f);
    EXPECT_EQ(game.GetAllTouchableTiles(), free);
}

TEST_F(BoardItems, TheLastPairStillWinsWhenAShuffleIsDue) {
    Lay(Apart({1, 1}));
    Tap({&At(0), &At(1.5f)});
    Wait(0.3f);
    // The shuffle is asked for 0.3 seconds after the last pair was tapped, when no tiles are left
    // to deal. It must not swallow the win.
    EventManager::Send<GameEvents::Shuffle>();
    Wait(1);
    EXPECT_EQ(game.GameState(), GameState::Win);
}

TEST_F(BoardItems, ABombClearsFivePairsWhateverIsSelectedOrInFlight) {
    Tiles tiles = Apart({1, 1, 1, 1, 1, 1, 1, 1});
    for (const auto& tile : Apart({1, 1, 1, 1, 1, 1, 1, 1}, -2)) tiles.push_back(tile);
    Lay(tiles);
    // One pair is in flight and a third tile is selected when the bomb starts, and the bomb may
    // pick any of the matching tiles around them.
    Tap({&At(0), &At(1.5f)});
    Tap(At(3));
    EventManager::Send<GameEvents::Bomb>();
    Wait(1.2f);
    EXPECT_EQ(Tweens::TimeScale(), 1.2f);
    Wait(6);

    // Of 16 tiles the tapped pair takes 2 and the bomb's five pairs take 10, which leaves 4.
    EXPECT_EQ(game.GetAllLeftTilesNum(), 4);
    EXPECT_EQ(game.SelectedTile(), nullptr);
    EXPECT_EQ(Player().BombItemNum(), 2);
    EXPECT_EQ(StrayObjects(), 0);
    for (const Tile* tile : game.GetAllTiles()) EXPECT_TRUE(IsHome(*tile));
    ExpectAtRest();
}

TEST_F(BoardItems, ABombStopsAtADeadEndOrGoesOnAfterTheAutomaticShuffle) {
    // The two 9s are the only pair in reach. The towers hold the kinds 1 to 6 in opposite order,
    // so their tops are 6 and 1, and with the 9s gone nothing matches.
    Tiles towers = {{0, 4, 0, 9}, {0, 4, -2, 9}};
    for (int layer = 0; layer < 6; ++layer) {
        towers.push_back({layer, 0, 0, 1 + layer});
        towers.push_back({layer, 2, 0, 6 - layer});
    }
    Lay(towers);
    EventManager::Send<GameEvents::Bomb>();
    Wait(3);
    EXPECT_EQ(game.GameState(), GameState::Lose);
    ExpectAtRest();
    Windows().CloseUIWindow(WindowKeys::NoMovesView, kInstant);

    Player().SetAutoShuffleOpened(true);
    Lay(towers);
    EventManager::Send<GameEvents::Bomb>();
    Wait(10);
    EXPECT_EQ(game.SingleUseData().autoShuffles, 1);
    // The bomb's count goes on across the shuffle: one pair of 9s before it and four pairs after
    // it.
    EXPECT_EQ(game.SingleUseData().clearNumPairs, 5);
    ExpectAtRest();
}

TEST_F(BoardItems, ABombEndsWithTheBoardsLastPairOrTheAutomaticFinish) {
    // Once the pair of 9s is gone a single stack remains with one free tile on top. The automatic
    // finish takes over there, before the bomb has its five pairs, and the time scale must already
    // be back to 1.
    Lay({{0, 0, 0, 1},
         {1, 0, 0, 2},
         {2, 0, 0, 3},
         {3, 0, 0, 3},
         {4, 0, 0, 2},
         {5, 0, 0, 1},
         {0, 2, 0, 9},
         {0, 4, 0, 9}});
    EventManager::Send<GameEvents::Bomb>();
    Wait(1.9f);
    EXPECT_EQ(game.OpType(), OpType::AutoClear);
    EXPECT_EQ(Tweens::TimeScale(), 1.0f);

    // Two pairs are fewer than the bomb's five, so it runs out of tiles and has to end with the
    // win.
    Lay(Apart({1, 1, 2, 2}));
    EventManager::Send<GameEvents::Bomb>();
    Wait(3);
    EXPECT_EQ(game.GameState(), GameState::Win);
    EXPECT_EQ(Windows().TouchLocks(), 1) << "the banner's own";
    Wait(15);
    ExpectAtRest();
}

TEST_F(BoardItems, ItemsAreFreeOnTheLevelsThatTeachThem) {
    Deal(4);
    EventManager::Send<GameEvents::Hint>();
    EventManager::Send<GameEvents::Shuffle>();
    Deal(10);
    EventManager::Send<GameEvents::Bomb>();
    // Shows that the bomb really started. Without this, an ignored event would also leave the nine
    // items untouched.
    EXPECT_EQ(game.OpType(), OpType::Bomb);
    EXPECT_EQ(Player().HintItemNum() + Player().ShuffleItemNum() + Player().BombItemNum(), 9);
}

TEST_F(BoardItems, NothingUnderWayOutlivesARestartOrTheWayHome) {
    const std::pair<const char*, Action> doings[] = {
        {"pair", [this] { Tap(game.FindCanClearTiles().back()); }},
        {"hint", [] { EventManager::Send<GameEvents::Hint>(); }},
        {"shuffle", [] { EventManager::Send<GameEvents::Shuffle>(); }},
        {"bomb", [] { EventManager::Send<GameEvents::Bomb>(); }},
    };
    for (const auto& [name, begin] : doings) {
        // The three moments catch each action at a different stage, which makes twelve runs, each
        // ended once by a restart and once by leaving.
        for (const float seconds : {0.2f, 0.65f, 1.3f}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(seconds));
            Deal(kPlainLevel);
            begin();
            Wait(seconds);
            game.RestartGame();
            EXPECT_EQ(StrayObjects(), 0);
            // The kinds are read right after the restart and again four seconds later, so a
            // shuffle left over from the old board would show as a change.
            const TileKinds dealt = Kinds();
            Wait(4);
            EXPECT_EQ(Kinds(), dealt);
            EXPECT_EQ(game.Score(), 0);
            // Counts the tiles that are in place, white, unscaled and on their own sorting layer.
            // Comparing with the number dealt makes one tile stuck halfway enough to fail.
            EXPECT_EQ(Where([](const Tile& tile) {
                          return IsHome(tile) && tile.icon->color == kWhite &&
                                 tile.transform().LocalScale() == Vec3(1.0f) &&
                                 tile.bg->sortingLayer == SortingLayer::Tile;
                      }).size(),
                      dealt.size());
            ExpectAtRest();

            begin();
            Wait(seconds);
            game.ResetGameState();
            Wait(4);
            EXPECT_EQ(game.GameState(), GameState::None);
            EXPECT_EQ(StrayObjects(), 0);
            EXPECT_FALSE(IsOpen(WindowKeys::GameShuffleLoadingView));
            ExpectAtRest();
        }
    }
}

TEST_F(BoardItems, GoldenTilesArriveByTrailAndCountWhenCleared) {
    Deal(40);
    Windows().CloseUIWindow(WindowKeys::ActivityGoldenRushWelcomeView, kInstant);
    Wait(2);
    // Golden tiles come in pairs, so the number is even.
    EXPECT_THAT(Golden().size(), testing::AnyOf(2, 4, 6));
    const auto golden = static_cast<int>(Golden().size());
    for (const Tile* tile : Golden()) EXPECT_TRUE(tile->Touchable());
    const int before = ActivityManager::Instance().GetGoldenRushCollectNum();
    EXPECT_TRUE(driver.Execute("solve")["ok"].AsBool());
    Wait(1);
    // The count rises by tiles, not by pairs.
    EXPECT_EQ(ActivityManager::Instance().GetGoldenRushCollectNum(), before + golden);
}

TEST_F(BoardItems, NoThreeBoardsInARowArePlainAndTrailsEndWithTheirBoard) {
    std::string boards;
    for (int i = 0; i < 24; ++i) {
        Deal(40);
        Wait(1.5f);
        // Each board adds one letter, so a run of plain boards can be found as text: "--" may
        // occur, "---" may not.
        boards += Golden().empty() ? '-' : 'G';
    }
    EXPECT_THAT(boards, testing::HasSubstr("-"));
    EXPECT_THAT(boards, testing::Not(testing::HasSubstr("---")));

    // With two plain boards already counted, the next one must be golden, so trails are sure to be
    // under way when the game starts running.
    Player().SetContinousNotGenGoldenCount(2);
    game.RestartGame();
    while (game.GameState() != GameState::Running) Wait(0.1f);
    EXPECT_GT(StrayObjects(), 0);
    Lay(Apart({1, 1, 2, 2, 3, 3}), 40);
    EXPECT_TRUE(Golden().empty());
    EXPECT_EQ(StrayObjects(), 0);
}

TEST_F(BoardItems, TheFlowerLessonHoldsAllButItsPair) {
    Deal(16);
    // The flag is set on the tiles that are held back. The two without it are the lesson's pair.
    const TileList lesson = Where([](const Tile& tile) { return !tile.isGuide; });
    ASSERT_EQ(lesson.size(), 2u);
    EXPECT_EQ(lesson[0]->object().layer, kUILayer);

    const TileList held = Where([](const Tile& tile) { return tile.isGuide && IsFlower(tile.Type()); });
    Tap(*held.at(0));
    EXPECT_EQ(game.SelectedTile(), nullptr);
    for (const Tile* tile : held) {
        // Other flowers would match the lesson's tile on an ordinary board, so dropping it on each
        // of them shows that they are held against drags as well as taps.
        drive::Hand::Drag(OnScreen(*lesson[0]), OnScreen(*tile));
        Wait(0.5f);
        EXPECT_FALSE(tile->FlagCleared());
    }

    // The drags can leave the first tile selected, so one tap on its partner is enough. A drop
    // that overlapped the partner has already cleared the pair.
    if (!lesson[1]->FlagCleared()) Tap(*lesson[1]);
    Wait(kPairSeconds);
    EXPECT_EQ(Player().Level16GuideStep(), 1);
    EXPECT_TRUE(Where([](const Tile& tile) { return tile.isGuide; }).empty());
}

TEST_F(BoardItems, TheGuideGameLeadsThroughThreeStagesToTheFirstLevel) {
    Player().SetCurLevel(1);
    Player().SetGuideEndABTest202501171(false);
    game.SetGameType(GameType::Guide);
    game.StartGuideGame();
    for (const int tiles : {2, 4, 6}) {
        Wait(5);
        // Stops the test if a stage did not arrive, since the loop below relies on a board that
        // can be solved.
        ASSERT_EQ(game.GetAllLeftTilesNum(), tiles);
        while (game.GetAllLeftTilesNum() > 0) {
            const TilePair pair = game.FindCanClearTiles().at(0);
            game.ClickTile(pair.first);
            game.ClickTile(pair.second);
        }
    }
    Wait(6);
    EXPECT_TRUE(Player().GuideEndABTest202501171());
    EXPECT_EQ(game.GameType(), GameType::Normal);
    EXPECT_EQ(game.GetAllLeftTilesNum(), 20);
    ExpectAtRest();
}

}  // namespace
}  // namespace scenario
