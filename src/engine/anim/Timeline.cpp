/*
 * Plays tweens and sequences of them on a clock. Advance moves the clock of a timeline and calls
 * Seek, which handles delay, cycles and callbacks and leaves the display of one cycle to Show. A
 * ValueTimeline turns that time into curve progress; a SequenceTimeline passes it to its steps
 * through their own Seek, so nesting repeats the same path. Time may also run backwards, which is
 * how yoyo cycles and rewinding work.
 */
#include "engine/anim/Timeline.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Problems.h"

namespace engine {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
/// Rounding in a sum of frame times must not push a start or an end into the next frame.
constexpr double kTolerance = 1e-5;

}  // namespace

bool Timeline::Alive() const {
    // Asking the parent as well means that killing a sequence silences its steps at once.
    return !killed && std::all_of(owners.begin(), owners.end(), [](const Owner& o) { return o.Alive(); }) &&
           (!mParent || mParent->Alive());
}

double Timeline::LoopsDuration() const {
    if (mCycleDuration <= 0.0) return 0.0;
    return loops == kForever ? kNever : mCycleDuration * loops;
}

void Timeline::Advance(double seconds) {
    mClock += seconds;
    if (mAdvancing) return;  // Completed from one of its own callbacks: the loop below catches up.
    mAdvancing = true;
    // Starting below zero guarantees one Seek. If a callback moves mClock on, the loop goes round
    // again instead of nesting.
    for (double shown = -1.0; shown < mClock;) {
        shown = mClock;
        Seek(shown);
    }
    mAdvancing = false;
}

void Timeline::Complete() {
    // A nested timeline takes its time from its parent, and an endless one has no end to jump to.
    if (!IsNested() && Duration() != kNever) Advance(Duration());
}

void Timeline::Seek(double time) {
    if (time < delay - kTolerance) {
        Rewind();
        return;
    }
    const bool atEnd = time >= Duration() - kTolerance;
    if ((atEnd && mFinished) || !Alive()) return;
    mFinished = false;
    if (!std::exchange(mStarted, true)) Notify(onStart);

    const double elapsed = std::max(time - delay, 0.0);
    long cycle = 0;
    // At the end the division would give one cycle too many: 3 loops of 1 second at time 3 yield
    // 3, but the last index is 2.
    if (mCycleDuration > 0.0) cycle = atEnd ? loops - 1 : static_cast<long>(elapsed / mCycleDuration);
    for (; mCycle < cycle && Alive(); ++mCycle) {
        // Cycles skipped by a long frame are still shown at their end, so their last values and
        // inner callbacks are not lost.
        ShowCycle(mCycleDuration);
        if (loopType == LoopType::Restart) RewindContent();
    }
    mCycle = cycle;
    // An endless step makes the cycle length infinite, and infinity times zero is not a number.
    const double cycleStart = cycle == 0 ? 0.0 : mCycleDuration * static_cast<double>(cycle);
    ShowCycle(atEnd ? mCycleDuration : std::max(elapsed - cycleStart, 0.0));
    Notify(onUpdate);

    mFinished = atEnd;
    if (atEnd) Notify(onComplete);
}

void Timeline::ShowCycle(double time) {
    // Odd yoyo cycles run backwards: with a length of 2, time 0.5 shows 1.5. mCycle must therefore
    // be current before this call.
    const bool backwards = loopType == LoopType::Yoyo && mCycle % 2 == 1;
    if (Alive()) Show(backwards ? mCycleDuration - time : time);
}

void Timeline::Rewind() {
    if (!std::exchange(mStarted, false)) return;
    mFinished = false;
    mCycle = 0;
    RewindContent();
}

// Takes a copy, because a callback may replace itself.
void Timeline::Notify(Action callback) const {
    if (callback && Alive()) Guarded(callback);
}

ValueTimeline::ValueTimeline(Owner owner, double seconds, Tween::Begin begin)
    : Timeline(std::move(owner)), mBegin(std::move(begin)) {
    mCycleDuration = std::max(seconds, 0.0);
}

void ValueTimeline::Show(double time) {
    ShowProgress(curve.Evaluate(mCycleDuration > 0.0 ? static_cast<float>(time / mCycleDuration) : 1.0f));
}

void ValueTimeline::RewindContent() {
    if (Alive()) ShowProgress(curve.Evaluate(0.0f));
}

void ValueTimeline::ShowProgress(float progress) {
    if (!mBegin) return;
    const bool shown = Guarded([&] {
        // mBegin waits until the first showing and its result is kept, so later cycles reuse the
        // same mApply.
        if (!mApply) mApply = mBegin();
        mApply(progress);
    });
    // After a failure the tween ends instead of failing again in each frame.
    if (!shown) killed = true;
}

SequenceTimeline::~SequenceTimeline() {
    // A step that someone still holds must not look for its parent.
    for (const Step& step : mSteps) step.timeline->killed = true;
}

void SequenceTimeline::Append(std::shared_ptr<Timeline> step, double interval) {
    mLastAppended = mCycleDuration;
    // The interval, not the step's length, sets the next append position unless the step ends
    // later: at length 2, an interval of 0.5 and a step of 1 give 3. A null step just adds a gap.
    mCycleDuration += std::max(interval, 0.0);
    Insert(mLastAppended, std::move(step));
}

void SequenceTimeline::Insert(double at, std::shared_ptr<Timeline> step) {
    if (!step) return;
    if (step->IsNested() || step->mStarted || mCursor >= 0.0 || step.get() == this) {
        Problems::Report("A tween can join only one sequence, and only before either has started");
        return;
    }
    at = std::max(at, 0.0);
    step->mParent = this;
    mCycleDuration = std::max(mCycleDuration, at + step->Duration());
    // The upper bound keeps steps with equal starts in the order they were added.
    const auto later = std::upper_bound(mSteps.begin(), mSteps.end(), at,
                                        [](double time, const Step& other) { return time < other.start; });
    mSteps.insert(later, {at, std::move(step)});
}

double SequenceTimeline::NextBoundary() const {
    double next = kNever;
    for (const auto& [start, timeline] : mSteps) {
        for (const double boundary : {start + timeline->delay, start + timeline->Duration()}) {
            if (boundary > mCursor) next = std::min(next, boundary);
        }
    }
    return next;
}

void SequenceTimeline::Show(double time) {
    if (time < mCursor) {
        mCursor = time;
        // Going back, later steps are undone first, so the earliest has the last word on a shared
        // value.
        std::for_each(mSteps.rbegin(), mSteps.rend(),
                      [&](const Step& step) { step.timeline->Seek(time - step.start); });
        return;
    }
    // Stopping at every start and end on the way keeps callbacks in order and start values exact,
    // however long the frame.
    do {
        // With steps over 0 to 1 and 1 to 2, a first frame reaching 1.5 stops at 0, 1 and 1.5.
        mCursor = std::min(NextBoundary(), time);
        for (const Step& step : mSteps) step.timeline->Seek(mCursor - step.start);
    } while (mCursor < time && Alive());
}

void SequenceTimeline::RewindContent() {
    // A cursor below zero marks the sequence as not started and makes a boundary at 0 count again.
    mCursor = -1.0;
    std::for_each(mSteps.rbegin(), mSteps.rend(), [](const Step& step) { step.timeline->Rewind(); });
}

}  // namespace engine
