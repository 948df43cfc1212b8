/*
 * Compares a frame with the picture the target shows, then boxes the batches' triangles and lets
 * the frame plan choose how to paint them. The choice and the picture's name are stored, and the
 * next frame is compared and planned from them.
 */
#include "engine/render/TargetPlan.h"

#include <algorithm>

#include "engine/render/ShownFrame.h"

namespace engine {

TargetPlan::Changes TargetPlan::ChangesOf(const ShownFrame& shown, bool keeps) const {
    // After `Lose`, `mShows` is 0, so without the first test an `Against` of 0 would match it.
    const bool followsLast = shown.Against() != 0 && mShows == shown.Against();
    return {shown.Changed(), shown.Unchanged(), followsLast, followsLast && keeps && !shown.WasLost()};
}

const FramePlan::Choice& TargetPlan::Plan(const Batcher& batcher, const Changes& changes, uint64_t shown,
                                          const Rect& picture, Vec2 targetPixels) {
    // Three at a time along all the batches' vertices, as they are drawn from one buffer.
    mBoxes.clear();
    Rect box;
    size_t corner = 0;
    for (const Batch& batch : batcher.Batches()) {
        for (const ScreenVertex& vertex : batch.vertices) {
            const Vec2 p = vertex.position;
            if (corner == 0) box = {p, p};
            box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
            box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
            if (++corner == 3) {
                mBoxes.push_back(box);
                corner = 0;
            }
        }
    }
    // Passes on the previous choice's holdings, so it must run before `mChoice` is replaced.
    mPlan.Start(mChoice.holds, changes, picture.Size());
    mChoice = mPlan.Choose(batcher, mBoxes);
    mShows = shown;
    mWhole = {Vec2(0.0f), picture.Size()};
    mPainted.clear();
    if (mChoice.way != FramePlan::Way::OverLast) {
        mPainted.push_back({Vec2(0.0f), targetPixels});
    } else {
        // `Areas` reads the new `mChoice` and `mWhole`. With `picture.min` (0, 40), an area
        // starting at (10, 5) is painted from (10, 45).
        for (const Rect& area : Areas()) mPainted.push_back({picture.min + area.min, picture.min + area.max});
    }
    return mChoice;
}

std::span<const Rect> TargetPlan::Areas() const {
    return mChoice.changedOnly ? mPlan.Areas() : std::span(&mWhole, 1);
}

}  // namespace engine
