/// A part of a texture with a size of its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class Value;
struct Sprite;
/// Shared and drawn as it is: a sprite is made whole (`FromTexture`, an atlas) and never changed after.
using SpritePtr = std::shared_ptr<const Sprite>;

/// The rims of a nine-slice sprite that keep their size, in canvas units.
struct Borders {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;

    bool operator==(const Borders&) const = default;
};

/// Texture coordinates run from the bottom left, like everything else.
inline constexpr Rect kWholeTexture{{0.0f, 0.0f}, {1.0f, 1.0f}};

struct Sprite : Asset {
    std::string name;
    TexturePtr texture;
    Rect uv = kWholeTexture;
    Vec2 size{0.0f};  ///< Native size in canvas units; the pivot is the centre.
    Borders borders;
    /// Points around every pixel of the sprite that shows, as fractions of it, in order round its centre: a
    /// fan of triangles from the centre to them covers all that it draws. Empty where only its rectangle
    /// does.
    std::vector<Vec2> outline;

    /// Covers a whole texture, at one canvas unit to a pixel unless a size is given. None for none.
    static SpritePtr FromTexture(TexturePtr texture, std::optional<Vec2> size = {}, std::string name = {});

    Vec2 WorldSize() const { return size / kCanvasUnitsPerWorldUnit; }
    /// The texture coordinates of a point given as fractions of the sprite.
    Vec2 UvAt(Vec2 fraction) const { return uv.min + uv.Size() * fraction; }
};

/// Looks up `tex_x` in atlas_common, `pass/tex_x` in atlas_pass, or the asset path ("Assets/...") of an
/// encoded picture. A miss gives none and is reported to `Problems`.
SpritePtr FindSprite(std::string_view reference);

/// Reads a reference as `FindSprite` does; null and "" mean no sprite.
void ReadField(const Value& value, SpritePtr& out);

}  // namespace engine
