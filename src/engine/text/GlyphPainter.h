/// Paints laid-out characters from glyphs of their size on the screen. Upright text at a steady scale
/// lands exactly on pixels. Turned or growing text is scaled from one of a few sizes instead, so that
/// an animation does not rasterise anew for every frame.
#pragma once

#include <span>

#include "engine/render/Painter.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// One coat over all characters: their shadow, their outline or their faces.
struct GlyphCoat {
    Vec2 offset{0.0f};
    float outline = 0.0f;
    Color top;
    Color bottom;
};

class GlyphPainter {
public:
    /// Takes over the painter's space. `offsets` move the first so many characters.
    GlyphPainter(Painter& painter, const Font& font, const TextLayout& layout, std::span<const Vec2> offsets,
                 bool steadyScale);

    void Paint(const GlyphCoat& coat) const;

private:
    void PaintGlyph(unsigned glyph, Vec2 pen, GlyphLook look, const GlyphCoat& coat) const;

    Painter& mPainter;
    const Font& mFont;
    const TextLayout& mLayout;
    std::span<const Vec2> mOffsets;
    Affine mToScreen;
    bool mOnPixels = false;
    float mPixelSize = 0.0f;  // Of the rasterised glyphs.
};

}  // namespace engine
