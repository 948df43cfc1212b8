/// Lays sprites out on as few and as small pages as it can.
#pragma once

#include <vector>

#include "content/art/SpriteImage.h"
#include "engine/render/SpriteAtlas.h"

namespace content {

/// The largest texture that every OpenGL ES 3 device takes.
inline constexpr int kMaxPageSide = 2048;

/// Throws `DataError` for a sprite that is larger than a page.
engine::AtlasSheet PackAtlas(const std::vector<SpriteImage>& sprites);

/// Points round the centre of a sprite's picture, as fractions of it from the bottom left, such that a fan
/// of triangles from the centre to them covers every point at which sampling it between its pixels gives any
/// colour, and lies within it. Empty unless it leaves out a good share of the picture, as it does of a round
/// one: drawing a sprite turned, the software driver shades every pixel that its triangles cover.
std::vector<engine::Vec2> OutlineOf(const engine::Bitmap& picture);

}  // namespace content
