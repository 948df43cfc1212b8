/*
 * Starts or queues animations on one skeleton track and passes their events to a single listener.
 * Play and PlayDelay both go through Prepare, which finds the skeleton, stores the animation name
 * and listener, and subscribes once. Tell then reads that stored state whenever the skeleton
 * raises an event.
 */
#include "framework/display/SpineHelper.h"

#include <utility>

#include "framework/core/LogManager.h"

namespace Corvane {
namespace {

constexpr int kTrack = 0;

}  // namespace

void SpineHelper::Awake() {
    if (!FindSkeleton()) LogManager::LogError("获取Spine动画数据出错!");
}

bool SpineHelper::FindSkeleton() {
    if (!mSkeletonAnim) {
        mSkeletonAnim = object().GetComponentInChildren<SkeletonGraphic>(true);
        // A newly found skeleton has no subscriptions from this object, so the flag is cleared and
        // Prepare will subscribe to it.
        mSpineEventAdded = false;
    }
    return mSkeletonAnim != nullptr;
}

TrackEntryPtr SpineHelper::Play(const std::string& animName, float timeScale, Listener spineEvent, bool loop,
                                bool clearTrack) {
    AnimationState* state = Prepare(animName, timeScale, std::move(spineEvent), clearTrack);
    return state ? state->SetAnimation(kTrack, animName, loop) : nullptr;
}

TrackEntryPtr SpineHelper::PlayDelay(const std::string& animName, float timeScale, float delay,
                                     Listener spineEvent, bool loop, bool clearTrack) {
    AnimationState* state = Prepare(animName, timeScale, std::move(spineEvent), clearTrack);
    return state ? state->AddAnimation(kTrack, animName, loop, delay) : nullptr;
}

AnimationState* SpineHelper::Prepare(const std::string& animName, float timeScale, Listener spineEvent,
                                     bool clearTrack) {
    if (!FindSkeleton()) {
        LogManager::LogError("播放Spine动画出错，找不到", animName, "动画的源数据...");
        return nullptr;
    }
    // The name and listener are stored before the caller sets the animation, so a "Start" raised
    // during that call is matched against the new values.
    mCurrentAnimName = animName;
    mSpineEvent = std::move(spineEvent);
    AnimationState& state = mSkeletonAnim->animationState;
    if (clearTrack) state.ClearTracks();
    state.timeScale = timeScale;
    // Subscribes only on the first play of a skeleton; subscribing on each play would make the
    // listener hear every event several times.
    if (!std::exchange(mSpineEventAdded, true)) Listen(state);
    return &state;
}

void SpineHelper::Listen(AnimationState& state) {
    state.onEvent.Subscribe(*this,
                            [this](const TrackEntry& entry, const std::string& name) { Tell(entry, name); });
    state.onComplete.Subscribe(*this, [this](const TrackEntry& entry) { Tell(entry, "Complete"); });
    state.onStart.Subscribe(*this, [this](const TrackEntry& entry) { Tell(entry, "Start"); });
}

void SpineHelper::Tell(const TrackEntry& entry, const std::string& what) const {
    const Listener listener = mSpineEvent;  // It may play something else, which replaces it.
    // The name filter drops events of other animations. After PlayDelay queues "run" behind
    // "idle", the stored name is already "run", so the "Complete" of "idle" is not passed on.
    if (listener && entry.animation.name == mCurrentAnimName) listener(what);
}

bool SpineHelper::IsAnimPlaying(std::string_view animName) const {
    // Looks at the current entry only, so an animation that is still queued does not count as
    // playing.
    const TrackEntryPtr entry = mSkeletonAnim ? mSkeletonAnim->animationState.GetCurrent(kTrack) : nullptr;
    return entry && entry->animation.name == animName;
}

void SpineHelper::Reset() {
    if (auto* graphic = object().GetComponent<SkeletonGraphic>()) graphic->skeleton.SetToSetupPose();
}

}  // namespace Corvane
