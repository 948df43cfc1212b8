#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace engine {

void ContentSizeFitter::Bind(Fields& fields) {
    fields(FIELD(fitWidth));
    fields(FIELD(fitHeight));
    fields(FIELD(minSize));
    fields(FIELD(maxWidth));
}

void ContentSizeFitter::Rebuild(bool /*force*/) {
    const Graphic* graphic = object().GetComponent<Graphic>();
    if (!graphic) return;
    Vec2 size = transform().Size();
    const Vec2 preferred = graphic->PreferredSize(fitWidth ? maxWidth : size.x);
    // Rounded up, so that the text still fits after the rectangle has been through the anchors.
    if (fitWidth) size.x = std::max(std::ceil(preferred.x) + 1.0f, minSize.x);
    if (fitWidth && maxWidth > 0.0f) size.x = std::min(size.x, maxWidth);
    if (fitHeight) size.y = std::max(std::ceil(preferred.y) + 1.0f, minSize.y);
    transform().SetSize(size);
}

}  // namespace engine
