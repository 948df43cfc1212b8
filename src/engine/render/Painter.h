/// What a drawable paints with. Positions are in the drawable's own space unless it sets another, and
/// every colour is multiplied by the drawable's colour and its groups' alpha. What is invisible or off
/// screen is dropped here.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/render/Sprite.h"

namespace engine {

class Batcher;
struct ScreenVertex;

struct Vertex {
    Vec2 position{0.0f};
    Vec2 uv{0.0f};
    Color color;
};

enum class Blend { Normal, Additive };
/// "normal" or "additive".
void ReadField(const Value& value, Blend& out);

class Painter {
public:
    Painter(Batcher& batcher, const Affine& worldToScreen, const Affine& localToWorld, Color tint);

    /// The space of the positions that follow; `Affine{}` paints in world space.
    void SetSpace(const Affine& toWorld) { mToScreen = mWorldToScreen * toWorld; }
    /// From here on positions are screen pixels.
    void SetScreenSpace() { mToScreen = {}; }
    const Affine& ToScreen() const { return mToScreen; }
    /// False when nothing of that area would be drawn, so that painting it can be skipped.
    bool Sees(const Rect& area) const;
    /// Changing it costs no draw call.
    void SetBlend(Blend blend) { mBlend = blend; }
    float Alpha() const { return mTint.a; }
    /// Replaces the drawable's colour, but not its alpha, for what follows.
    void SetHue(Color hue) { mTint = hue.WithAlpha(mTint.a); }

    // Without a texture the shapes are plain colour.
    void Quad(const TexturePtr& texture, const Rect& area, const Rect& uv, Color color = kWhite);
    /// A squeezed or stretched piece of a picture, as sharp as the pieces drawn at `texelsPerUnit`.
    void Slice(const TexturePtr& texture, const Rect& area, const Rect& uv, float texelsPerUnit);
    /// Corners in order around the quad.
    void Quad(const TexturePtr& texture, const std::array<Vertex, 4>& corners);
    void Triangles(const TexturePtr& texture, std::span<const Vertex> vertices,
                   std::span<const uint16_t> indices);
    /// A sprite of the given size, centred on the origin of `place`: a particle, a bone's picture.
    void PlacedSprite(const Sprite& sprite, const Affine& place, Vec2 size, Color color = kWhite);

private:
    ScreenVertex Project(const Vertex& vertex) const;

    Batcher& mBatcher;
    Affine mWorldToScreen;
    Affine mToScreen;
    Color mTint;
    Blend mBlend = Blend::Normal;
};

}  // namespace engine
