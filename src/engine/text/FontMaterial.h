/// A finish that labels share, such as a drop shadow. Each font has its own set.
#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine {

class Fields;
class Value;

struct TextShadow {
    Color color = kBlack.WithAlpha(0.35f);
    Vec2 offset{0.0f};  ///< Zero for none.

    void Bind(Fields& fields);
    bool operator==(const TextShadow&) const = default;
};

struct FontMaterial : Asset {
    std::string name;
    TextShadow underlay;

    /// The payload is the underlay's fields as JSON.
    static AssetPtr Decode(const std::string& fileName, std::string payload);
};

/// Shared and drawn as it is, as a sprite is.
using FontMaterialPtr = std::shared_ptr<const FontMaterial>;

/// A field that names a material by its asset path.
void ReadField(const Value& value, FontMaterialPtr& out);

}  // namespace engine
