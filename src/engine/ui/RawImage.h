/// Stretches a chosen part of a picture over its rectangle. The picture repeats beyond 0 to 1, so
/// moving `uvRect` scrolls it; that works for a sprite in an atlas too.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Drawn.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    /// For a bare texture, see `Sprite::FromTexture`. Without a sprite nothing is drawn.
    Drawn<SpritePtr> sprite;
    /// In fractions of the picture; `[x, y, width, height]` in templates.
    Drawn<Rect> uvRect = kWholeTexture;

    void Bind(Fields& fields) override;
    void Paint(Painter& painter) const override;
};

}  // namespace engine
