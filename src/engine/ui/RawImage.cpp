#include "engine/ui/RawImage.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace engine {

void RawImage::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields(FIELD(sprite));
    fields(FIELD(uvRect));
}

// One quad for each repeat, because a sprite in an atlas cannot wrap by itself.
void RawImage::Paint(Painter& painter) const {
    const Rect& uv = uvRect;
    if (!sprite || uv.Empty()) return;
    const Rect area = transform().LocalRect();
    const Vec2 skipped(std::floor(uv.min.x), std::floor(uv.min.y));
    const Rect shown{uv.min - skipped, uv.max - skipped};
    const auto place = [&](Vec2 uv) { return area.min + area.Size() * (uv - shown.min) / shown.Size(); };
    for (Vec2 cell(0.0f); cell.y < shown.max.y; cell.y += 1.0f) {
        for (cell.x = 0.0f; cell.x < shown.max.x; cell.x += 1.0f) {
            const Rect part = shown.Intersection({cell, cell + 1.0f});
            painter.Quad(sprite->texture, {place(part.min), place(part.max)},
                         {sprite->UvAt(part.min - cell), sprite->UvAt(part.max - cell)});
        }
    }
}

}  // namespace engine
