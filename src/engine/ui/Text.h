/// A label. It wraps in its rectangle and, unless told otherwise, shrinks until it fits; a side of
/// length 0 sets no limit.
///
///     Text: {text: "12", fontSize: 56, color: "#ffffff", align: left, verticalAlign: top,
///            outline: {color: "#0a4634", width: 4}, shadow: {color: "#00000060", offset: [0, -4]},
///            gradient: {top: "#fff0a0", bottom: "#fbc63f"}}
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Drawn.h"
#include "engine/text/FontMaterial.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Outline and shadow keep their own colour and fade with the label's alpha.
struct TextOutline {
    Color color = kBlack;
    float width = 0.0f;  ///< Canvas units; 0 for none.

    void Bind(Fields& fields);
    bool operator==(const TextOutline&) const = default;
};

/// Runs down each line and is multiplied by the label's colour.
struct TextGradient {
    Color top;
    Color bottom;

    void Bind(Fields& fields);
    bool operator==(const TextGradient&) const = default;
};

class Text : public Graphic {
public:
    Drawn<std::string> text;          ///< UTF-8; "\n" breaks a line.
    Drawn<FontPtr> font;              ///< None: `Font::Default()`.
    Drawn<FontMaterialPtr> material;  ///< Its underlay is drawn when the label has no shadow of its own.
    /// The size, and the upper bound while `autoSize` is on.
    Drawn<float> fontSize = 44.0f;
    Drawn<bool> autoSize = true;
    /// The lower bound; 0 means half of `fontSize`.
    Drawn<float> minFontSize = 0.0f;
    Drawn<bool> wrap = true;
    Drawn<TextAlign> align = TextAlign::Center;
    Drawn<VerticalAlign> verticalAlign = VerticalAlign::Middle;
    /// A factor of the normal distance between lines.
    Drawn<float> lineSpacing = 1.0f;
    Drawn<TextOutline> outline;
    Drawn<TextShadow> shadow;
    Drawn<std::optional<TextGradient>> gradient;

    void Bind(Fields& fields) override;
    void Paint(Painter& painter) const override;
    /// At `fontSize`, without shrinking.
    Vec2 PreferredSize(float maxWidth = 0.0f) const override;

    /// Always up to date with the fields and the rectangle.
    const TextLayout& Layout() const;
    /// False when the text overflows its rectangle or the font lacks one of its characters.
    bool Fits() const;

    int CharacterCount() const { return static_cast<int>(Layout().characters.size()); }
    /// False for spaces, line breaks and an index outside the text.
    bool IsCharacterVisible(int index) const;
    /// Draws one character away from its place until the offset is set back to zero.
    void SetCharacterOffset(int index, Vec2 offset);
    Vec2 CharacterOffset(int index) const;
    void ClearCharacterOffsets();

protected:
    void OnEnable() override;

private:
    struct CachedLayout {
        TextRequest request;
        TextLayout layout;

        const TextLayout& For(TextRequest wanted);
    };

    TextRequest Request() const;
    /// In the frame's `Settle` phase: whether each running label's scale on the screen changed since the
    /// frame before, which painting then reads.
    static void SettleScales();
    /// Whether it changed its steadiness.
    bool SettleScale();

    std::vector<Vec2> mOffsets;
    mutable CachedLayout mShown;
    mutable CachedLayout mPreferred;
    float mSettledScale = 0.0f;  // Screen pixels a unit, as of the last frame settled; 0 for none.
    const SceneObject* mLayerHolder = nullptr;  // `LayerHolderOf` it, as of the scene's shape `mHolderShape`.
    uint64_t mHolderShape = 0;
    bool mSteady = true;
    bool mListed = false;  // Among the labels that are settled.
};

}  // namespace engine
