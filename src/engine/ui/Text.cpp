#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/Frame.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/text/GlyphPainter.h"

namespace engine {

namespace {

constexpr float kDefaultShrink = 0.5f;
constexpr float kScaleSlack = 1e-5f;  // Turning a label changes its scale by rounding alone.

/// The labels that have been running since they were last settled; a label is dropped when it is found
/// destroyed or no longer running.
std::vector<Ref<Text>>& ListedLabels() {
    static std::vector<Ref<Text>> labels;
    return labels;
}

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

void Text::OnEnable() {
    static const bool hooked = [] {
        Frame::On(Frame::Phase::Settle).Subscribe(Owner::Process(), SettleScales);
        return true;
    }();
    (void)hooked;
    if (!std::exchange(mListed, true)) ListedLabels().emplace_back(this);
}

void Text::Paint(Painter& painter) const {
    const TextLayout& layout = Layout();
    if (layout.characters.empty() || painter.ToScreen().Degenerate()) return;
    const Rect box = transform().LocalRect();
    const Vec2 reach = layout.size + layout.fontSize;
    if (!painter.Sees({box.min - reach, box.max + reach})) return;

    const GlyphPainter glyphs(painter, *mShown.request.font, layout, mOffsets, mSteady);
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

// Glyphs drawn while the scale changes are drawn from a few common sizes, and sharp again in the first frame
// after it stops, which is a change of its own; so it is counted here, before drawing, and drawing reads what
// was settled. Only a change since the frame before counts: a lone screenshot is always sharp. While nothing
// drawn has changed and no label is changing, no scale can have changed, and nothing is looked at.
void Text::SettleScales() {
    static uint64_t settledAt = 0;
    static bool anyChanging = false;
    if (DrawnScene::Generation() == settledAt && !anyChanging) return;
    bool changed = false;
    anyChanging = false;
    std::erase_if(ListedLabels(), [&](const Ref<Text>& label) {
        if (!label || !label->IsRunning()) {
            if (label) {
                label->mListed = false;
                label->mSettledScale = 0.0f;
                label->mSteady = true;
                label->mLayerHolder = nullptr;
            }
            return true;
        }
        changed |= label->SettleScale();
        anyChanging |= !label->mSteady;
        return false;
    });
    if (changed) DrawnScene::Changed();
    settledAt = DrawnScene::Generation();
}

bool Text::SettleScale() {
    // Finding the canvas that it lies in is most of the work, and the scene's shape changes more rarely
    // than what is drawn.
    const uint64_t shape = Scene::Instance().Shape();
    if (!mLayerHolder || mHolderShape != shape) {
        mLayerHolder = &LayerHolderOf(transform());
        mHolderShape = shape;
    }
    const Affine toScreen = Camera::ViewOfLayer(mLayerHolder->layer) * transform().LocalToWorld();
    const float pixelsPerUnit = Length(toScreen.xAxis) + Length(toScreen.yAxis);
    const bool steady =
        mSettledScale == 0.0f || std::abs(pixelsPerUnit - mSettledScale) <= mSettledScale * kScaleSlack;
    mSettledScale = pixelsPerUnit;
    return std::exchange(mSteady, steady) != steady;
}

}  // namespace engine
