/*
 * Turns a finished layout into textured quads in screen space. The constructor settles, from the
 * painter's transform, the size to rasterise at and whether glyphs land on whole pixels. Paint
 * then places the characters of one coat, and PaintGlyph takes each from the shared glyph cache
 * and scales it if needed.
 */
#include "engine/text/GlyphPainter.h"

namespace engine {

namespace {

constexpr float kSmallestPixelSize = 8.0f;
constexpr float kSizesPerDoubling = 2.0f;
constexpr float kGradientHeight = 0.75f;  // Ems above the baseline.

int Steps(float pixels) {
    return static_cast<int>(std::lround(pixels * GlyphLook::kStepsPerPixel));
}

// A mirrored or zero scale fails too, since the error cannot be below a limit of zero or less.
bool UprightAndEven(const Affine& space) {
    constexpr float kSlack = 1e-3f;
    const float scale = space.xAxis.x;
    const float error = std::abs(space.xAxis.y) + std::abs(space.yAxis.x) + std::abs(space.yAxis.y - scale);
    return error < scale * kSlack;
}

float NextCommonSize(float pixelSize) {
    const float rung = std::ceil(std::log2(std::max(pixelSize, kSmallestPixelSize)) * kSizesPerDoubling);
    return std::min(std::round(std::exp2(rung / kSizesPerDoubling)), GlyphLook::kMaxPixelSize);
}

Vec2 Rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

}  // namespace

GlyphPainter::GlyphPainter(Painter& painter, const Font& font, const TextLayout& layout,
                           std::span<const Vec2> offsets, bool steadyScale)
    : mPainter(painter), mFont(font), mLayout(layout), mOffsets(offsets), mToScreen(painter.ToScreen()) {
    const float wanted = layout.fontSize * std::max(Length(mToScreen.xAxis), Length(mToScreen.yAxis));
    const bool exact = steadyScale && wanted >= kSmallestPixelSize && wanted <= GlyphLook::kMaxPixelSize;
    mPixelSize = exact ? wanted : NextCommonSize(wanted);
    mOnPixels = exact && UprightAndEven(mToScreen);
    // With its origin on a pixel, a label that slides keeps the same shifts and so the same glyphs.
    if (mOnPixels) mToScreen.origin = {Rounded(Vec2(mToScreen.origin)), 0.0f};
    painter.SetScreenSpace();
}

void GlyphPainter::Paint(const GlyphCoat& coat) const {
    // The cap of one em bounds the outline by the glyph size, and so the steps that go into the
    // cache key.
    const float outline = std::min(coat.outline / mLayout.fontSize, 1.0f) * mPixelSize;
    // A translucent face would turn muddy over a solid outline.
    const bool hollow = outline > 0.0f && coat.offset == Vec2(0.0f) && mPainter.Alpha() < 1.0f;
    for (size_t i = 0; i < mLayout.characters.size(); ++i) {
        const PlacedCharacter& character = mLayout.characters[i];
        if (!character.visible) continue;
        GlyphLook look{.size = Steps(mPixelSize), .outline = Steps(outline), .hollow = hollow};
        Vec2 pen = mToScreen.Apply(character.pen);
        Vec2 offset = mToScreen.Direction(coat.offset);
        if (mOnPixels) {
            // Rounding to quarter pixels comes before the floor, so the shift stays within 0 to 3.
            // A pen at 10.3 becomes pixel 10 with shift 1; one at 10.9 becomes pixel 11 with shift
            // 0.
            const float x = static_cast<float>(Steps(pen.x)) / GlyphLook::kStepsPerPixel;
            pen = {std::floor(x), std::round(pen.y)};
            look.shift = Steps(x - pen.x);
            offset = Rounded(offset);
        }
        // These are not rounded, so characters that are moved one by one glide between pixels.
        if (i < mOffsets.size()) offset += mToScreen.Direction(mOffsets[i]);
        PaintGlyph(character.glyph, pen + offset, look, coat);
    }
}

void GlyphPainter::PaintGlyph(unsigned glyph, Vec2 pen, GlyphLook look, const GlyphCoat& coat) const {
    const CachedGlyph& cached = GlyphCache::Instance().Get(mFont, glyph, look);
    if (!cached.texture) return;
    const auto corner = [&](Vec2 Rect::*x, Vec2 Rect::*y) {
        const Vec2 pixels((cached.area.*x).x, (cached.area.*y).y);
        const Vec2 fromPen =
            mOnPixels ? pixels : mToScreen.Direction(pixels * (mLayout.fontSize / mPixelSize));
        // The blend runs from the baseline up: at a pixel size of 40, a corner 15 pixels up is
        // halfway, and one below the baseline takes the bottom colour.
        const float height = Clamp01(pixels.y / (kGradientHeight * mPixelSize));
        return Vertex{
            pen + fromPen, {(cached.uv.*x).x, (cached.uv.*y).y}, Lerp(coat.bottom, coat.top, height)};
    };
    mPainter.Quad(cached.texture, {corner(&Rect::min, &Rect::min), corner(&Rect::max, &Rect::min),
                                   corner(&Rect::max, &Rect::max), corner(&Rect::min, &Rect::max)});
}

}  // namespace engine
