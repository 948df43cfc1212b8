/*
 * Turns a textual reference into a shared sprite, cut from an atlas or made from a single encoded
 * picture. `FindSprite` and `ReadField` both go through `LookupOrReport`, which reports a miss,
 * and `Lookup`, which picks the source by the "Assets/" prefix. Pictures in use are shared through
 * a table of weak pointers.
 */
#include "engine/render/Sprite.h"

#include <fmt/core.h>

#include "engine/core/Problems.h"
#include "engine/core/Value.h"
#include "engine/render/AtlasRequests.h"
#include "engine/render/Preparation.h"

namespace engine {

namespace {

SpritePtr FromAtlas(std::string_view reference) {
    // Only the first slash splits: "a/b/c" asks atlas_a for "b/c".
    const size_t slash = reference.find('/');
    const bool common = slash == std::string_view::npos;
    const AtlasPtr atlas =
        AtlasRequests::Get(fmt::format("atlas_{}", common ? "common" : reference.substr(0, slash)));
    return atlas ? atlas->GetSprite(common ? reference : reference.substr(slash + 1)) : nullptr;
}

SpritePtr FromPicture(const std::string& path) {
    // Weak, so the table keeps no sprite alive: once the last user lets go, the next call loads it
    // again. A failed load stores null and is likewise retried.
    static std::map<std::string, std::weak_ptr<const Sprite>> inUse;
    if (SpritePtr known = inUse[path].lock()) return known;
    const auto file = AssetSource::Load<TextAsset>(path);
    SpritePtr sprite = file ? Sprite::FromTexture(Texture::FromEncoded(file->bytes)) : nullptr;
    inUse[path] = sprite;
    return sprite;
}

SpritePtr Lookup(std::string_view reference) {
    SpritePtr sprite =
        reference.starts_with("Assets/") ? FromPicture(std::string(reference)) : FromAtlas(reference);
    Preparation::Noticed(sprite);
    return sprite;
}

SpritePtr LookupOrReport(std::string_view reference, const std::string& origin) {
    SpritePtr sprite = Lookup(reference);
    if (!sprite) {
        Problems::Report(
            fmt::format("{}{}unknown sprite \"{}\"", origin, origin.empty() ? "" : ": ", reference));
    }
    return sprite;
}

}  // namespace

SpritePtr Sprite::FromTexture(TexturePtr texture, std::optional<Vec2> size, std::string name) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    // Must come before the move below, which empties `texture`.
    sprite->size = size.value_or(texture->Size());
    sprite->texture = std::move(texture);
    return sprite;
}

SpritePtr FindSprite(std::string_view reference) {
    return LookupOrReport(reference, {});
}

void ReadField(const Value& value, SpritePtr& out) {
    // Null is tested first, so `AsString` is not called on it.
    const bool none = value.IsNull() || value.AsString().empty();
    out = none ? nullptr : LookupOrReport(value.AsString(), value.Origin());
}

}  // namespace engine
