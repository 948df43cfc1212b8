#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Fields.h"
#include "engine/text/GlyphPainter.h"

namespace engine {

namespace {

constexpr float kDefaultShrink = 0.5f;
constexpr float kScaleSlack = 1e-5f;  // Turning a label changes its scale by rounding alone.

}  // namespace

void TextOutline::Bind(Fields& fields) {
    fields(FIELD(color));
    fields(FIELD(width));
}

void TextGradient::Bind(Fields& fields) {
    fields(FIELD(top));
    fields(FIELD(bottom));
}

void Text::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields(FIELD(text));
    fields(FIELD(font));
    fields(FIELD(fontSize));
    fields(FIELD(autoSize));
    fields(FIELD(minFontSize));
    fields(FIELD(wrap));
    fields(FIELD(align));
    fields(FIELD(verticalAlign));
    fields(FIELD(lineSpacing));
    fields(FIELD(outline));
    fields(FIELD(shadow));
    fields(FIELD(material));
    fields(FIELD(gradient));
}

void Text::Paint(Painter& painter) const {
    const bool steady = !ScaleIsChanging(Length(painter.ToScreen().xAxis) + Length(painter.ToScreen().yAxis));
    // Glyphs drawn while the scale changes are drawn sharp again in the first frame after it stops, which
    // is a change of its own.
    if (!steady) DrawnScene::Changed();
    const TextLayout& layout = Layout();
    if (layout.characters.empty() || painter.ToScreen().Degenerate()) return;
    const Rect box = transform().LocalRect();
    const Vec2 reach = layout.size + layout.fontSize;
    if (!painter.Sees({box.min - reach, box.max + reach})) return;

    const GlyphPainter glyphs(painter, *mShown.request.font, layout, mOffsets, steady);
    const TextOutline& edge = outline;
    const float width = std::max(edge.width, 0.0f) * layout.fontSize / fontSize;
    painter.SetHue(tint);
    const TextShadow& drop = material && shadow->offset == Vec2(0.0f) ? material->underlay : shadow.Get();
    if (drop.offset != Vec2(0.0f)) glyphs.Paint({drop.offset, width, drop.color, drop.color});
    if (width > 0.0f) glyphs.Paint({Vec2(0.0f), width, edge.color, edge.color});
    painter.SetHue(PaintColor());
    const std::optional<TextGradient>& coat = gradient;
    glyphs.Paint(coat ? GlyphCoat{.top = coat->top, .bottom = coat->bottom} : GlyphCoat{});
}

Vec2 Text::PreferredSize(float maxWidth) const {
    if (text->empty()) return Vec2(0.0f);
    TextRequest request = Request();
    request.box = {Vec2(0.0f), {maxWidth, 0.0f}};
    request.minSize = 0.0f;
    return mPreferred.For(std::move(request)).size;
}

const TextLayout& Text::Layout() const {
    return mShown.For(Request());
}

bool Text::Fits() const {
    return !Layout().overflows && !Layout().lacksGlyph;
}

bool Text::IsCharacterVisible(int index) const {
    return index >= 0 && index < CharacterCount() && Layout().characters[index].visible;
}

void Text::SetCharacterOffset(int index, Vec2 offset) {
    if (index < 0) return;
    if (index >= std::ssize(mOffsets)) mOffsets.resize(index + 1, Vec2(0.0f));
    if (mOffsets[index] == offset) return;
    mOffsets[index] = offset;
    DrawnScene::Changed();
}

void Text::ClearCharacterOffsets() {
    if (std::ranges::all_of(mOffsets, [](Vec2 offset) { return offset == Vec2(0.0f); })) return;
    mOffsets.clear();
    DrawnScene::Changed();
}

Vec2 Text::CharacterOffset(int index) const {
    return index >= 0 && index < std::ssize(mOffsets) ? mOffsets[index] : Vec2(0.0f);
}

const TextLayout& Text::CachedLayout::For(TextRequest wanted) {
    if (wanted != request) {
        request = std::move(wanted);
        layout = LayOutText(request);
    }
    return layout;
}

TextRequest Text::Request() const {
    const float minSize = minFontSize > 0.0f ? minFontSize.Get() : fontSize * kDefaultShrink;
    return {text,
            font ? font.Get() : Font::Default(),
            transform().LocalRect(),
            fontSize,
            autoSize ? minSize : 0.0f,
            lineSpacing,
            wrap,
            align,
            verticalAlign};
}

// Only a change since the frame just before counts, or since the last one batched when the frames between
// were left out unbatched, as nothing changed in them; a lone screenshot is always sharp.
bool Text::ScaleIsChanging(float pixelsPerUnit) const {
    const bool follows =
        mPaintedFrame + 1 == Time::FrameCount() || Rendering::LeftOutUnbatchedSince(mPaintedFrame);
    const bool changing = follows && mPaintedScale != 0.0f &&
                          std::abs(pixelsPerUnit - mPaintedScale) > mPaintedScale * kScaleSlack;
    mPaintedFrame = Time::FrameCount();
    mPaintedScale = pixelsPerUnit;
    return changing;
}

}  // namespace engine
