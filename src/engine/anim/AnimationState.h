/// Plays a skeleton's animations on numbered tracks; a higher track overrides what it keys.
#pragma once

#include <deque>
#include <map>
#include <memory>

#include "engine/anim/Skeleton.h"
#include "engine/reactive/Subject.h"

namespace engine {

/// One playing of an animation.
struct TrackEntry {
    const SkeletonAnimation& animation;
    int trackIndex = 0;
    Playhead playhead;
    float delay = 0.0f;    ///< See `AddAnimation`.
    float elapsed = 0.0f;  ///< Since it started, through all loops.
};

/// Must not be followed once the skeleton is gone.
using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class AnimationState {
public:
    explicit AnimationState(Skeleton& skeleton) : mSkeleton(skeleton) {}

    float timeScale = 1.0f;

    // Raised from `Update`, so a listener added right after setting an animation hears it start.
    Subject<TrackEntry> onStart;
    Subject<TrackEntry, std::string> onEvent;
    /// At the end of the animation, or of each loop.
    Subject<TrackEntry> onComplete;

    /// Replaces what plays and waits on the track. An unknown name is reported and gives none.
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    /// Queues an animation to start `delay` seconds after the one before it has played through once.
    TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay);
    /// The pose stays as it is.
    void ClearTrack(int track) { mTracks.erase(track); }
    void ClearTracks() { mTracks.clear(); }
    /// A finished animation stays current, holding its last pose, until it is replaced.
    TrackEntryPtr GetCurrent(int track) const;

    void Update(float seconds);

private:
    struct Track {
        TrackEntryPtr current;
        std::deque<TrackEntryPtr> queue;
        bool announced = false;
    };

    TrackEntryPtr NewEntry(int track, std::string_view name, bool loop, float delay) const;
    void UpdateTrack(int index, float seconds);
    void Advance(const TrackEntryPtr& entry, float seconds);

    Skeleton& mSkeleton;
    std::map<int, Track> mTracks;
};

}  // namespace engine
