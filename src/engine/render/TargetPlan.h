/// What one target's own pictures hold from one of its frames to the next, and the plan of each frame
/// painted into it. It makes no GL call: whoever draws carries the plan out into those pictures.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/FramePlan.h"

namespace engine {

class ShownFrame;

class TargetPlan {
public:
    using Changes = FramePlan::Changes;

    /// How the frame that `shown` took last differs from what the target holds. Its changes were found
    /// against a picture, and they follow the target's last frame only when that is the picture the target
    /// shows (`Shows`). Then, when the target `keeps` its own picture from one frame to the next and did not
    /// lose it meanwhile (`ShownFrame::WasLost`), the changes can be painted over it.
    Changes ChangesOf(const ShownFrame& shown, bool keeps) const;

    /// Plans a frame of these batches with those changes into `picture`, the part of a target `targetPixels`
    /// large that stands for the screen, and takes what the target's pictures hold once it is painted.
    /// `shown` names the frame's picture (`ShownFrame::Picture`), which the target shows from then on.
    const FramePlan::Choice& Plan(const Batcher& batcher, const Changes& changes, uint64_t shown,
                                  const Rect& picture, Vec2 targetPixels);

    /// The way chosen for the frame planned last.
    const FramePlan::Choice& Chosen() const { return mChoice; }
    /// What the frame planned last paints, in the picture's own pixels: the changed areas, grown to the
    /// plan's squares or parts, or all of it.
    std::span<const Rect> Areas() const;
    /// The boxes around each triangle of the batches planned last, in order.
    std::span<const Rect> Boxes() const { return mBoxes; }
    /// What the target's pictures hold once the frame planned last is painted.
    const FramePlan::Holdings& Holds() const { return mChoice.holds; }
    /// Names the picture that the target's own picture holds: 0 when none, or when it may no longer.
    uint64_t Shows() const { return mShows; }
    /// The target's own picture no longer holds what it showed.
    void Lose() { mShows = 0; }
    /// What the frame planned last paints of the target's own picture, in the target's pixels: all of the
    /// target when it is painted whole or through the kept picture.
    std::span<const Rect> Painted() const { return mPainted; }

private:
    FramePlan mPlan;
    FramePlan::Choice mChoice;
    uint64_t mShows = 0;
    Rect mWhole;
    std::vector<Rect> mBoxes;
    std::vector<Rect> mPainted;
};

}  // namespace engine
