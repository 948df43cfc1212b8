/// Gathers a frame's triangles into as few draw calls as their overlaps allow. It makes no GL call.
#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <span>
#include <tuple>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

struct ScreenVertex {
    Vec2 position{0.0f};  ///< Pixels.
    Vec2 uv{0.0f};
    std::array<uint8_t, 4> color{};  ///< Premultiplied, so that an alpha of 0 adds light.
};

/// The box around the positions of some vertices, of which there is at least one.
inline Rect AreaOf(std::span<const ScreenVertex> vertices) {
    Rect area{vertices.front().position, vertices.front().position};
    for (const ScreenVertex& vertex : vertices) {
        const Vec2 p = vertex.position;
        area.min = {std::min(area.min.x, p.x), std::min(area.min.y, p.y)};
        area.max = {std::max(area.max.x, p.x), std::max(area.max.y, p.y)};
    }
    return area;
}

/// A place among a frame's batches: before vertex `vertex` of batch `batch`, all those before it drawn.
struct BatchPlace {
    size_t batch = 0;
    size_t vertex = 0;
    bool operator==(const BatchPlace&) const = default;
    std::strong_ordering operator<=>(const BatchPlace& other) const {
        return std::tie(batch, vertex) <=> std::tie(other.batch, other.vertex);
    }
};

/// One draw call.
struct Batch {
    TexturePtr texture;  ///< None for plain colour.
    Rect clip;           ///< Whole pixels.
    bool opaque = false;
    std::vector<ScreenVertex> vertices;  ///< Three to a triangle, with the GL texture's coordinates.
    std::vector<Rect> areas;             ///< Around each of its shapes.
};

class Batcher {
public:
    /// Forgets the last frame and lets go of its textures.
    void Begin(Vec2 screenSize);
    /// Limits what follows to an area of the screen.
    void SetClip(const std::optional<Rect>& pixels);
    const Rect& Clip() const { return mClip; }

    /// Corners in order around the quad. `texelsPerPixel` picks the mipmap level; 0 measures it.
    void AddQuad(const TexturePtr& texture, const std::array<ScreenVertex, 4>& corners,
                 float texelsPerPixel = 0.0f);
    void AddTriangles(const TexturePtr& texture, std::span<const ScreenVertex> vertices);

    std::span<const Batch> Batches() const { return {mBatches.data(), mCount}; }
    /// Whether the first batch paints every pixel, so that the picture need not be cleared.
    bool Covered() const { return mCovered; }

private:
    void Add(const TexturePtr& texture, bool opaque, const Rect& area, std::span<const ScreenVertex> vertices,
             float texelsPerPixel);
    Batch& BatchFor(const TexturePtr& texture, bool opaque, const Rect& area);
    void DropBatches();

    std::vector<Batch> mBatches;  // Those from mCount on only keep their memory.
    size_t mCount = 0;
    Rect mScreen;
    Rect mClip;
    bool mCovered = false;
};

}  // namespace engine
