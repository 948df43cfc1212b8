/*
 * Each call of Act looks at the game, draws one habit by weight, carries it out, perhaps pauses,
 * and looks again, so that the checks in Victim run after every action. The habits choose their
 * targets with AnyPoint, AnyTile, AnyControl and OpenPairs, and reach the game through Victim,
 * which notes the steps. All chance comes from mRandom, so a seed repeats its run as long as the
 * game answers alike. An added draw, a changed weight or a reordered table therefore gives old
 * seeds a different run.
 */
#include "scenarios/monkey/Monkey.h"

#include <fmt/core.h>

#include "scenarios/monkey/WayOut.h"

namespace scenario {
namespace {

constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
// Picked evenly, so the repeated day comes up in 2 of 9 jumps. JumpClock turns three jumps in ten
// backwards.
constexpr int kClockJumps[] = {5, 2 * kMinute, kHour, 13 * kHour, kDay, kDay, 3 * kDay, 8 * kDay, 40 * kDay};
constexpr const char* kTyping[] = {"type Mei",      "type 麻雀 <b>{0}%s", "type WWWWWWWWWWWWWWWWWWWWWWWW",
                                   "key backspace", "key home",           "key delete",
                                   "key enter"};

}  // namespace

// The weights count relative to their column's sum, 851 on the board and 956 elsewhere: TapPair
// gets about 35% of the actions on a board, TapControl about 54% elsewhere. A weight of 0 rules a
// habit out.
const Monkey::Habit Monkey::kHabits[] = {
    {&Monkey::TapPair, 300, 25},
    {&Monkey::DragPair, 50, 10},
    {&Monkey::TapTile, 80, 15},
    {&Monkey::TapControl, 170, 520},
    {&Monkey::DoubleTapControl, 30, 70},
    {&Monkey::TapTwoControls, 40, 70},
    {&Monkey::TapAnywhere, 40, 60},
    {&Monkey::DragAnywhere, 20, 40},
    {&Monkey::HoldThroughSomething, 40, 30},
    {&Monkey::Back, 40, 70},
    {&Monkey::Type, 0, 10},
    {&Monkey::Idle, 3, 10},
    {&Monkey::PlayToEndgame, 12, 0},
    {&Monkey::PlayCarelessly, 6, 0},
    {&Monkey::JumpClock, 8, 12},
    {&Monkey::Background, 10, 12},
    {&Monkey::Restart, 1, 1},
    {&Monkey::Kill, 1, 1},
};

void Monkey::Act() {
    const auto weight = IsBoardInFront(mGame.Look()) ? &Habit::onBoard : &Habit::elsewhere;
    int total = 0;
    for (const Habit& habit : kHabits) total += habit.*weight;
    const Habit* habit = kHabits;
    // The roll stays below the total, which keeps the walk inside the table. On a board, a roll of
    // 360 loses 300 for TapPair and 50 for DragPair, and the remaining 10 is below 80, so TapTile
    // is chosen.
    for (int roll = mRandom.Range(0, total); roll >= habit->*weight; ++habit) roll -= habit->*weight;
    mThrifty&& mGame.Look().TopWindow() == "ShopView" ? Back() : (this->*habit->action)();
    Hesitate();
    mGame.Look();
}

/// Mostly too briefly for an animation to end.
void Monkey::Hesitate() {
    constexpr float kLongestPauses[] = {0.0f, 0.0f, 0.0f, 0.1f, 0.1f, 0.3f, 0.6f, 1.2f};
    if (const float longest = Pick(kLongestPauses); longest > 0.0f) mGame.Wait(mRandom.Range(0.0f, longest));
}

Point Monkey::AnyPoint() {
    return {mRandom.Range(0, mWindow.x), mRandom.Range(0, mWindow.y)};
}

Point Monkey::AnyTile() {
    const auto& tiles = mGame.Look().tiles;
    if (tiles.empty()) return AnyPoint();
    const State::Tile& tile = Pick(tiles);
    // A covered tile is drawn again just once, so covered ones still get taps: with half the tiles
    // free, three draws in four end on a free one.
    return tile.free ? tile.at : Pick(tiles).at;
}

/// The less worn of two, so that the rarely seen controls get their turn.
Point Monkey::AnyControl() {
    const bool coveredToo = Chance(0.1);
    std::vector<const State::Control*> controls;
    for (const State::Control& control : mGame.Look().controls) {
        if (control.id == "ExitGameView.yes" && Chance(0.8)) continue;  // Starting again is slow.
        if (control.reachable || coveredToo) controls.push_back(&control);
    }
    if (controls.empty()) return AnyPoint();
    const State::Control* control = Pick(controls);
    // Both picks may be the same control, and a tie keeps the first. A control not yet in mTaps
    // starts at 0.
    if (const State::Control* other = Pick(controls); mTaps[other->id] < mTaps[control->id]) control = other;
    ++mTaps[control->id];
    return control->at;
}

void Monkey::TapPair() {
    const auto pairs = OpenPairs(mGame.Look());
    if (pairs.empty()) return TapAnywhere();
    const auto [first, second] = Pick(pairs);
    mGame.Tap(first);
    mGame.Tap(second);
}

void Monkey::DragPair() {
    const auto pairs = OpenPairs(mGame.Look());
    if (pairs.empty()) return DragAnywhere();
    const auto [from, to] = Pick(pairs);
    // The target is appended by Do, which makes "drag 10 20 30 40" out of two points.
    mGame.Do(fmt::format("drag {} {}", from.x, from.y), to);
}

void Monkey::TapTile() {
    const Point at = AnyTile();
    mGame.Tap(at);
    if (Chance(0.3)) mGame.Tap(at);
}

void Monkey::TapControl() {
    mGame.Tap(AnyControl());
}

void Monkey::DoubleTapControl() {
    const Point at = AnyControl();
    mGame.Tap(at);
    if (Chance(0.5)) mGame.Wait(mRandom.Range(0.0f, 0.2f));
    mGame.Tap(at);
}

/// The second is aimed before the first has had its effect.
void Monkey::TapTwoControls() {
    const Point points[] = {AnyControl(), AnyControl()};
    for (const Point at : points) mGame.Tap(at);
}

void Monkey::TapAnywhere() {
    mGame.Tap(AnyPoint());
}

void Monkey::DragAnywhere() {
    const Point from = AnyPoint();
    mGame.Do(fmt::format("drag {} {}", from.x, from.y), AnyPoint());
}

/// The finger stays down, on a control or on a tile that it may carry to its match, while the game goes on.
void Monkey::HoldThroughSomething() {
    const auto pairs = OpenPairs(mGame.Look());
    Point from = AnyControl(), to = from;
    if (!pairs.empty() && Chance(0.5)) std::tie(from, to) = Pick(pairs);
    if (Chance(0.3)) to = from;
    mGame.Do("press", from);
    mGame.Do("move", to);
    if (Chance(0.4)) Back();
    if (Chance(0.1)) Background();
    mGame.Wait(mRandom.Range(0.0f, 1.0f));
    // Sent even if the game was restarted in the meantime, so the finger may come up in a run that
    // never saw it go down.
    mGame.Do("release", to);
}

void Monkey::Back() {
    mGame.Do("back");
    if (Chance(0.2)) mGame.Do("back");
}

void Monkey::Type() {
    if (!mGame.Do(Pick(kTyping))) TapControl();
}

/// Long enough for an idle hint, or for an ad to pay.
void Monkey::Idle() {
    mGame.Wait(mRandom.Range(2.0f, 12.0f));
}

/// Leaves the last few pairs, or none, to the other habits.
void Monkey::PlayToEndgame() {
    mGame.Do(fmt::format("solve {}", 2 * mRandom.Range(0, 5)));
}

/// Pair upon pair without waiting, the lowest first, which tends to end in a dead end.
void Monkey::PlayCarelessly() {
    // SIZE_MAX lets the first round in. After that, a round that took no tile away ends the loop,
    // so taps that have no effect cannot keep it going.
    for (size_t before = SIZE_MAX; mGame.Look().tiles.size() < before;) {
        before = mGame.Look().tiles.size();
        const auto pairs = OpenPairs(mGame.Look());
        if (pairs.empty()) return;
        mGame.Tap(pairs.front().first);
        mGame.Tap(pairs.front().second);
    }
}

void Monkey::JumpClock() {
    const int seconds = Pick(kClockJumps);
    mGame.Do(fmt::format("clock {}", Chance(0.3) ? -seconds : seconds));
}

void Monkey::Background() {
    mGame.Do("pause");
    if (Chance(0.5)) JumpClock();
    // There is nothing to resume after this, as the game has been started afresh.
    if (Chance(0.05)) return Kill();
    mGame.Do("resume");
}

void Monkey::Restart() {
    mGame.Restart();
}

void Monkey::Kill() {
    mGame.KillAndRestart();
}

}  // namespace scenario
