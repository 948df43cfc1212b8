/*
 * Reads font materials from JSON payloads, and the fields that name them by asset path.
 */
#include "engine/text/FontMaterial.h"

#include "engine/scene/Fields.h"

namespace engine {

void TextShadow::Bind(Fields& fields) {
    fields(FIELD(color));
    fields(FIELD(offset));
}

AssetPtr FontMaterial::Decode(const std::string& fileName, std::string payload) {
    auto material = std::make_shared<FontMaterial>();
    // Cuts only the last extension: "a.b.mat" becomes "a.b", and a name without a dot stays whole.
    material->name = fileName.substr(0, fileName.rfind('.'));
    Fields::Read(Value::FromJson(payload), material->underlay);
    return material;
}

void ReadField(const Value& value, FontMaterialPtr& out) {
    out = AssetSource::Load<FontMaterial>(value.AsString());
    if (!out) value.Fail("there is no font material \"" + value.AsString() + "\"");
}

}  // namespace engine
