#include "scenarios/monkey/WayOut.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "support/ClearingOrder.h"

namespace scenario {
namespace {

constexpr float kGlance = 0.5f;  // Seconds.
constexpr int kMostGlances = 120;
constexpr int kMostVainPairs = 40;  // A tutorial holds all tiles but two.
constexpr int kMostPairs = 400;     // A spoilt board played to its dead end, with shuffles on the way.

/// Parts of the ids of the controls that lead towards a board; they get this many tries before any other.
constexpr std::string_view kSignposts[] = {"lose", "startGame", "nextLevel", "continue", "restart", "gotIt"};
constexpr int kSignpostTries = 3;

bool IsSignpost(const std::string& id) {
    return std::ranges::any_of(kSignposts, [&](std::string_view part) { return id.find(part) != id.npos; });
}

bool LeadsAway(const std::string& id) {
    return id.starts_with("GameViewUI") || id == "ExitGameView.yes";
}

void ReachBoard(Victim& game) {
    std::map<std::string, int> tries;
    const auto cost = [&](const std::string& id) {
        return tries[id] - (IsSignpost(id) ? kSignpostTries : 0);
    };
    for (int glance = 0; glance < kMostGlances; ++glance) {
        const State& state = game.Look();
        const bool inLesson = state.CanTap("GuideInfoView.gotItBtnBottom");
        const bool canLeave = state.CanTap("GameViewUI.pauseButton") || state.IsOpen("GuideInfoView");
        if (IsBoardInFront(state) && state.touchLocks == 0 && canLeave && !inLesson &&
            !OpenPairs(state).empty())
            return;

        const State::Control* best = nullptr;
        for (const State::Control& control : state.controls) {
            if (!control.reachable || LeadsAway(control.id)) continue;
            if (!best || cost(control.id) < cost(best->id)) best = &control;
        }
        if (best) {
            ++tries[best->id];
            game.Do("tap " + best->id);
        }
        game.Wait(kGlance);
    }
    throw std::runtime_error("stuck: no running board comes within reach");
}

void ClearOnePair(Victim& game) {
    const int wins = game.Wins();
    for (int attempt = 0; attempt < kMostVainPairs; ++attempt) {
        ReachBoard(game);
        const auto pairs = OpenPairs(game.Look());
        const size_t tiles = game.Look().tiles.size();
        const auto [first, second] = pairs[attempt % pairs.size()];
        const auto& all = game.Look().tiles;
        if (const auto selected = std::ranges::find(all, true, &State::Tile::selected);
            selected != all.end()) {
            game.Tap(selected->at);
        }
        game.Tap(first);
        game.Tap(second);
        game.Wait(kGlance);
        if (game.Look().tiles.size() < tiles || game.Wins() > wins) return;
    }
    throw std::runtime_error("stuck: the board takes no taps");
}

}  // namespace

std::vector<std::pair<Point, Point>> OpenPairs(const State& state) {
    std::vector<support::BoardTile> tiles;
    for (const State::Tile& tile : state.tiles) tiles.push_back({tile.layer, tile.x, tile.y, tile.kind});
    std::vector<std::pair<Point, Point>> pairs;
    for (const auto& [first, second] : support::OpenPairs(tiles)) {
        pairs.emplace_back(state.tiles[first].at, state.tiles[second].at);
    }
    return pairs;
}

bool IsBoardInFront(const State& state) {
    const auto leavesBoardOpen = [](const std::string& window) {
        return window == "GameViewUI" || window == "GuideInfoView" || window == "TaskNotificationBar";
    };
    return state.gameState == "Running" && state.ad.empty() && state.IsOpen("GameViewUI") &&
           std::ranges::all_of(state.windows, leavesBoardOpen);
}

void ProvePlayable(Victim& game) {
    ClearOnePair(game);
}

void ProveWinnable(Victim& game) {
    game.Look();
    const int wins = game.Wins();
    ClearOnePair(game);
    for (int pair = 0; game.Wins() == wins; ++pair) {
        if (pair == kMostPairs) throw std::runtime_error("stuck: the board cannot be won: " + game.Refusal());
        ReachBoard(game);
        // Earlier moves may have spoilt the board. It is then played on to its dead end, and dealt anew. The
        // fresh deal is tried before any pair is taken from it, since a pair taken blindly may spoil it
        // again.
        if (game.Do("solve"))
            game.Wait(kGlance);
        else
            ClearOnePair(game);
        game.Look();
    }
    ReachBoard(game);
}

}  // namespace scenario
