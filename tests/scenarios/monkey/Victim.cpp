/*
 * Every command passes through Do, which notes it, drops the cached state and starts the game
 * again if it has quit. Look fetches a new state when there is none, checks it against the one
 * before, and only then takes over its level, time, windows and win. The checks thus see the game
 * only when someone looks, and what happens between two looks is judged by its outcome.
 */
#include "scenarios/monkey/Victim.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace scenario {
namespace {

std::array<int, 5> Wealth(const State& state) {
    return {state.coins, state.items.bomb, state.items.hint, state.items.shuffle, state.items.light};
}

/// Each window with the one that it makes no sense without.
constexpr std::pair<const char*, const char*> kNeeds[] = {
    {"PauseViewUI", "GameViewUI"},
    {"NoMovesView", "GameViewUI"},
    {"GuideInfoView", "GameViewUI"},
    {"HelpView", "GameViewUI"},
    {"HowToPlayView", "GameViewUI"},
    {"ActivityGoldenRushRetryConfirmView", "GameViewUI"},
    {"CalendarCollectionView", "CalendarChallengeView"},
};

/// The game states in which a window may be open.
constexpr std::pair<const char*, std::string_view> kMoments[] = {
    {"GameWinBannerView", "Win"},
    {"GameWinUI", "Win"},
    {"CalendarChallengGameWin", "Win"},
    {"NoMovesView", "Lose"},
    {"HomePageUI", "None Win"},
    {"CalendarChallengeView", "None Win"},
    {"GameViewUI", "Init Running Lose Win"},
};

void CheckWindows(const State& state) {
    for (const auto& [window, needed] : kNeeds) {
        if (!state.IsOpen(window) || state.IsOpen(needed)) continue;
        throw std::runtime_error(fmt::format("{} is open without {}", window, needed));
    }
    for (const auto& [window, moments] : kMoments) {
        // The moments are searched as plain text, which works because none of these state names is
        // part of another.
        if (!state.IsOpen(window) || moments.find(state.gameState) != moments.npos) continue;
        throw std::runtime_error(fmt::format("{} is open in the game state {}", window, state.gameState));
    }
}

}  // namespace

void Victim::Note(std::string step) {
    mSteps.push_back(std::move(step));
    mState.reset();
}

bool Victim::Do(const std::string& command) {
    Note(command);
    const engine::Value answer = mPlayer.Try(command);
    mRefusal = answer["ok"].AsBool() ? "" : answer["error"].AsString();
    if (!answer["quit"].IsNull()) {
        // Any problem from before would have been caught by the last look, so these come from the saves.
        if (const auto& problems = answer["problems"].AsList(); !problems.empty())
            throw std::runtime_error("problem while quitting: " + problems.front().AsString());
        Note("(has quit, start)");
        // Starts at the time of the last look, so that a quit does not undo the clock jumps seen
        // by then.
        mPlayer.Restart(mNow);
    }
    return mRefusal.empty();
}

void Victim::Do(const std::string& verb, Point at) {
    Do(fmt::format("{} {} {}", verb, at.x, at.y));
}

void Victim::Wait(float seconds) {
    Do(fmt::format("wait {:.3f}", seconds));
}

void Victim::Restart() {
    const auto before = Wealth(Look());
    Do("quit");
    // Compares entry by entry, before against after: coins may grow from 100 to 120, but 3 hints
    // that become 2 fail, whatever the coins did.
    if (!std::ranges::equal(before, Wealth(Look()), std::less_equal())) {
        throw std::runtime_error("coins or items were lost in a normal quit");
    }
}

void Victim::KillAndRestart() {
    Note("(kill, start)");
    mPlayer.Kill().Restart();
}

const State& Victim::Look() {
    if (mState) return *mState;
    const State& state = mState.emplace(mPlayer.Send("glance"));
    Check(state);
    mLevel = state.level;
    mNow = state.json["now"].AsString();
    mWindowsSeen.insert(state.windows.begin(), state.windows.end());
    const bool won = state.gameState == "Win";
    // Counts the change into "Win", not each look at it: Running, Win, Win, Running, Win makes 2.
    // The exchange must stand first, so that it runs on every look; behind `won` it would never
    // reset mWasWon.
    if (!std::exchange(mWasWon, won) && won) ++mWins;
    return state;
}

void Victim::Check(const State& state) {
    if (!state.problems.empty()) throw std::runtime_error("problem: " + state.problems.front());
    if (std::ranges::min(Wealth(state)) < 0) throw std::runtime_error("a negative balance or stock");
    if (state.touchLocks < 0) throw std::runtime_error("a touch lock was released twice");
    CheckWindows(state);
    // 0 means that no state has been seen yet. From level 12, both 12 and 13 pass, while 11 and 14
    // throw.
    if (mLevel != 0 && state.level != mLevel && state.level != mLevel + 1) {
        throw std::runtime_error(fmt::format("level {} became level {}", mLevel, state.level));
    }
}

}  // namespace scenario
