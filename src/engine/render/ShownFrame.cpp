#include "engine/render/ShownFrame.h"

#include <cstring>

namespace engine {

// Vertices are compared byte for byte, which needs them to have no padding.
static_assert(sizeof(ScreenVertex) == 2 * sizeof(Vec2) + 4 * sizeof(uint8_t));

bool ShownFrame::Take(const Batcher& batcher, const Rect& picture, Vec2 targetPixels, Color background) {
    const Setting setting{picture, targetPixels, background, batcher.Covered()};
    if (Same(batcher, setting)) return false;
    mKnown = true;
    mSetting = setting;
    mBatches.clear();
    mVertices.clear();
    for (const Batch& batch : batcher.Batches()) {
        mBatches.push_back(StateOf(batch));
        mVertices.insert(mVertices.end(), batch.vertices.begin(), batch.vertices.end());
    }
    return true;
}

ShownFrame::BatchState ShownFrame::StateOf(const Batch& batch) {
    return {batch.texture ? batch.texture->Generation() : 0, batch.clip, batch.opaque, batch.vertices.size()};
}

bool ShownFrame::Same(const Batcher& batcher, const Setting& setting) const {
    const std::span<const Batch> batches = batcher.Batches();
    if (!mKnown || setting != mSetting || batches.size() != mBatches.size()) return false;
    const ScreenVertex* shown = mVertices.data();
    for (size_t i = 0; i < batches.size(); ++i) {
        const std::vector<ScreenVertex>& vertices = batches[i].vertices;
        if (StateOf(batches[i]) != mBatches[i]) return false;
        // Bit for bit: values that are equal but written otherwise, such as 0 and -0, count as a change.
        if (std::memcmp(vertices.data(), shown, vertices.size() * sizeof(ScreenVertex)) != 0) return false;
        shown += vertices.size();
    }
    return true;
}

}  // namespace engine
