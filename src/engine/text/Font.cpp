/*
 * Opens scalable fonts from memory with FreeType, measures their characters and draws single
 * glyphs to bitmaps. A character goes through `GlyphFor` first, and the index found there is what
 * `Rasterize` takes. Measures are in ems and are kept per font; pixels are drawn anew at each
 * call. Both work on the one FreeType face of the font, whose size `Rasterize` changes.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <fmt/core.h>

#include <atomic>
#include <cstring>

#include "engine/core/Files.h"
#include "engine/core/Problems.h"
#include "engine/core/Value.h"

namespace engine {

namespace {

constexpr const char* kDefaultAsset = "Assets/Game/GameRes/Fonts/en_font.asset";
constexpr const char* kSystemFont = "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf";

FontPtr& DefaultFont() {
    static FontPtr font;
    return font;
}

int NextId() {
    // Atomic, since fonts may be constructed on several threads at once; the first id is 1.
    static std::atomic<int> last;
    return ++last;
}

/// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) {
    // Rounds to the nearest 64th: 0.25 pixels become 16.
    return std::lround(pixels * 64.0f);
}

void Thicken(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, Fixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps only the outer border, so the glyph grows by `pixels` on each side and stays filled.
    // The old glyph is freed and `glyph` points to the new one.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap ToWhitePixels(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& coverage = glyph.bitmap;
    Bitmap bitmap = Bitmap::Blank(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
    char* out = bitmap.pixels.data();
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x, out += Bitmap::kBytesPerPixel) {
            // Rows are `pitch` bytes apart, which may be more than the width. Coverage goes into
            // every byte of the pixel, so 128 gives white already multiplied by its alpha.
            std::memset(out, coverage.buffer[y * coverage.pitch + x], Bitmap::kBytesPerPixel);
        }
    }
    return {std::move(bitmap), Vec2(glyph.left, glyph.top)};
}

}  // namespace

// A library of its own lets a font be opened on a loading thread.
struct Font::Face {
    // FreeType reads from these bytes without copying them, so they must outlive `face`.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Frees the face along with its library, while `bytes` still exists.
    ~Face() { FT_Done_FreeType(library); }
};

Font::Font(std::string name, std::string fileBytes)
    : mName(std::move(name)), mId(NextId()), mFace(std::make_unique<Face>()) {
    mFace->bytes = std::move(fileBytes);
    if (FT_Init_FreeType(&mFace->library) != 0 ||
        FT_New_Memory_Face(mFace->library, reinterpret_cast<const FT_Byte*>(mFace->bytes.data()),
                           static_cast<FT_Long>(mFace->bytes.size()), 0, &mFace->face) != 0 ||
        !FT_IS_SCALABLE(mFace->face)) {
        throw DataError(fmt::format("{} is not a scalable font", mName));
    }
}

Font::~Font() = default;

FontPtr Font::Default() {
    FontPtr& font = DefaultFont();
    // A failed load is not remembered: while there is no default, each call tries again.
    if (!font) font = AssetSource::Load<Font>(kDefaultAsset);
    if (font) return font;
    if (auto bytes = Files::Read(kSystemFont)) font = std::make_shared<Font>("en_font", std::move(*bytes));
    return font;
}

void Font::SetDefault(FontPtr font) {
    DefaultFont() = std::move(font);
}

Font::Glyph Font::GlyphFor(char32_t character) const {
    const auto [entry, added] = mGlyphs.try_emplace(character);
    if (added) {
        const FT_UInt index = FT_Get_Char_Index(mFace->face, character);
        FT_Fixed advance = 0;
        FT_Get_Advance(mFace->face, index, FT_LOAD_NO_SCALE, &advance);
        // Unscaled advances are in font units: 600 of 1000 units per em give 0.6.
        entry->second = {index, static_cast<float>(advance) / mFace->face->units_per_EM};
    }
    return entry->second;
}

// Unhinted, so that a glyph has the same shape at every size and does not jump when a label grows.
GlyphBitmap Font::Rasterize(unsigned index, float pixelSize, float shift, float outline) const {
    FT_Face face = mFace->face;
    FT_Glyph glyph = nullptr;
    // With no resolution given FreeType assumes 72 dpi, where a point is a pixel.
    if (FT_Set_Char_Size(face, 0, Fixed(pixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (outline > 0.0f) Thicken(mFace->library, glyph, outline);
    FT_Vector origin{Fixed(shift), 0};
    GlyphBitmap result;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/true) == 0) {
        result = ToWhitePixels(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    // Frees the bitmap glyph, or the outline if the conversion failed and left it in place.
    FT_Done_Glyph(glyph);
    return result;
}

void ReadField(const Value& value, FontPtr& out) {
    out = AssetSource::Load<Font>(value.AsString());
    if (!out) Problems::Report(fmt::format("{}: unknown font \"{}\"", value.Origin(), value.AsString()));
}

}  // namespace engine
