/// Named sprites packed into a few textures, and the form in which a bundle stores them.
#pragma once

#include <map>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

/// What the content build hands over. To keep mipmaps clean it should repeat each sprite's edge
/// pixels `kPadding` times around it and start each padded cell on a multiple of `2 * kPadding`.
struct AtlasSheet {
    static constexpr int kPadding = (1 << Texture::kMipLevels) / 2;

    struct Entry {
        std::string name;
        int page = 0;
        int x = 0, y = 0, width = 0, height = 0;  ///< Pixels from the page's top left, without padding.
        Vec2 size{0.0f};                          ///< Canvas units.
        Borders borders;
        std::vector<Vec2> outline;  ///< As `Sprite::outline`.
    };

    std::vector<Bitmap> pages;
    std::vector<Entry> entries;
};

class SpriteAtlas : public Asset {
public:
    /// The payload of an atlas asset; its pages are already compressed.
    static std::string Encode(const AtlasSheet& sheet);
    /// Throws `DataError` for a malformed payload. Needs no GL context and may run on any thread.
    static std::shared_ptr<SpriteAtlas> Decode(std::string_view payload);

    /// None when absent. A trailing ".png" is ignored.
    SpritePtr GetSprite(std::string_view name) const;
    const std::map<std::string, SpritePtr, std::less<>>& Sprites() const { return mSprites; }

private:
    std::map<std::string, SpritePtr, std::less<>> mSprites;
};

using AtlasPtr = std::shared_ptr<SpriteAtlas>;

}  // namespace engine
