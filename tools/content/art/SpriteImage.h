/// A rendered sprite, before it has a place in an atlas.
#pragma once

#include "content/pipeline/SourceFile.h"
#include "engine/render/Sprite.h"

namespace content {

struct SpriteImage {
    std::string name;
    engine::Bitmap bitmap;
    engine::Vec2 size{0.0f};  ///< Canvas units.
    engine::Borders borders;

    /// Follows the root's `data-scale` and `data-slice`. Throws `DataError`, naming the file.
    static SpriteImage Render(const SourceFile& svgFile);

    /// For the cache, which is local to the machine. The name is not kept.
    std::string Encode() const;
    static SpriteImage Decode(std::string name, std::string_view bytes);
};

}  // namespace content
