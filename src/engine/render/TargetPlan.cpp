#include "engine/render/TargetPlan.h"

#include "engine/render/ShownFrame.h"

namespace engine {

TargetPlan::Changes TargetPlan::ChangesOf(const ShownFrame& shown, bool keeps) const {
    const bool followsLast = shown.Against() != 0 && mShows == shown.Against();
    return {shown.Changed(), shown.Unchanged(), followsLast, followsLast && keeps && !shown.WasLost()};
}

const FramePlan::Choice& TargetPlan::Plan(const Batcher& batcher, const Changes& changes, uint64_t shown,
                                          const Rect& picture, Vec2 targetPixels) {
    constexpr size_t kTriangle = 3;
    mBoxes.clear();
    for (const Batch& batch : batcher.Batches()) {
        const std::span<const ScreenVertex> vertices = batch.vertices;
        for (size_t at = 0; at + kTriangle <= vertices.size(); at += kTriangle)
            mBoxes.push_back(AreaOf(vertices.subspan(at, kTriangle)));
    }
    mPlan.Start(mChoice.holds, changes, picture.Size());
    mChoice = mPlan.Choose(batcher, mBoxes);
    mShows = shown;
    mWhole = {Vec2(0.0f), picture.Size()};
    mPainted.clear();
    if (mChoice.way != FramePlan::Way::OverLast) {
        mPainted.push_back({Vec2(0.0f), targetPixels});
    } else {
        for (const Rect& area : Areas()) mPainted.push_back({picture.min + area.min, picture.min + area.max});
    }
    return mChoice;
}

std::span<const Rect> TargetPlan::Areas() const {
    return mChoice.changedOnly ? mPlan.Areas() : std::span(&mWhole, 1);
}

}  // namespace engine
