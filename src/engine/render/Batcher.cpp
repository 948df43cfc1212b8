/*
 * Gathers a frame's shapes into batches that share a texture, a clip and an opaque flag, while
 * keeping the visible drawing order. `Begin` must come first, as it sets the screen and the clip
 * that the rest rely on. `AddQuad` and `AddTriangles` cut a shape's area to the clip and skip it
 * if nothing is left; `Add` then picks the texture's reduction and `BatchFor` the batch.
 */
#include "engine/render/Batcher.h"

namespace engine {

namespace {

constexpr size_t kLookBack = 12;  // Batches that a shape may slip under.
constexpr size_t kAlpha = 3;
constexpr uint8_t kFull = 255;
constexpr float kHalfPixel = 0.49f;  // A pixel is painted when its centre is covered.

bool Overlaps(const Batch& batch, const Rect& area) {
    // The latest shapes are the likeliest neighbours.
    return std::any_of(batch.areas.rbegin(), batch.areas.rend(),
                       [&](const Rect& other) { return !other.Intersection(area).Empty(); });
}

// Matters for covering the screen: the box around a tilted quad can span it while the quad leaves
// its corners bare.
bool Upright(const std::array<ScreenVertex, 4>& corners) {
    const auto straight = [](Vec2 side) { return side.x == 0.0f || side.y == 0.0f; };
    for (size_t i = 0; i < corners.size(); ++i) {
        if (!straight(corners[i].position - corners[(i + 1) % corners.size()].position)) return false;
    }
    return true;
}

/// How many of the texture's pixels fall on one of the screen's, along the triangle's denser side.
float TexelsPerPixel(const Texture& texture, std::span<const ScreenVertex> triangle) {
    const auto squared = [](Vec2 v) { return v.x * v.x + v.y * v.y; };
    float densest = 0.0f;
    for (size_t i = 0; i < triangle.size(); ++i) {
        const ScreenVertex& from = triangle[i];
        const ScreenVertex& to = triangle[(i + 1) % triangle.size()];
        const float pixels = squared(to.position - from.position);
        // Squared lengths are compared, with one root at the end: 200 texels over 100 pixels give
        // 40000 / 10000 = 4, whose root is 2. Sides without length are skipped, as they would
        // divide by zero.
        if (pixels > 0.0f) densest = std::max(densest, squared((to.uv - from.uv) * texture.Size()) / pixels);
    }
    return std::sqrt(densest);
}

Vec2 Rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

}  // namespace

void Batcher::Begin(Vec2 screenSize) {
    DropBatches();
    mScreen = mClip = {Vec2(0.0f), screenSize};
    mCovered = false;
}

void Batcher::SetClip(const std::optional<Rect>& pixels) {
    mClip = pixels ? mScreen.Intersection({Rounded(pixels->min), Rounded(pixels->max)}) : mScreen;
}

void Batcher::AddQuad(const TexturePtr& texture, const std::array<ScreenVertex, 4>& corners,
                      float texelsPerPixel) {
    const Rect area = AreaOf(corners).Intersection(mClip);
    if (area.Empty()) return;

    const bool solid = (!texture || texture->Opaque()) &&
                       std::all_of(corners.begin(), corners.end(),
                                   [](const ScreenVertex& corner) { return corner.color[kAlpha] == kFull; });
    // Testing near the centres of the first and last pixels lets a quad that starts at 0.3 still
    // cover the screen. The area is already clipped, so a clip that leaves out either point rules
    // this out.
    const bool covers = solid && area.Contains(Vec2(kHalfPixel)) && area.Contains(mScreen.max - kHalfPixel) &&
                        Upright(corners);
    if (covers) {
        // Everything added before lies hidden under this quad and need not be drawn.
        DropBatches();
        mCovered = true;
    }
    // Small patches of plain colour gain more from sharing a batch than from skipping the blend.
    const bool opaque = texture ? solid : covers;
    Add(texture, opaque, area,
        std::array{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]}, texelsPerPixel);
}

void Batcher::AddTriangles(const TexturePtr& texture, std::span<const ScreenVertex> vertices) {
    if (vertices.size() < 3) return;
    const Rect area = AreaOf(vertices).Intersection(mClip);
    if (!area.Empty()) Add(texture, false, area, vertices, 0.0f);
}

void Batcher::Add(const TexturePtr& texture, bool opaque, const Rect& area,
                  std::span<const ScreenVertex> vertices, float texelsPerPixel) {
    // 0 means not yet measured; the first triangle then stands for the whole shape.
    if (texture && texelsPerPixel == 0.0f) texelsPerPixel = TexelsPerPixel(*texture, vertices.first(3));
    const TexturePtr reduction = texture ? texture->ReductionFor(texelsPerPixel) : nullptr;
    Batch& batch = BatchFor(reduction ? reduction : texture, opaque, area);
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    batch.areas.push_back(area);
    if (!texture) return;
    const Affine& level = batch.texture->LevelFor(texelsPerPixel);
    for (ScreenVertex& added : std::span(batch.vertices).last(vertices.size()))
        added.uv = level.Apply(added.uv);
}

// A shape may join an earlier batch as long as it touches nothing that is drawn in between.
Batch& Batcher::BatchFor(const TexturePtr& texture, bool opaque, const Rect& area) {
    for (size_t back = 1; back <= std::min(mCount, kLookBack); ++back) {
        Batch& batch = mBatches[mCount - back];
        // Matching comes before the overlap test, since a shape added to the end of a batch is
        // still drawn over what it touches there. With a first batch and a second one after it, a
        // shape that matches the first joins it only if it touches nothing in the second.
        if (batch.texture == texture && batch.opaque == opaque && batch.clip == mClip) return batch;
        if (Overlaps(batch, area)) break;
    }
    // Slots past `mCount` are left from earlier use and are filled again before the list grows.
    if (mCount == mBatches.size()) mBatches.emplace_back();
    Batch& batch = mBatches[mCount++];
    batch.texture = texture;
    batch.clip = mClip;
    batch.opaque = opaque;
    return batch;
}

void Batcher::DropBatches() {
    // Clearing keeps the vectors' memory for the next shapes, while the hold on the texture is let
    // go.
    for (Batch& batch : std::span(mBatches.data(), mCount)) {
        batch.texture.reset();
        batch.vertices.clear();
        batch.areas.clear();
    }
    mCount = 0;
}

}  // namespace engine
