/// Plays one named animation of the skeleton on or below its object, and reports on it in plain texts.
#pragma once

#include "engine/anim/SkeletonGraphic.h"
#include "framework/core/Namespaces.h"

namespace Corvane {

class SpineHelper : public Component {
public:
    /// Hears "Start", the name of each event, and "Complete", until the next play replaces it.
    using Listener = std::function<void(const std::string&)>;

    /// Plays on track 0 at once. None without a skeleton or such an animation.
    TrackEntryPtr Play(const std::string& animName, float timeScale = 1.0f, Listener spineEvent = {},
                       bool loop = false, bool clearTrack = true);
    /// Plays `delay` seconds after the current animation.
    TrackEntryPtr PlayDelay(const std::string& animName, float timeScale, float delay,
                            Listener spineEvent = {}, bool loop = false, bool clearTrack = false);

    bool IsAnimPlaying(std::string_view animName) const;
    /// Found when the object is first active, or at the first play.
    Ref<SkeletonGraphic> GetSkeletonAnimation() const { return mSkeletonAnim; }
    /// Puts the skeleton on this very object into its setup pose.
    void Reset();

protected:
    void Awake() override;

private:
    bool FindSkeleton();
    AnimationState* Prepare(const std::string& animName, float timeScale, Listener spineEvent,
                            bool clearTrack);
    void Listen(AnimationState& state);
    void Tell(const TrackEntry& entry, const std::string& what) const;

    Ref<SkeletonGraphic> mSkeletonAnim;
    Listener mSpineEvent;
    bool mSpineEventAdded = false;
    std::string mCurrentAnimName;
};

}  // namespace Corvane
