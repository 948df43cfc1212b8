/// The state behind the `Tween` and `Sequence` handles. Not for use outside this folder.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Tween.h"

namespace engine {

/// Delay, loops and callbacks around one cycle of content, which can be shown at any time. Times are
/// doubles so that endless tweens stay smooth for hours.
class Timeline {
public:
    explicit Timeline(Owner owner) : owners{std::move(owner)} {}
    virtual ~Timeline() = default;

    std::vector<Owner> owners;
    Curve curve{Ease::OutQuad};
    double delay = 0.0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Action onStart, onUpdate, onComplete;
    bool paused = false;
    bool killed = false;

    bool IsNested() const { return mParent != nullptr; }
    bool Active() const { return Alive() && (IsNested() || !mFinished); }
    double Duration() const { return delay + LoopsDuration(); }

    // These drive a timeline that is not nested.
    void Advance(double seconds);
    void Complete();

protected:
    /// Shows the content at a time within one cycle.
    virtual void Show(double time) = 0;
    /// Puts the content back to where a cycle starts.
    virtual void RewindContent() = 0;
    bool Alive() const;

    double mCycleDuration = 0.0;

private:
    friend class SequenceTimeline;

    double LoopsDuration() const;
    /// Moves to a time since the timeline was created, or since its place in a sequence.
    void Seek(double time);
    void ShowCycle(double time);
    void Rewind();
    void Notify(Action callback) const;

    const Timeline* mParent = nullptr;
    double mClock = 0.0;
    long mCycle = 0;
    bool mStarted = false;
    bool mFinished = false;
    bool mAdvancing = false;
};

class ValueTimeline final : public Timeline {
public:
    ValueTimeline(Owner owner, double seconds, Tween::Begin begin);

private:
    void Show(double time) override;
    void RewindContent() override;
    void ShowProgress(float progress);

    Tween::Begin mBegin;
    Tween::Apply mApply;
};

class SequenceTimeline final : public Timeline {
public:
    using Timeline::Timeline;
    ~SequenceTimeline() override;

    /// Without a step, only takes the time.
    void Append(std::shared_ptr<Timeline> step, double interval = 0.0);
    void Join(std::shared_ptr<Timeline> step) { Insert(mLastAppended, std::move(step)); }
    void Insert(double at, std::shared_ptr<Timeline> step);

private:
    struct Step {
        double start;
        std::shared_ptr<Timeline> timeline;
    };

    void Show(double time) override;
    void RewindContent() override;
    double NextBoundary() const;

    std::vector<Step> mSteps;  // In order of start, then of addition.
    double mLastAppended = 0.0;
    double mCursor = -1.0;  // The time last shown; negative before the first.
};

}  // namespace engine
