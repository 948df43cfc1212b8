// Unfinished boards across a quit, and what becomes of damaged ones.

#include <functional>
#include <regex>

#include "engine/core/Files.h"
#include "game/snapshot/SaveManager.h"
#include "player/CalendarChallengeManager.h"
#include "player/UserProxy.h"
#include "scenarios/support/BoardFixture.h"
#include "scenarios/support/PlaySteps.h"

namespace scenario {
namespace {

using Snapshot = BoardFixture;

/// Level 9, with its first pair cleared.
State PlayOnePair(Player& player) {
    // All four coordinates and kinds come from this one snapshot. That is sound because nothing
    // changes the board between it and the two taps below.
    const State start = GoHome(player, {.level = 9}).Tap("HomePageUI.startGameButton").Wait(2).State();
    for (const State::Tile& a : start.tiles) {
        for (const State::Tile& b : start.tiles) {
            // Comparing addresses keeps a tile from being matched with itself. Both tiles must be
            // free, or a tap would select nothing. The two-second wait lets the pair land, so the
            // returned score already holds its points.
            if (&a != &b && a.free && b.free && a.kind == b.kind)
                return player.Tap(a.at).Tap(b.at).Wait(2).State();
        }
    }
    throw std::runtime_error("the board has no pair");
}

// Reduces each tile to values that compare with ==. Order counts too, so a resumed board must list
// its tiles in the same order, and the floats must match exactly. Screen position and gold are
// left out of the comparison.
std::vector<std::tuple<int, float, float, int, bool>> TilesOf(const State& state) {
    std::vector<std::tuple<int, float, float, int, bool>> tiles;
    for (const State::Tile& t : state.tiles) tiles.emplace_back(t.layer, t.x, t.y, t.kind, t.free);
    return tiles;
}

TEST(Resume, QuittingMidBoardGivesTheSameTilesAndScore) {
    Player player;
    const State left = PlayOnePair(player);
    // With a score of zero, the score check below would also pass for a board dealt anew.
    ASSERT_GT(left.score, 0);

    const State resumed = player.Restart().Tap("HomePageUI.startGameButton").Wait(2).State();
    EXPECT_EQ(TilesOf(resumed), TilesOf(left));
    EXPECT_EQ(resumed.score, left.score);
    // Solving the resumed board to its win shows that it can still be played, not just that it
    // looks the same.
    player.Solve().WaitFor("GameWinUI").ExpectClean();
}

TEST(Resume, APairStillInFlightKeepsItsPointsThroughAQuitOrAPause) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused, then ended" : "quit");
        Player player;
        // The first pair has landed by now, so this score is settled and any later rise comes from
        // the second pair.
        const int before = PlayOnePair(player).score;
        const State left = TapOpenPair(player).State();
        EXPECT_EQ(left.score, before) << "the pair is still on its way";

        // After the kill only what the pause saved can come back, while Restart() alone quits the
        // game in the ordinary way.
        paused ? player.Pause().Kill().Restart() : player.Restart();
        const State resumed = AwaitBoard(player.Tap("HomePageUI.startGameButton")).State();
        EXPECT_EQ(TilesOf(resumed), TilesOf(left));
        // The second pair's points were not yet in the score when the game ended, so the save
        // itself must have counted them.
        EXPECT_GT(resumed.score, before);
        player.ExpectClean();
    }
}

TEST(Resume, QuittingAfterTheLastTapKeepsTheWin) {
    for (const bool duringBanner : {false, true}) {
        Player player({.settings = kNoAds});
        // Solving down to two tiles leaves one pair, so the tap that follows is the last of the
        // level.
        StartLevel(player, {.level = 9}).Send("solve 2");
        TapOpenPair(player);
        if (duringBanner) player.WaitFor("GameWinBannerView");
        // Proves that the win screen has not opened yet. Otherwise the win could have been
        // recorded by that screen, and the quit would test nothing.
        ASSERT_FALSE(player.State().IsOpen("GameWinUI"));

        // Level 9 is won, so the home page must stand at 10 before anything is tapped.
        EXPECT_EQ(player.Restart().State().level, 10) << duringBanner;
        AwaitBoard(player.Tap("HomePageUI.startGameButton")).ExpectClean();
        // A score of zero shows that a new board was dealt and the finished one was not resumed.
        EXPECT_EQ(player.State().score, 0) << duringBanner;
    }
}

/// What a win adds to: the level and the rest of the record.
engine::Value Earnings(Player& player) {
    const State state = player.State();
    engine::Value record = state.json["record"];
    // The level is kept outside the record, so it is added here to let one comparison cover both.
    record.Set("level", state.level);
    return record;
}

/// Deals until golden tiles are on the board. They come a moment after it.
void DealGold(Player& player, const std::string& deal) {
    const auto hasGold = [&] {
        return std::ranges::any_of(player.Wait(2).State().tiles, &State::Tile::golden);
    };
    // The board is looked at before each deal, so one that already has gold is kept. Ten deals are
    // allowed: the eleventh look comes with deals at 10, and if it finds no gold either, the
    // player fails.
    for (int deals = 0; !hasGold(); ++deals) {
        if (deals == 10) player.Fail("no golden tiles");
        AwaitBoard(player.Console(deal));
    }
}

/// The points have a little luck in them, which depends on the frame in which the win is counted.
void ExpectTheSameWin(engine::Value kept, const engine::Value& won, const engine::Value& before) {
    constexpr int kLuck = 4;
    // Gains are measured from the reference game's record, so both games must have been started by
    // the same steps.
    const auto gain = [&](const engine::Value& record, const char* key) {
        return record[key].AsInt() - before[key].AsInt();
    };
    // The pass score must rise by exactly the points of the same win. The luck is in both, so no
    // tolerance is needed here.
    EXPECT_EQ(gain(kept, "passScore"), gain(kept, "points"));
    // If the reference gained 50 points, for example, a gain from 46 to 54 passes. A lost win
    // gains nothing and a win counted twice gains about double, so both fall outside once a win is
    // worth more than 4.
    EXPECT_NEAR(gain(kept, "points"), gain(won, "points"), kLuck);
    // The two values with luck in them are already checked, so they are overwritten with the
    // reference's. The comparison below can then demand that everything else is identical.
    for (const char* key : {"points", "passScore"}) kept.Set(key, won[key]);
    EXPECT_EQ(kept.ToJson(), won.ToJson());
}

// Each board is first won undisturbed as a reference, then won again once for every moment with
// the game ended there. After a restart the record must match the reference, whichever step of the
// win was cut off.
TEST(Resume, AWinIsKeptWholeAndOnceFromItsLastPairOn) {
    struct Board {
        const char* name;
        const char* screen;
        std::function<void(Player&)> start;
    };
    // From level 45 the weekly tasks, the pass and a golden rush all count a win.
    const Board boards[] = {
        {"a level", "GameWinUI",
         [](Player& player) {
             // Two wins in the box become three with this one, which does not fill it. No reward
             // popup then stands between the win screen and its button.
             StartLevel(player, {.level = 45}).Console("SetBoxProgress 2");
             DealGold(player, "EnterLevel 45");
         }},
        {"a daily challenge", "CalendarChallengGameWin",
         [](Player& player) {
             // The first look for gold happens on the home page. It finds none, so the first deal
             // is what opens the challenge.
             GoHome(player, {.level = 45});
             DealGold(player, "GotoChallenge 2026 3 4");
         }},
    };
    using Leave = std::function<void(Player&, const std::string& screen)>;
    // Every entry ends the process, by a kill or by a quit. A kill after a pause leaves what was
    // saved up to that pause, while the kill without one relies on what the win had saved by
    // itself.
    const std::pair<const char*, Leave> moments[] = {
        {"a pause while the last pair flies", [](Player& player, auto&) { player.Pause().Kill(); }},
        {"a kill during the banner",
         [](Player& player, auto&) { player.WaitFor("GameWinBannerView").Wait(0.5f).Kill(); }},
        {"a pause during the banner",
         [](Player& player, auto&) { player.WaitFor("GameWinBannerView").Wait(0.5f).Pause().Kill(); }},
        {"a quit during the banner",
         [](Player& player, auto&) { player.WaitFor("GameWinBannerView").Wait(0.5f).Quit(); }},
        {"a pause while the points are counted",
         [](Player& player, const std::string& screen) { player.WaitFor(screen).Wait(1.0f).Pause().Kill(); }},
        {"a pause over the buttons",
         [](Player& player, const std::string& screen) {
             player.WaitUntil("the button",
                              [&](const State& state) { return state.CanTap(screen + ".nextLevelBtn"); });
             player.Pause().Kill();
         }},
    };
    for (const auto& [board, screen, start] : boards) {
        // Left alone, the same game earns this.
        Player reference({.settings = kNoAds});
        start(reference);
        // The bulk of the board is cleared before the record is read, so the difference measured
        // later belongs to the last pair and the win alone.
        reference.Send("solve 2");
        const engine::Value before = Earnings(reference);
        const std::string button = std::string(screen) + ".nextLevelBtn";
        // Once the button can be tapped the win has been counted in full, so the record is final.
        TapOpenPair(reference).WaitUntil("the button",
                                         [&](const State& state) { return state.CanTap(button); });
        const engine::Value won = Earnings(reference);
        // A counter that the win does not move could not show whether the win was kept, lost or
        // doubled.
        for (const char* counted : {"points", "passScore", "goldenTiles", "tasks"})
            ASSERT_NE(won[counted].ToJson(), before[counted].ToJson()) << board << ": " << counted;
        // The level stays the same exactly when the win was a daily challenge: for a level both
        // sides are false, for a challenge both are true.
        ASSERT_EQ(won["level"] == before["level"], won["todayWon"].AsBool()) << board;

        for (const auto& [moment, leave] : moments) {
            SCOPED_TRACE(std::string(board) + ", " + moment);
            Player player({.settings = kNoAds});
            start(player);
            player.Send("solve 2");
            TapOpenPair(player);
            leave(player, screen);
            ExpectTheSameWin(Earnings(player.Restart()), won, before);
            // The restart must lead to the plain home page, with no win screen or popup reopened
            // for a win already counted.
            EXPECT_EQ(player.State().windows, std::vector<std::string>{"HomePageUI"});
            player.ExpectClean();
        }
    }
}

TEST(Resume, AWinWhoseSavesMeetAFullDiskIsKeptWholeOrUndoneAndCountedOnce) {
    constexpr const char* kButton = "GameWinUI.nextLevelBtn";
    // From the last pair on: the journal's write (its temporary, the temporary's flush, the rename and the
    // folder's flush), then for each of the four files its backup's removal and second name and its write,
    // and last the journal's removal.
    constexpr int kStepsPerWrite = 4;
    // Two steps for the backup and four for the write make 6 steps for each file.
    constexpr int kStepsPerFile = 2 + kStepsPerWrite;
    // 4 for the journal, 4 * 6 for the files and 1 for removing the journal make 29.
    constexpr int kWinSteps = kStepsPerWrite + 4 * kStepsPerFile + 1;
    // The rename is the third step of a write, so the first file's comes at 4 + 2 + 3 = 9.
    constexpr int kFirstRename = kStepsPerWrite + 2 + 3;
    constexpr int kFirstFile = kStepsPerWrite + 1;
    const auto start = [](Player& player) {
        StartLevel(player, {.level = 45}).Console("SetBoxProgress 2");
        player.Send("solve 2");
    };
    const auto finish = [&](Player& player) {
        TapOpenPair(player).WaitUntil("the button",
                                      [&](const State& state) { return state.CanTap(kButton); });
    };
    Player reference({.settings = kNoAds});
    start(reference);
    const engine::Value before = Earnings(reference);
    // The first number is the step at which the disk starts to fail and the second is how many
    // steps fail. A million is never reached, so this only starts the count.
    reference.Send("disk 1000000 1");
    finish(reference);
    // Ties the constants to the real sequence. If a win came to write another file, the faults
    // below would hit other steps than intended, and this stops the test first.
    ASSERT_EQ(reference.Send("disk")["steps"].AsInt(), kWinSteps);
    const engine::Value won = Earnings(reference);

    struct Fault {
        std::string disk;
        bool roomAtPause;
    };
    // The first fault fails everything from the journal on. The second lets the journal through,
    // fails from step 5 and has room again by the time of the pause.
    std::vector<Fault> faults = {{"disk 1 1000000", false},
                                 {"disk " + std::to_string(kFirstFile) + " 1000000", true}};
    // Adds steps 9, 15, 21 and 27, the rename of each file in turn, with one failing step each.
    for (int rename = kFirstRename; rename < kWinSteps; rename += kStepsPerFile)
        faults.push_back({"disk " + std::to_string(rename) + " 1", false});
    for (const auto& [disk, roomAtPause] : faults) {
        SCOPED_TRACE(disk + (roomAtPause ? ", then room at a pause" : ""));
        Player player({.settings = kNoAds});
        start(player);
        player.Send(disk);
        finish(player);
        // Without numbers the command ends the fault, so the pause can write what the win could
        // not.
        if (roomAtPause) player.Send("disk");
        (roomAtPause ? player.Pause() : player).Kill().Restart();
        const engine::Value restarted = Earnings(player);
        // A raised level means the win survived, and then everything else must have survived with
        // it.
        if (restarted["level"] != before["level"]) {
            ExpectTheSameWin(restarted, won, before);
            continue;
        }
        // Undone, like a kill before the last pair, which also loses the tasks counted during play.
        EXPECT_EQ(disk, faults.front().disk) << "only a journal that cannot be written undoes the win";
        for (const char* key : {"points", "passScore", "boxWins", "goldenTiles"})
            EXPECT_EQ(restarted[key].AsInt(), before[key].AsInt()) << key;
        // The win was undone, so the level is played again from its board.
        AwaitBoard(player.Tap("HomePageUI.startGameButton")).Solve();
        player.WaitUntil("the button", [&](const State& state) { return state.CanTap(kButton); });
        const engine::Value again = Earnings(player);
        // Compared with the single undisturbed win: had part of the first win been kept, the
        // second would push these one too high.
        for (const char* key : {"level", "boxWins"}) EXPECT_EQ(again[key].AsInt(), won[key].AsInt()) << key;
        EXPECT_EQ(again["passScore"].AsInt() - before["passScore"].AsInt(),
                  again["points"].AsInt() - before["points"].AsInt());
    }
}

TEST(Resume, AnUnreadableFileGivesANewBoard) {
    Player player;
    const State left = PlayOnePair(player);
    // The game must have ended before its files are changed, or its own save on quitting would
    // replace the damage.
    player.Quit();
    for (const auto& file : std::filesystem::directory_iterator(player.DataFolder())) {
        // The prefix also takes in copies that share the file's name, so no older board is left to
        // fall back on.
        if (file.path().filename().string().starts_with("GameStateSave")) {
            ASSERT_TRUE(Files::Write(file.path(), R"({"save.normal.game.state": {"tileLayerDatas": [{"lay)"));
        }
    }

    const State fresh = player.Restart().Tap("HomePageUI.startGameButton").Wait(2).State();
    EXPECT_EQ(fresh.gameState, "Running");
    // The cleared pair is back, which makes two tiles more than were left.
    EXPECT_EQ(fresh.tiles.size(), left.tiles.size() + 2);
    EXPECT_EQ(fresh.score, 0);
}

TEST(Resume, ADamagedBoardGivesWayToTheOneSavedBeforeIt) {
    const std::tuple<const char*, int, const char*> games[] = {
        {"HomePageUI.startGameButton", 9, "GameStateSave"},
        {"HomePageUI.challengeBtn", 26, "GameChallengeStateSave"},
    };
    for (const auto& [start, level, file] : games) {
        SCOPED_TRACE(file);
        Player player;
        ClearPair(AwaitBoard(GoHome(player, {.level = level}).Tap(start))).Wait(1);
        // The pause saves the board with one pair cleared. This is the state that must come back
        // at the end.
        const State saved = player.Pause().Resume().State();
        // The second pair makes the quit save a newer board, and the one from the pause becomes
        // the earlier save.
        ClearPair(player).Wait(1).Quit();

        // Readable, but no game can have written it.
        const std::string path = player.DataFolder() + "/" + file;
        const std::string board = Files::Read(path).value();
        // The text stays valid JSON, so reading succeeds and only the check of the contents can
        // turn the board down.
        ASSERT_TRUE(
            Files::Write(path, std::regex_replace(board, std::regex(R"("score":\d+)"), R"("score":-1)")));

        const State resumed = AwaitBoard(player.Restart().Tap(start)).State();
        EXPECT_EQ(TilesOf(resumed), TilesOf(saved));
        EXPECT_EQ(resumed.score, saved.score);
        // The damaged file is set aside under a new name and not deleted.
        EXPECT_TRUE(Files::Exists(path + ".damaged"));
        player.ExpectClean();
    }
}

TEST_F(Snapshot, ImpossibleBoardsAreDroppedOnLoading) {
    using Edit = std::function<void(GameSnapData&, SavedTileData&)>;
    const std::tuple<const char*, bool, Edit> cases[] = {
        {"as saved", true, [](auto&, auto&) {}},
        {"an empty entry", true,
         [](auto& board, auto&) { board.tileLayerDatas[0].layerTiles.emplace_back(); }},
        {"another season", true, [](auto&, auto& tile) { tile.type = 37; }},
        {"no partner", false, [](auto&, auto& tile) { tile.type = 39; }},
        {"unknown kinds", false,
         [](auto& board, auto&) {
             // The two tiles match each other, so the board is turned down for their kind and not
             // for a missing partner. The whole layer is replaced, so the tile passed in is not
             // used.
             board.tileLayerDatas = AsSaved(Apart({43, 43}));
         }},
        {"out of sight", false, [](auto&, auto& tile) { tile.oriPos.x = 1e30f; }},
        {"two in one place", false, [](auto&, auto& tile) { tile.xy.x = 1.5f; }},
        {"a negative score", false, [](auto& board, auto&) { board.score = -1; }},
        {"no tiles", false, [](auto& board, auto&) { board.tileLayerDatas[0].ClearTiles(); }},
        {"another level", false, [](auto& board, auto&) { ++board.level; }},
    };
    SaveManager& saves = SaveManager::Instance();
    for (const auto& [name, resumes, edit] : cases) {
        // The base board has two pairs: 35 with 36, which match although they differ, and 1 with
        // 1. Each edit gets the board and its first tile, so a case changes one thing only.
        GameSnapData board{{.tileLayerDatas = AsSaved(Apart({35, 36, 1, 1}))}, kPlainLevel};
        edit(board, *board.tileLayerDatas[0].layerTiles[0]);
        saves.SaveGameState(board);
        saves.LoadSavedGameState();
        Deal(kPlainLevel);
        // A resumed board has at most the four tiles saved above, while a newly dealt one has
        // more.
        EXPECT_EQ(game.GetAllLeftTilesNum() <= 4, resumes) << name;
        EXPECT_EQ(game.GameState(), GameState::Running) << name;
    }
}

TEST_F(Snapshot, AnEmptiedLayerKeepsItsPlaceAndTheFlashlightAndTimeComeBack) {
    Lay({{0, 0, 0, 1}, {2, 0, 0, 1}, {1, 3, 0, 2}, {1, 5, 0, 2}});
    // These two are the only tiles of layer 1, so clearing them leaves that layer empty in the
    // save.
    Tap({&At(3, 0, 1), &At(5, 0, 1)});
    Wait(kPairSeconds);
    game.FlashLight(false, true);
    game.SetGameTime(100.0f);
    SaveManager::Instance().SaveGame(true);
    SaveManager::Instance().LoadSavedGameState();

    Deal(kPlainLevel);
    EXPECT_TRUE(At(0).Touchable());
    EXPECT_TRUE(game.IsFlashLight());
    // The tolerance covers the time that passes while the board enters.
    EXPECT_NEAR(game.GameTime(), 100.0f, kEntrySeconds);
}

TEST_F(Snapshot, EachDateKeepsItsOwnBoardAndReplaysKeepNone) {
    SaveManager& saves = SaveManager::Instance();
    driver.Execute("console GotoChallenge 2026 3 2");
    Wait(kEntrySeconds);
    // Counted before the tap, as the base for both the share cleared and the tiles left.
    const int whole = game.GetAllLeftTilesNum();
    Tap(game.FindCanClearTiles().back());
    Wait(kPairSeconds);
    saves.SaveGame(true);
    saves.LoadSavedChallengeGameState();
    // The share is a fraction of the whole board: one pair out of 100 tiles would give 0.02. The
    // key is the date with month and day padded to two digits.
    EXPECT_FLOAT_EQ(CalendarChallengeManager::Instance().GetCompletePercent("20260302"), 2.0f / whole);

    driver.Execute("console GotoChallenge 2026 3 3");
    EXPECT_EQ(game.Score(), 0);
    driver.Execute("console GotoChallenge 2026 3 2");
    // Going to another date in between must not have replaced this date's board.
    EXPECT_EQ(game.GetAllLeftTilesNum(), whole - 2);

    // Leaves the challenge, so that the deals below are saved as ordinary levels.
    game.SetGameType(GameType::Normal);
    for (const int level : {6000, 6001}) {
        game.SetTmpRandomLevel(-1);
        Deal(level);
        saves.SaveGame(false);
        // Level 6000 is the last one with a board worth keeping. From 6001 on, the save leaves
        // nothing that can be resumed.
        EXPECT_EQ(saves.IsGameDataValid(level), level == 6000);
    }
}

}  // namespace
}  // namespace scenario
