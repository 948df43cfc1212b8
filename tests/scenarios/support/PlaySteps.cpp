/*
 * Plays boards through `Player`: it reaches one, takes pairs, obeys lessons, passes the windows
 * after a win and looks for a dead end. `AwaitBoard` is the gate before a step that needs a board
 * ready for taps, and choices are made on a `State` snapshot, which goes stale with the next
 * command. `TapOpenPair` returns without waiting, so its callers decide how much of the flight to
 * sit out.
 */
#include "scenarios/support/PlaySteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace scenario {
namespace {

constexpr int kFirstSeason = 35;
constexpr int kFirstFlower = 39;
constexpr int kMaxDeals = 20;
constexpr size_t kEndgameTiles = 6;    // With no more than these the game may finish the board by itself.
constexpr float kBoardSettles = 1.5f;  // A pair lands, and the rest may move to a new fit.
constexpr float kLongestWinSequence = 60.0f;

int FamilyOf(int kind) {
    // Kinds below 35 match only themselves, 35 to 38 become 35, and 39 upwards become 39. So 36
    // goes with 38, but 38 not with 39.
    return kind >= kFirstFlower ? kFirstFlower : std::min(kind, kFirstSeason);
}

/// Presses the item that the lesson shows; `other` is a control that the lesson must put out of reach.
void TryItem(Player& player, const std::string& button, const std::string& other) {
    const State before = player.State();
    EXPECT_FALSE(before.CanTap(other));
    player.Tap(button).WaitGone("GuideInfoView").Wait(1);
    const State after = AwaitBoard(player).State();
    // Equal coins and an equal sum of the three items show that the lesson's use was free.
    EXPECT_EQ(after.coins, before.coins);
    EXPECT_EQ(after.items.hint + after.items.bomb + after.items.light,
              before.items.hint + before.items.bomb + before.items.light);
}

void ClearLessonFlowers(Player& player) {
    std::vector<State::Tile> flowers;
    const State start = player.State();
    for (const State::Tile& tile : start.tiles) {
        if (tile.kind == kFirstFlower || tile.kind == kFirstFlower + 1) flowers.push_back(tile);
    }
    ASSERT_EQ(flowers.size(), 2u);
    EXPECT_FALSE(start.CanTap("GameViewUI.hintButton"));
    // The second of waiting gives a wrongly accepted pair time to leave the board, which the count
    // would then show.
    EXPECT_EQ(TapOpenPair(player).Wait(1).State().tiles.size(), start.tiles.size()) << "other pairs are held";
    player.Tap(flowers[0].at).Tap(flowers[1].at).WaitGone("GuideInfoView");
}

}  // namespace

Player& AwaitBoard(Player& player) {
    // The condition also acts: it closes an ad when it sees one. That look still fails, since its
    // snapshot holds the ad, and a later look decides.
    return player.WaitUntil("the board to take taps", [&](const State& state) {
        if (!state.ad.empty()) player.Tap("Ad.close");
        return state.ad.empty() && state.gameState == "Running" && state.touchLocks <= 0 &&
               !state.IsOpen("GameShuffleLoadingView");
    });
}

Point MiddleOf(Player& player, const std::string& id) {
    const engine::Value rect = player.Node(id)["rect"];
    const auto middle = [&](size_t axis) {
        // The rect is x, y, width, height, so an axis pairs with the entry two further on: {100,
        // 40, 60, 20} has its middle at 130, 50.
        return static_cast<int>(rect.AsList().at(axis).AsFloat() + rect.AsList().at(axis + 2).AsFloat() / 2);
    };
    return {middle(0), middle(1)};
}

Player& StartLevel(Player& player, Progress progress) {
    return AwaitBoard(GoHome(player, progress).Tap("HomePageUI.startGameButton"));
}

Player& RestartFromPause(Player& player) {
    // Until the old board is seen to go, or an ad covers it, `AwaitBoard` could take it for the
    // new one.
    player.Back().Tap("PauseViewUI.regameButton").WaitUntil("the restart", [](const State& state) {
        return state.gameState == "Init" || !state.ad.empty();
    });
    return AwaitBoard(player);
}

std::optional<TilePair> FindOpenPair(const State& state) {
    for (auto first = state.tiles.begin(); first != state.tiles.end(); ++first) {
        if (!first->free) continue;
        // Starting behind `first` keeps a tile from matching itself and skips no pair, as earlier
        // tiles have been tried already.
        const auto second = std::find_if(first + 1, state.tiles.end(), [&](const State::Tile& tile) {
            return tile.free && FamilyOf(tile.kind) == FamilyOf(first->kind);
        });
        if (second != state.tiles.end()) return TilePair(*first, *second);
    }
    return std::nullopt;
}

Player& TapOpenPair(Player& player) {
    // `value` throws when no pair is open, so the caller must know that there is one.
    const TilePair pair = FindOpenPair(player.State()).value();
    return player.Tap(pair.first.at).Tap(pair.second.at);
}

Player& ClearPair(Player& player) {
    State state = AwaitBoard(player).State();
    // Reorders the snapshot only. Tiles that are not free may stay in, as `FindOpenPair` passes
    // over them.
    std::stable_partition(state.tiles.begin(), state.tiles.end(), std::mem_fn(&State::Tile::golden));
    const TilePair pair = FindOpenPair(state).value();
    return player.Tap(pair.first.at).Tap(pair.second.at).Wait(kBoardSettles);
}

Player& FollowLesson(Player& player, int level) {
    switch (level) {
        case 4: TryItem(player, "GameViewUI.hintButton", "GameViewUI.pauseButton"); break;
        case 10:
            TryItem(player, "GameViewUI.bombButton", "GameViewUI.hintButton");
            RestartFromPause(player);
            break;
        case 12: TryItem(player, "GameViewUI.flashLightButton", "GameViewUI.bombButton"); break;
        case 16: ClearLessonFlowers(player); break;
        default: break;
    }
    return player;
}

int GoToNextLevel(Player& player) {
    // The order is the priority: of the controls that can be tapped at one look, the first listed
    // is taken.
    const char* const kWayOn[] = {
        "Ad.close",
        "ChapRewardUI.normalMidGetButton",
        "ChapRewardUI.normalGetButton",
        "RateUsView.closeBtn",
        "InitCoinView.getCoinBtn",
        "PassWelcomeView.close",
        "NoAdsViewUI.closeButton",
        "ActivityGoldenRushWelcomeView.start",
        "GameWinUI.nextLevelBtn",
    };
    const int coinsBefore = player.State().coins;
    int boxCoins = 0;
    bool hadGift = false;
    const auto tapOn = [&](const State& state) {
        EXPECT_GE(state.coins, 0);
        EXPECT_GE(std::min({state.items.bomb, state.items.hint, state.items.shuffle, state.items.light}), 0);
        hadGift |= state.IsOpen("InitCoinView");
        // Taken anew at each look while the window is open, so the last value counts: 100 coins
        // before and 150 at that look give 50. Once the gift window has been seen it stops, or the
        // gift would count as the box's.
        if (state.IsOpen("ChapRewardUI") && !hadGift) boxCoins = state.coins - coinsBefore;
        const auto* control = std::ranges::find_if(kWayOn, [&](const char* id) { return state.CanTap(id); });
        // `TapNow`, because `Tap` would start a wait of its own inside this one; a look makes one
        // tap at most.
        if (control != std::end(kWayOn)) player.ExpectClean().TapNow(*control);
        return state.gameState == "Running" &&
               (state.TopWindow() == "GameViewUI" || state.TopWindow() == "GuideInfoView");
    };
    player.WaitFor("GameWinUI").WaitUntil("the next level", tapOn, kLongestWinSequence);
    return boxCoins;
}

Player& PlayIntoDeadEnd(Player& player) {
    for (int deal = 0; deal < kMaxDeals; ++deal) {
        while (player.State().tiles.size() > kEndgameTiles) {
            // Looks 0.1 s after the taps, before the board settles. If a pair is open, the rest of
            // the flight is waited out before the next one.
            if (!FindOpenPair(TapOpenPair(player).Wait(0.1f).State())) return player;
            player.Wait(kBoardSettles);
        }
        // Few tiles are left and there was no dead end, so a new deal is tried, up to 20 in all.
        RestartFromPause(player);
    }
    throw std::runtime_error("No deal led to a dead end");
}

}  // namespace scenario
