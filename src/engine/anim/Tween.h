/// Values that change over time, and sequences of them:
///
///     Sequence(*this)
///         .Append(ScaleTo(icon, 0.8f, 0.08f).Ease(Ease::OutCirc))
///         .Join(FadeTo(glow, 1.0f, 0.2f))
///         .AppendCallback([this] { Sparkle(); });
///
/// A tween plays by itself from the next animation step, reads its start value when it starts, and
/// ends silently with any of its owners. `ScaleTo` and its kin are in Tweens.h.
#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Curve.h"
#include "engine/core/Lifetime.h"

namespace engine {

class Timeline;

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A weak, copyable handle. Dropping it stops nothing; on an empty or ended one every call does nothing.
class Tween {
public:
    /// Shows the state at an eased progress: 0 at the start, 1 at the end, and beyond when overshooting.
    using Apply = std::function<void(float progress)>;
    /// Called when the tween first starts, which is the moment to read start values.
    using Begin = std::function<Apply()>;

    Tween() = default;
    Tween(Owner owner, float seconds, Begin begin);

    /// Out-quad unless set. Sequences have no ease of their own.
    Tween Ease(Curve curve) const;
    /// Waits once, before the first loop.
    Tween Delay(float seconds) const;
    /// Plays `count` times or `kForever`; a yoyo plays every second time backwards.
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    /// Adds an owner, such as the `Scope` of a board or the component that the callbacks use.
    Tween TiedTo(Owner owner) const;

    // Each replaces the callback set before. Callbacks may create, kill and complete any tween.
    /// After the delay and before start values are read.
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    /// Stops where it is, without completing.
    void Kill() const;
    /// Jumps to the end, running the callbacks on the way. An endless tween plays on.
    void Complete() const;
    void Pause() const;
    void Resume() const;

    /// Waiting, playing or paused.
    bool Active() const;
    /// Seconds, with the delay and all loops; infinite when endless.
    float Duration() const;

protected:
    friend class Sequence;
    std::weak_ptr<Timeline> mTimeline;
};

/// Tweens, pauses and callbacks on one time line. Set a tween's delay and loops before adding it.
/// From then on it belongs to the sequence: `Tweens::Kill` and its kin see only the sequence's owners.
/// A step whose own owner has ended is skipped, but keeps its time.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner owner);

    /// After everything added so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
    /// Together with the step last appended.
    Sequence Join(const Tween& tween) const;
    /// At a time from the sequence's start.
    Sequence Insert(float at, const Tween& tween) const;
    Sequence InsertCallback(float at, Action action) const;

    // The options of a tween, keeping the type so that a chain can go on.
    Sequence Delay(float seconds) const { return Chain(Tween::Delay(seconds)); }
    Sequence Loops(int count, LoopType type = LoopType::Restart) const {
        return Chain(Tween::Loops(count, type));
    }
    Sequence TiedTo(Owner owner) const { return Chain(Tween::TiedTo(std::move(owner))); }
    Sequence OnStart(Action action) const { return Chain(Tween::OnStart(std::move(action))); }
    Sequence OnUpdate(Action action) const { return Chain(Tween::OnUpdate(std::move(action))); }
    Sequence OnComplete(Action action) const { return Chain(Tween::OnComplete(std::move(action))); }

private:
    Sequence Chain(const Tween&) const { return *this; }
};

/// Control over all tweens. A target is any owner of a tween: what it animates, what a sequence was
/// made with, or what it was tied to.
namespace Tweens {
void Kill(const Owner& target);
void Complete(const Owner& target);
void Pause(const Owner& target);
void Resume(const Owner& target);
bool IsTweening(const Owner& target);

/// Kills every tween and puts the time scale back to 1.
void Clear();
/// Tweens and sequences that are active, not counting those inside sequences.
int ActiveCount();

/// Speeds up every tween; timers, particles and animators keep their pace.
void SetTimeScale(float scale);
float TimeScale();
}  // namespace Tweens

}  // namespace engine
