/*
 * Turns shapes in a drawable's space into screen vertices with packed colours and hands them to
 * the batcher. Each shape goes through `mToScreen`, and its colour through `mTint` and `mBlend`,
 * so changing the space, hue or blend affects only the shapes that follow. What would leave no
 * trace is dropped before it reaches the batcher, judged by the packed colour.
 */
#include "engine/render/Painter.h"

#include <bit>

#include "engine/render/Batcher.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {

using PackedColor = std::array<uint8_t, 4>;

/// Rounds a value from 0 to 255 as `std::lround` does, half away from zero, but inline: every vertex of every
/// frame rounds its channels, and `std::lround` is a call into the library.
uint8_t RoundedByte(float value) {
    // The cast truncates, so 127.5 gives 127 with 0.5 left over, which rounds up to 128. Values
    // below 0 would go wrong, hence the clamping in `Pack`.
    const auto whole = static_cast<int>(value);
    return static_cast<uint8_t>(whole + (value - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

// Premultiplies the colour by its alpha. An additive colour keeps its channels but stores alpha 0,
// so that both blends can share one blend function: red 1, green 0.5, blue 0 at alpha 0.5 packs to
// 128, 64, 0 with alpha 128 when normal and 0 when additive.
PackedColor Pack(Color color, Blend blend) {
    const float alpha = Clamp01(color.a) * 255.0f;
    const auto channel = [&](float value) { return RoundedByte(Clamp01(value) * alpha); };
    return {channel(color.r), channel(color.g), channel(color.b),
            channel(blend == Blend::Normal ? 1.0f : 0.0f)};
}

/// Compared as one word, which is cheaper than comparing the array.
bool Clear(PackedColor color) {
    // Alpha alone would not do, as it is 0 for every additive colour.
    return std::bit_cast<uint32_t>(color) == 0;
}

bool Invisible(const ScreenVertex& vertex) {
    return Clear(vertex.color);
}

void AddRect(Batcher& batcher, const TexturePtr& texture, const Affine& toScreen, const Rect& area,
             const Rect& uv, PackedColor color, float texelsPerPixel = 0.0f) {
    if (Clear(color)) return;
    // The two member pointers choose which corner of the rectangle gives x and which gives y, for
    // the area and the uv alike.
    const auto corner = [&](Vec2 Rect::*x, Vec2 Rect::*y) {
        return ScreenVertex{toScreen.Apply(Vec2((area.*x).x, (area.*y).y)), {(uv.*x).x, (uv.*y).y}, color};
    };
    batcher.AddQuad(texture,
                    {corner(&Rect::min, &Rect::min), corner(&Rect::max, &Rect::min),
                     corner(&Rect::max, &Rect::max), corner(&Rect::min, &Rect::max)},
                    texelsPerPixel);
}

}  // namespace

void ReadField(const Value& value, Blend& out) {
    // The names stand in the order of the enumerators, because the choice is cast straight to
    // `Blend`.
    out = static_cast<Blend>(ReadChoice(value, {"normal", "additive"}));
}

Painter::Painter(Batcher& batcher, const Affine& worldToScreen, const Affine& localToWorld, Color tint)
    : mBatcher(batcher),
      mWorldToScreen(worldToScreen),
      mToScreen(worldToScreen * localToWorld),
      mTint(tint) {}

bool Painter::Sees(const Rect& area) const {
    return !mToScreen.Apply(area).Intersection(mBatcher.Clip()).Empty();
}

void Painter::Quad(const TexturePtr& texture, const Rect& area, const Rect& uv, Color color) {
    AddRect(mBatcher, texture, mToScreen, area, uv, Pack(color * mTint, mBlend));
}

void Painter::Quad(const TexturePtr& texture, const std::array<Vertex, 4>& corners) {
    std::array<ScreenVertex, 4> onScreen;
    for (size_t i = 0; i < corners.size(); ++i) {
        // The corners of a glyph mostly share a colour, which is then packed once.
        onScreen[i] =
            i > 0 && corners[i].color == corners[i - 1].color
                ? ScreenVertex{mToScreen.Apply(corners[i].position), corners[i].uv, onScreen[i - 1].color}
                : Project(corners[i]);
    }
    // One visible corner is enough to keep the quad, since colours fade between corners.
    if (!std::all_of(onScreen.begin(), onScreen.end(), Invisible)) mBatcher.AddQuad(texture, onScreen);
}

void Painter::Slice(const TexturePtr& texture, const Rect& area, const Rect& uv, float texelsPerUnit) {
    // The less enlarged axis decides the sharpness. At 2 texels per unit and 4 pixels per unit the
    // batcher is told 0.5 texels per pixel; a scale of 0 draws nothing and would divide by zero.
    const float pixelsPerUnit = std::min(Length(mToScreen.xAxis), Length(mToScreen.yAxis));
    if (pixelsPerUnit > 0.0f)
        AddRect(mBatcher, texture, mToScreen, area, uv, Pack(mTint, mBlend), texelsPerUnit / pixelsPerUnit);
}

void Painter::Triangles(const TexturePtr& texture, std::span<const Vertex> vertices,
                        std::span<const uint16_t> indices) {
    std::vector<ScreenVertex> onScreen;
    onScreen.reserve(indices.size());
    // Writes out one vertex per index, so a vertex shared by several triangles is projected and
    // stored for each of them.
    for (uint16_t index : indices) onScreen.push_back(Project(vertices[index]));
    if (!std::all_of(onScreen.begin(), onScreen.end(), Invisible)) mBatcher.AddTriangles(texture, onScreen);
}

void Painter::PlacedSprite(const Sprite& sprite, const Affine& place, Vec2 size, Color color) {
    AddRect(mBatcher, sprite.texture, mToScreen * place, {size * -0.5f, size * 0.5f}, sprite.uv,
            Pack(color * mTint, mBlend));
}

ScreenVertex Painter::Project(const Vertex& vertex) const {
    return {mToScreen.Apply(vertex.position), vertex.uv, Pack(vertex.color * mTint, mBlend)};
}

}  // namespace engine
