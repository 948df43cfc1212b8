#include "engine/render/Drawable.h"

#include "engine/scene/Fields.h"

namespace engine {

void Drawable::Bind(Fields& fields) {
    fields(FIELD(color));
    fields("alpha", color.a);
}

}  // namespace engine
