/*
 * Reads the colour first, then an alpha that replaces the colour's own.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/Fields.h"

namespace engine {

void Drawable::Bind(Fields& fields) {
    fields(FIELD(color));
    float alpha = color->a;
    fields("alpha", alpha);
    SetAlpha(alpha);
}

}  // namespace engine
