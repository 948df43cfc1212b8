/// A player without manners: taps, drags, keys, clock changes and restarts at any moment, all chosen by a
/// seed.
#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Random.h"
#include "scenarios/monkey/Victim.h"

namespace scenario {

class Monkey {
public:
    /// `window` is the window's size. A thrifty monkey backs out of the shop, and so stays poor.
    Monkey(Victim& game, Point window, uint64_t seed, bool thrifty)
        : mGame(game), mWindow(window), mThrifty(thrifty), mRandom(seed) {}

    /// One action, and the pause after it.
    void Act();

private:
    struct Habit {
        void (Monkey::*action)();
        int onBoard, elsewhere;  ///< Weights.
    };
    static const Habit kHabits[];

    void TapPair();
    void DragPair();
    void TapTile();
    void TapControl();
    void DoubleTapControl();
    void TapTwoControls();
    void TapAnywhere();
    void DragAnywhere();
    void HoldThroughSomething();
    void Back();
    void Type();
    void Idle();
    void PlayToEndgame();
    void PlayCarelessly();
    void JumpClock();
    void Background();
    void Restart();
    void Kill();

    void Hesitate();
    Point AnyPoint();
    Point AnyTile();
    Point AnyControl();
    bool Chance(double probability) { return mRandom.Unit() < probability; }
    const auto& Pick(const auto& list) { return list[mRandom.Range(0, static_cast<int>(std::size(list)))]; }

    Victim& mGame;
    Point mWindow;
    bool mThrifty;
    engine::Random mRandom;
    std::map<std::string, int> mTaps;  // By control.
};

}  // namespace scenario
