/// Rasterised glyphs, packed into a few textures as they are first asked for.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {

/// One look of a glyph. Lengths are whole steps so that equal looks meet in the cache.
struct GlyphLook {
    static constexpr float kStepsPerPixel = 4.0f;
    static constexpr float kMaxPixelSize = 320.0f;

    int size = 0;
    int outline = 0;
    int shift = 0;        ///< To the right; less than a pixel.
    bool hollow = false;  ///< Leaves out what the glyph without its outline covers.
};

struct CachedGlyph {
    TexturePtr texture;  ///< None when there is nothing to draw.
    Rect area;           ///< Pixels from the pen.
    Rect uv;
};

class GlyphCache {
public:
    static GlyphCache& Instance();

    /// Valid until the next call.
    const CachedGlyph& Get(const Font& font, unsigned glyph, GlyphLook look);

private:
    struct Slot {
        bool used = false;
        uint64_t key = 0;
        CachedGlyph glyph;
    };

    CachedGlyph Store(GlyphBitmap glyph);
    void StartPage();
    /// Where the key is, or the free slot where it would go.
    Slot& SlotFor(uint64_t key);
    void Forget();

    // Every glyph of every label is looked up in every frame, so the slots lie in one array, found by open
    // addressing, at most half of them used; their number is a power of two.
    std::vector<Slot> mSlots;
    size_t mUsed = 0;
    TexturePtr mPage;
    int mPageCount = 0;
    // Glyphs go left to right on a shelf; this is the next free place.
    int mX = 0;
    int mY = 0;
    int mShelfHeight = 0;
};

}  // namespace engine
