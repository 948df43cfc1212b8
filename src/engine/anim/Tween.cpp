/*
 * Puts the tween handles on top of one shared Player, whose list keeps alive the timelines outside
 * sequences. The handles hold weak references, so their methods lock first and do nothing once the
 * timeline is gone. Creating a tween or sequence adds it to the list; every animation step then
 * advances what is not paused and drops what has ended or moved into a sequence. Calls for a
 * target search the same list, so they do not reach the steps of a sequence.
 */
#include "engine/anim/Tween.h"

#include <algorithm>

#include "engine/anim/Timeline.h"
#include "engine/core/Clock.h"
#include "engine/core/Frame.h"

namespace engine {
namespace {

using TimelinePtr = std::shared_ptr<Timeline>;

/// Holds the timelines that are not inside a sequence and advances them every frame.
class Player {
public:
    static Player& Instance() {
        static Player& player = *new Player;  // Never destroyed: destructors at exit may still kill tweens.
        return player;
    }

    float timeScale = 1.0f;

    TimelinePtr Add(TimelinePtr timeline) { return mTimelines.emplace_back(std::move(timeline)); }

    /// Visits a copy of the list, so `visit` may set off callbacks that add to it.
    template <class Visit>
    void ForEach(Visit visit) const {
        // Plays is asked right before each visit, as a callback from an earlier one may have
        // killed the timeline or put it into a sequence. Timelines that callbacks add are not in
        // the copy and first advance in the next Update.
        for (const TimelinePtr& timeline : std::vector(mTimelines)) {
            if (Plays(timeline)) visit(*timeline);
        }
    }

    template <class Visit>
    void ForEachOf(const Owner& target, Visit visit) const {
        // Matches are gathered before the first visit because a visit may run callbacks that add
        // tweens, which could move the list's storage under the loop. A timeline that names the
        // target twice among its owners still matches once.
        std::vector<TimelinePtr> matches;
        for (const TimelinePtr& timeline : mTimelines) {
            if (std::count(timeline->owners.begin(), timeline->owners.end(), target))
                matches.push_back(timeline);
        }
        for (const TimelinePtr& timeline : matches) {
            if (Plays(timeline)) visit(*timeline);
        }
    }

private:
    Player() {
        Frame::On(Frame::Phase::Animation).Subscribe(Owner::Process(), [this] { Update(); });
    }

    // A tween put into a sequence stays in the list until the next Update, so this check keeps it
    // from being advanced here as well as by its sequence.
    static bool Plays(const TimelinePtr& timeline) { return !timeline->IsNested() && timeline->Active(); }

    void Update() {
        // A frame of 0.02 s at a scale of 0.5 advances each timeline by 0.01 s. At a scale of 0,
        // Advance is still called, with no time to add.
        const double seconds = static_cast<double>(Time::Delta()) * timeScale;
        ForEach([seconds](Timeline& timeline) {
            if (!timeline.paused) timeline.Advance(seconds);
        });
        // Releasing a callback can run destructors that use tweens, so the list is whole by then.
        std::vector<TimelinePtr> all = std::move(mTimelines);
        mTimelines.clear();
        // Copies rather than moves, so `all` keeps every timeline alive while the new list is
        // built; the ones left out are released when the method returns.
        std::copy_if(all.begin(), all.end(), std::back_inserter(mTimelines), Plays);
    }

    std::vector<TimelinePtr> mTimelines;
};

// The cast is unchecked and relies on a `Sequence` handle pointing only at a SequenceTimeline. An
// empty or expired handle gives null, which the callers test for.
std::shared_ptr<SequenceTimeline> AsSequence(const std::weak_ptr<Timeline>& handle) {
    return std::static_pointer_cast<SequenceTimeline>(handle.lock());
}

// A callback is a step of no length whose completion runs the action. It is not added to the
// Player, so the sequence that takes it is what keeps it alive.
TimelinePtr CallbackStep(Action action) {
    auto step = std::make_shared<ValueTimeline>(Owner::Process(), 0.0, nullptr);
    step->onComplete = std::move(action);
    return step;
}

}  // namespace

Tween::Tween(Owner owner, float seconds, Begin begin)
    : mTimeline(Player::Instance().Add(
          std::make_shared<ValueTimeline>(std::move(owner), seconds, std::move(begin)))) {}

Tween Tween::Ease(Curve curve) const {
    if (const auto timeline = mTimeline.lock()) timeline->curve = std::move(curve);
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (const auto timeline = mTimeline.lock()) timeline->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
    if (const auto timeline = mTimeline.lock()) {
        // Any negative count means forever and zero plays once: -5 becomes kForever, 0 becomes 1
        // and 3 stays 3.
        timeline->loops = count < 0 ? kForever : std::max(count, 1);
        timeline->loopType = type;
    }
    return *this;
}

Tween Tween::TiedTo(Owner owner) const {
    if (const auto timeline = mTimeline.lock()) timeline->owners.push_back(std::move(owner));
    return *this;
}

Tween Tween::OnStart(Action action) const {
    if (const auto timeline = mTimeline.lock()) timeline->onStart = std::move(action);
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    if (const auto timeline = mTimeline.lock()) timeline->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (const auto timeline = mTimeline.lock()) timeline->onComplete = std::move(action);
    return *this;
}

void Tween::Kill() const {
    // Only sets a mark and leaves the Player's list alone, so a callback can kill tweens in the
    // middle of a step.
    if (const auto timeline = mTimeline.lock()) timeline->killed = true;
}

void Tween::Complete() const {
    // The locked pointer also holds the timeline for the whole call, whatever its callbacks let go
    // of.
    if (const auto timeline = mTimeline.lock()) timeline->Complete();
}

void Tween::Pause() const {
    if (const auto timeline = mTimeline.lock()) timeline->paused = true;
}

void Tween::Resume() const {
    if (const auto timeline = mTimeline.lock()) timeline->paused = false;
}

bool Tween::Active() const {
    const auto timeline = mTimeline.lock();
    return timeline && timeline->Active();
}

float Tween::Duration() const {
    const auto timeline = mTimeline.lock();
    return timeline ? static_cast<float>(timeline->Duration()) : 0.0f;
}

Sequence::Sequence(Owner owner) {
    // Set here because the base constructor that takes an owner would create a ValueTimeline,
    // which AsSequence must not be given.
    mTimeline = Player::Instance().Add(std::make_shared<SequenceTimeline>(std::move(owner)));
}

Sequence Sequence::Append(const Tween& tween) const {
    // A handle whose timeline is gone gives null, which adds no time, as the interval is 0 by
    // default.
    if (const auto sequence = AsSequence(mTimeline)) sequence->Append(tween.mTimeline.lock());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto sequence = AsSequence(mTimeline)) sequence->Append(nullptr, seconds);
    return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
    if (const auto sequence = AsSequence(mTimeline)) sequence->Append(CallbackStep(std::move(action)));
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (const auto sequence = AsSequence(mTimeline)) sequence->Join(tween.mTimeline.lock());
    return *this;
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
    if (const auto sequence = AsSequence(mTimeline)) sequence->Insert(at, tween.mTimeline.lock());
    return *this;
}

Sequence Sequence::InsertCallback(float at, Action action) const {
    if (const auto sequence = AsSequence(mTimeline)) sequence->Insert(at, CallbackStep(std::move(action)));
    return *this;
}

void Tweens::Kill(const Owner& target) {
    Player::Instance().ForEachOf(target, [](Timeline& timeline) { timeline.killed = true; });
}

void Tweens::Complete(const Owner& target) {
    Player::Instance().ForEachOf(target, [](Timeline& timeline) { timeline.Complete(); });
}

void Tweens::Pause(const Owner& target) {
    Player::Instance().ForEachOf(target, [](Timeline& timeline) { timeline.paused = true; });
}

void Tweens::Resume(const Owner& target) {
    Player::Instance().ForEachOf(target, [](Timeline& timeline) { timeline.paused = false; });
}

bool Tweens::IsTweening(const Owner& target) {
    bool found = false;
    // A target that is animated only inside a sequence is not found unless it also owns the
    // sequence.
    Player::Instance().ForEachOf(target, [&found](Timeline&) { found = true; });
    return found;
}

void Tweens::Clear() {
    Player::Instance().ForEach([](Timeline& timeline) { timeline.killed = true; });
    SetTimeScale(1.0f);
}

int Tweens::ActiveCount() {
    int count = 0;
    Player::Instance().ForEach([&count](Timeline&) { ++count; });
    return count;
}

void Tweens::SetTimeScale(float scale) {
    // A negative scale becomes 0, which holds tweens still, so time does not run backwards.
    Player::Instance().timeScale = std::max(scale, 0.0f);
}

float Tweens::TimeScale() {
    return Player::Instance().timeScale;
}

}  // namespace engine
