/// Draws a sprite in its rectangle; without one, plain colour.
///
///     Image: {sprite: tex_panel}                              # Sliced if the sprite has borders.
///     Image: {sprite: tex_coin, fit: contain}                 # Or stretch, cover.
///     Image: {sprite: tex_bar_fill_jade, fill: horizontal, fillAmount: 0.4}
///     Image: {color: "#0b1f1ab3", raycastTarget: true}
///
/// An image whose node has no size takes its sprite's.
#pragma once

#include "engine/render/Painter.h"
#include "engine/scene/Drawn.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageFit {
    Auto,     ///< Sliced when the sprite has borders, otherwise stretched.
    Stretch,  ///< Ignores the borders.
    Contain,  ///< Keeps the aspect, inside the rectangle.
    Cover,    ///< Keeps the aspect, fills the rectangle and is cropped to it.
};

/// How `fillAmount` applies: from the left, from the bottom, or clockwise from the top. A sliced bar
/// gets shorter and keeps its ends; any other picture is cut.
enum class ImageFill { Horizontal, Vertical, Radial };

void ReadField(const Value& value, ImageFit& out);
void ReadField(const Value& value, ImageFill& out);

class Image : public Graphic {
public:
    Drawn<SpritePtr> sprite;
    Drawn<ImageFit> fit = ImageFit::Auto;
    /// Scales a sliced sprite's borders.
    Drawn<float> borderScale = 1.0f;
    Drawn<ImageFill> fill = ImageFill::Horizontal;
    /// 0 to 1.
    Drawn<float> fillAmount = 1.0f;
    /// Fills from the right, from the top, or counter-clockwise.
    Drawn<bool> fillReversed = false;
    Drawn<Blend> blend = Blend::Normal;

    void Bind(Fields& fields) override;
    void Paint(Painter& painter) const override;
    Vec2 PreferredSize(float maxWidth = 0.0f) const override;

    /// Gives the rectangle the sprite's size; nothing without a sprite.
    void SetNativeSize();

protected:
    void Awake() override;

private:
    bool Unsized() const;
    bool Sliced() const;
};

}  // namespace engine
