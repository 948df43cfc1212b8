/*
 * Moves the entries of all tracks forward, then rebuilds the skeleton's pose from them. `Update`
 * calls `UpdateTrack` for each track, which starts queued entries when they are due, and `Advance`
 * raises the events. Listeners may change tracks during this, so the code compares `GetCurrent`
 * with the entry it was working on before it goes on.
 */
#include "engine/anim/AnimationState.h"

#include <utility>

namespace engine {

TrackEntryPtr AnimationState::NewEntry(int track, std::string_view name, bool loop, float delay) const {
    const SkeletonAnimation* animation = mSkeleton.FindAnimation(name);
    if (!animation) {
        Problems::Report("The skeleton has no animation \"" + std::string(name) + "\"");
        return nullptr;
    }
    return std::make_shared<TrackEntry>(TrackEntry{*animation, track, {*animation, loop}, delay});
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    TrackEntryPtr entry = NewEntry(track, name, loop, 0.0f);
    // Assigning a whole new `Track` empties the queue and clears `announced`, so the next `Update`
    // raises `onStart`.
    if (entry) mTracks[track] = {.current = entry};
    return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    TrackEntryPtr entry = NewEntry(track, name, loop, delay);
    if (entry) mTracks[track].queue.push_back(entry);
    return entry;
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    const auto found = mTracks.find(track);
    return found == mTracks.end() ? nullptr : found->second.current;
}

void AnimationState::Update(float seconds) {
    std::vector<int> indices;  // Listeners may add and clear tracks.
    for (const auto& [index, track] : mTracks) indices.push_back(index);
    for (const int index : indices) {
        if (mTracks.contains(index)) UpdateTrack(index, seconds * timeScale);
    }

    // Starting from the setup pose keeps keys of replaced animations from lingering. The map's
    // ascending order lets higher tracks override lower ones.
    if (!mTracks.empty()) mSkeleton.SetToSetupPose();
    for (const auto& [index, track] : mTracks) {
        if (track.current) mSkeleton.Apply(track.current->animation, track.current->playhead.Time());
    }
}

void AnimationState::UpdateTrack(int index, float seconds) {
    if (const TrackEntryPtr current = GetCurrent(index)) {
        const float untilPlayedThrough = std::max(current->animation.duration - current->elapsed, 0.0f);
        Advance(current, seconds);
        if (GetCurrent(index) != current || seconds < untilPlayedThrough) return;
        // Only time beyond the first play-through counts against the delay. With duration 1,
        // elapsed 0.9 and a step of 0.3, 0.2 is left; a delay of 0.15 falls to -0.05, and the next
        // entry starts 0.05 seconds in.
        seconds -= untilPlayedThrough;
    }

    Track& track = mTracks.at(index);
    if (track.queue.empty()) return;
    const TrackEntryPtr next = track.queue.front();
    next->delay -= seconds;
    if (next->delay > 0.0f) return;
    track.queue.pop_front();
    track.current = next;
    track.announced = false;
    Advance(next, -std::exchange(next->delay, 0.0f));
}

void AnimationState::Advance(const TrackEntryPtr& entry, float seconds) {
    if (!std::exchange(mTracks.at(entry->trackIndex).announced, true)) onStart.Emit(*entry);
    entry->elapsed += seconds;
    for (const Playhead::Mark event : entry->playhead.Advance(seconds)) {
        // A listener has replaced or cleared this entry, so its remaining marks are dropped.
        if (GetCurrent(entry->trackIndex) != entry) return;
        if (event) {
            onEvent.Emit(*entry, event->name);
        } else {
            onComplete.Emit(*entry);
        }
    }
}

}  // namespace engine
