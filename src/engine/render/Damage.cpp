/*
 * Compares a frame's batches with a copy of the last frame's, batch by batch at the same index,
 * and collects boxes around the vertices that differ. CommonEnds trims what two matching batches
 * share at their start and end, and Include boxes the rest within the clip. Next must see each
 * painted frame in turn, since it replaces the copy at its end.
 */
#include "engine/render/Damage.h"

namespace engine {

namespace {

constexpr size_t kTriangle = 3;

// Compares ownership, which works even after the texture is gone: the weak pointer keeps the
// control block, so a new texture cannot get the same one. Two empty pointers are equal, as for
// plain colour.
bool SameTexture(const std::weak_ptr<Texture>& kept, const TexturePtr& texture) {
    return !kept.owner_before(texture) && !texture.owner_before(kept);
}

int RevisionOf(const TexturePtr& texture) {
    return texture ? texture->Revision() : 0;
}

bool Same(const ScreenVertex& a, const ScreenVertex& b) {
    return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

/// Whole triangles that both begin with, and then that both end with, no triangle counting twice.
std::pair<size_t, size_t> CommonEnds(std::span<const ScreenVertex> a, std::span<const ScreenVertex> b) {
    const size_t most = std::min(a.size(), b.size());
    size_t start = 0;
    while (start < most && Same(a[start], b[start])) ++start;
    // Rounds down to whole triangles: 7 equal vertices count as 6.
    start -= start % kTriangle;
    // The bound keeps the two ends from overlapping. If two equal triangles become three, start is
    // 6 and end stays 0, leaving one triangle; counting 6 at both ends would make the length 9 - 6
    // - 6 wrap around.
    size_t end = 0;
    while (start + end < most && Same(a[a.size() - 1 - end], b[b.size() - 1 - end])) ++end;
    end -= end % kTriangle;
    return {start, end};
}

void Include(std::vector<Rect>& areas, std::span<const ScreenVertex> vertices, const Rect& clip) {
    if (vertices.empty()) return;
    Rect around{vertices.front().position, vertices.front().position};
    for (const ScreenVertex& vertex : vertices) {
        around.min = {std::min(around.min.x, vertex.position.x), std::min(around.min.y, vertex.position.y)};
        around.max = {std::max(around.max.x, vertex.position.x), std::max(around.max.y, vertex.position.y)};
    }
    around = around.Intersection(clip);
    // What the clip hides entirely needs no painting.
    if (!around.Empty()) areas.push_back(around);
}

}  // namespace

bool Damage::Call::SameAs(const Batch& batch) const {
    return SameTexture(texture, batch.texture) && revision == RevisionOf(batch.texture) &&
           clip == batch.clip && opaque == batch.opaque;
}

const std::vector<Rect>& Damage::Next(const Batcher& batcher, Vec2 picture, Color background) {
    const std::span<const Batch> batches = batcher.Batches();
    std::vector<Rect>& changed = mChanged;
    changed.clear();
    // After a frame without batches everything is painted too, as mCalls is then empty just as
    // before the first frame.
    if (mCalls.empty() || picture != mPicture || background != mBackground || batcher.Covered() != mCovered) {
        changed.push_back({Vec2(0.0f), picture});
    } else {
        size_t before = 0;  // Where the batch began in the last frame.
        // Runs to the longer list, so that a batch in only one of the frames is included whole.
        for (size_t i = 0; i < std::max(batches.size(), mCalls.size()); ++i) {
            const std::span<const ScreenVertex> was =
                i < mCalls.size() ? std::span(mVertices).subspan(before, mCalls[i].vertices)
                                  : std::span<const ScreenVertex>();
            const std::span<const ScreenVertex> is =
                i < batches.size() ? std::span(batches[i].vertices) : std::span<const ScreenVertex>();
            const bool alike = i < mCalls.size() && i < batches.size() && mCalls[i].SameAs(batches[i]);
            // Batches with another texture, revision, clip or opacity share nothing, even with
            // equal vertices.
            const auto [start, end] = alike ? CommonEnds(was, is) : std::pair<size_t, size_t>{0, 0};
            // The old triangles count within their old clip, and the new ones below within the new
            // clip: something that moved must be erased where it was and painted where it is.
            if (i < mCalls.size())
                Include(changed, was.subspan(start, was.size() - start - end), mCalls[i].clip);
            if (i < batches.size())
                Include(changed, is.subspan(start, is.size() - start - end), batches[i].clip);
            // The last frame's vertices lie end to end: after a first batch of 6, the second
            // begins at 6.
            before += was.size();
        }
    }

    mPicture = picture;
    mBackground = background;
    mCovered = batcher.Covered();
    // Only after the comparison, whose spans point into mVertices.
    mCalls.clear();
    mVertices.clear();
    for (const Batch& batch : batches) {
        mCalls.push_back(
            {batch.texture, RevisionOf(batch.texture), batch.clip, batch.opaque, batch.vertices.size()});
        mVertices.insert(mVertices.end(), batch.vertices.begin(), batch.vertices.end());
    }
    // Refers to a member that the next call overwrites.
    return changed;
}

}  // namespace engine
