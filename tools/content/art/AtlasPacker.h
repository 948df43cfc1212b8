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

}  // namespace content
