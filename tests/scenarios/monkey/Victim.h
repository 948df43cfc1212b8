/// The game in the monkey's hands: it notes every step, and checks what must hold after any of them.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "scenarios/support/Player.h"

namespace scenario {

class Victim {
public:
    explicit Victim(Player& player) : mPlayer(player) {}

    /// Any command of the driver; false when it was refused. A game that quits on it is started again.
    bool Do(const std::string& command);
    void Do(const std::string& verb, Point at);
    void Tap(Point at) { Do("tap", at); }
    void Wait(float seconds);
    void Restart();
    void KillAndRestart();

    /// Good until the next step. Throws `std::runtime_error` for a problem, a negative balance or a lost
    /// level.
    const State& Look();

    /// Why the last command was refused.
    const std::string& Refusal() const { return mRefusal; }
    const std::vector<std::string>& Steps() const { return mSteps; }
    const std::set<std::string>& WindowsSeen() const { return mWindowsSeen; }
    int Wins() const { return mWins; }

private:
    void Note(std::string step);
    void Check(const State& state);

    Player& mPlayer;
    std::optional<State> mState;
    std::vector<std::string> mSteps;
    std::set<std::string> mWindowsSeen;
    std::string mRefusal, mNow;
    int mLevel = 0;
    int mWins = 0;
    bool mWasWon = false;
};

}  // namespace scenario
