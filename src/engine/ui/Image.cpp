#include "engine/ui/Image.h"

#include <span>

#include "engine/scene/Fields.h"

namespace engine {

namespace {

/// A rectangle and the texture coordinates that are stretched over it.
struct Picture {
    TexturePtr texture;
    Rect area;
    Rect uv = kWholeTexture;
};

/// The part of a rectangle between two corners given as fractions of it.
Rect Part(const Rect& whole, const Rect& fractions) {
    return {whole.min + whole.Size() * fractions.min, whole.min + whole.Size() * fractions.max};
}

Rect Centred(Vec2 fraction) {
    return {0.5f - fraction * 0.5f, 0.5f + fraction * 0.5f};
}

Picture Fitted(const Sprite& sprite, const Rect& area, ImageFit fit) {
    Picture picture{sprite.texture, area, sprite.uv};
    const Vec2 scale = area.Size() / sprite.size;
    if (fit == ImageFit::Contain) picture.area = Part(area, Centred(std::min(scale.x, scale.y) / scale));
    if (fit == ImageFit::Cover) picture.uv = Part(sprite.uv, Centred(scale / std::max(scale.x, scale.y)));
    return picture;
}

Rect LinearFill(ImageFill fill, float amount, bool reversed) {
    const int axis = fill == ImageFill::Vertical ? 1 : 0;
    Rect fractions = kWholeTexture;
    if (reversed) {
        fractions.min[axis] = 1.0f - amount;
    } else {
        fractions.max[axis] = amount;
    }
    return fractions;
}

// Borders that do not fit shrink on both axes alike, so that round corners stay round.
void PaintSliced(Painter& painter, const Sprite& sprite, const Rect& area, float borderScale) {
    const Vec2 low(sprite.borders.left, sprite.borders.bottom);
    const Vec2 high(sprite.borders.right, sprite.borders.top);
    float scale = borderScale;
    for (int axis : {0, 1}) {
        const float both = low[axis] + high[axis];
        if (both > 0.0f) scale = std::min(scale, area.Size()[axis] / both);
    }
    const float texelsPerUnit = sprite.uv.Width() * sprite.texture->Size().x / (sprite.size.x * scale);
    const std::array places{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array uvs{sprite.uv.min, sprite.UvAt(low / sprite.size),
                         sprite.UvAt(1.0f - high / sprite.size), sprite.uv.max};
    for (size_t row = 0; row + 1 < places.size(); ++row) {
        for (size_t column = 0; column + 1 < places.size(); ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            if (!cell(places).Empty()) painter.Slice(sprite.texture, cell(places), cell(uvs), texelsPerUnit);
        }
    }
}

/// Triangles from the picture's centre to each point of a rim, and from the last back to the first when the
/// rim is `closed`; the points are fractions of the picture.
void PaintFan(Painter& painter, const Picture& picture, std::span<const Vec2> rim, bool closed) {
    std::vector<Vertex> vertices;
    vertices.reserve(rim.size() + 1);
    const auto add = [&](Vec2 fraction) {
        vertices.push_back({picture.area.min + picture.area.Size() * fraction,
                            picture.uv.min + picture.uv.Size() * fraction});
    };
    add(Vec2(0.5f));
    for (const Vec2 point : rim) add(point);
    std::vector<uint16_t> indices;
    for (size_t at = 1; at + (closed ? 0 : 1) <= rim.size(); ++at) {
        indices.insert(indices.end(),
                       {0, static_cast<uint16_t>(at), static_cast<uint16_t>(at % rim.size() + 1)});
    }
    painter.Triangles(picture.texture, vertices, indices);
}

// A fan from the centre: to the top, past each corner that the turn has reached, and to where it ends.
void PaintRadial(Painter& painter, const Picture& picture, float amount, bool reversed) {
    constexpr float kFirstCorner = 0.125f;  // Turns.
    constexpr float kCornerStep = 0.25f;
    std::vector<Vec2> rim;
    const auto addOnRim = [&](float turns) {
        const float angle = 2.0f * kPi * (reversed ? -turns : turns);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        rim.push_back(0.5f + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    addOnRim(0.0f);
    for (float corner = kFirstCorner; corner < amount; corner += kCornerStep) addOnRim(corner);
    addOnRim(amount);
    PaintFan(painter, picture, rim, false);
}

/// Whether a whole sprite drawn so is better drawn within its outline: only when it is turned, as the
/// software driver then shades every pixel under its triangles, and only where no smaller copy of its
/// texture stands in for it, whose pixels reach farther than the outline allows for.
bool WithinOutline(const Painter& painter, const Sprite& sprite, const Picture& picture) {
    const Affine& toScreen = painter.ToScreen();
    if (sprite.outline.empty() || picture.uv != sprite.uv ||
        (toScreen.xAxis.y == 0.0f && toScreen.yAxis.x == 0.0f))
        return false;
    const Vec2 texels = picture.uv.Size() * sprite.texture->Size();
    const Vec2 pixels(Length(toScreen.xAxis) * picture.area.Width(),
                      Length(toScreen.yAxis) * picture.area.Height());
    return texels.x <= pixels.x && texels.y <= pixels.y;
}

}  // namespace

void ReadField(const Value& value, ImageFit& out) {
    out = static_cast<ImageFit>(ReadChoice(value, {"auto", "stretch", "contain", "cover"}));
}

void ReadField(const Value& value, ImageFill& out) {
    out = static_cast<ImageFill>(ReadChoice(value, {"horizontal", "vertical", "radial"}));
}

void Image::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields(FIELD(sprite));
    fields(FIELD(fit));
    fields(FIELD(borderScale));
    fields(FIELD(fill));
    fields(FIELD(fillAmount));
    fields(FIELD(fillReversed));
    fields(FIELD(blend));
}

void Image::Paint(Painter& painter) const {
    const float amount = Clamp01(fillAmount);
    Rect area = transform().LocalRect();
    // It may have been given its sprite only after waking.
    if (sprite && Unsized())
        area = {-sprite->size * transform().Pivot(), sprite->size * (1.0f - transform().Pivot())};
    if (amount == 0.0f || area.Empty()) return;

    painter.SetBlend(blend);
    const Picture picture = sprite ? Fitted(*sprite, area, fit) : Picture{nullptr, area};
    const Rect filled = LinearFill(fill, amount, fillReversed);
    if (fill == ImageFill::Radial && amount < 1.0f) {
        PaintRadial(painter, picture, amount, fillReversed);
    } else if (Sliced()) {
        PaintSliced(painter, *sprite, Part(area, filled), borderScale);
    } else if (amount == 1.0f && sprite && WithinOutline(painter, *sprite, picture)) {
        PaintFan(painter, picture, sprite->outline, true);
    } else {
        painter.Quad(picture.texture, Part(picture.area, filled), Part(picture.uv, filled));
    }
}

Vec2 Image::PreferredSize(float /*maxWidth*/) const {
    return sprite ? sprite->size : Vec2(0.0f);
}

void Image::SetNativeSize() {
    if (sprite) transform().SetSize(sprite->size);
}

void Image::Awake() {
    if (Unsized()) SetNativeSize();
}

bool Image::Unsized() const {
    return transform().SizeDelta() == Vec2(0.0f) && transform().AnchorMin() == transform().AnchorMax();
}

bool Image::Sliced() const {
    return sprite && fit == ImageFit::Auto && sprite->borders != Borders{};
}

}  // namespace engine
