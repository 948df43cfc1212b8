/// A typeface: the measures of its glyphs, which need no GL context, and their pixels.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Asset.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Value;
class Font;
using FontPtr = std::shared_ptr<Font>;

/// White pixels of one glyph.
struct GlyphBitmap {
    Bitmap bitmap;
    Vec2 topLeft{0.0f};  ///< From the pen on the baseline, in pixels.
};

class Font : public Asset {
public:
    struct Glyph {
        unsigned index = 0;    ///< 0 when the font lacks the character.
        float advance = 0.0f;  ///< In ems.
    };

    /// The payload of a font asset is the OpenType file as it is. Throws `DataError` for anything else.
    /// May run on any thread.
    Font(std::string name, std::string fileBytes);
    ~Font() override;

    /// For labels that name no font. Until one is set: "Assets/Game/GameRes/Fonts/en_font.asset" from
    /// `AssetSource`, or, without bundles, the M PLUS bold installed on the system. Else none.
    static FontPtr Default();
    static void SetDefault(FontPtr font);

    const std::string& Name() const { return mName; }
    /// Differs between all fonts of the process.
    int Id() const { return mId; }

    Glyph GlyphFor(char32_t character) const;
    /// `shift` moves it right by a part of a pixel; `outline` thickens it by that many pixels.
    GlyphBitmap Rasterize(unsigned index, float pixelSize, float shift, float outline) const;

private:
    struct Face;

    std::string mName;
    int mId;
    std::unique_ptr<Face> mFace;
    mutable std::unordered_map<char32_t, Glyph> mGlyphs;
};

/// A field that names a font by its asset path.
void ReadField(const Value& value, FontPtr& out);

}  // namespace engine
