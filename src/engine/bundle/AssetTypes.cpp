/*
 * Finds the decoder for a type name and runs it on a payload. The built-in types are in the table
 * from the start, and `Register` adds or replaces entries under the lock that `Find` takes. The
 * decoder runs after that lock is released, so slow decoding on several threads does not queue up
 * behind it.
 */
#include "engine/bundle/AssetTypes.h"

#include <fmt/core.h>

#include <map>
#include <mutex>

#include "engine/audio/AudioClip.h"
#include "engine/core/Value.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/text/Font.h"
#include "engine/text/FontMaterial.h"

namespace engine::AssetTypes {
namespace {

AssetPtr DecodeText(const std::string&, std::string payload) {
    return std::make_shared<TextAsset>(std::move(payload));
}

AssetPtr DecodeTemplate(const std::string&, std::string payload) {
    return std::make_shared<ObjectTemplate>(Value::FromCbor(payload));
}

AssetPtr DecodeAtlas(const std::string&, std::string payload) {
    return SpriteAtlas::Decode(payload);
}

AssetPtr DecodeFont(const std::string& name, std::string payload) {
    // "Title.bold.ttf" becomes "Title.bold". A name without a dot is kept whole, because `rfind`
    // then gives `npos`.
    return std::make_shared<Font>(name.substr(0, name.rfind('.')), std::move(payload));
}

AssetPtr DecodeAudio(const std::string&, std::string payload) {
    return std::make_shared<AudioClip>(std::move(payload));
}

struct Registry {
    std::mutex mutex;
    // `std::less<>` lets `find` compare a `string_view` directly, without building a string for
    // it.
    std::map<std::string, Decoder, std::less<>> decoders = {
        {std::string(kText), DecodeText},   {std::string(kTemplate), DecodeTemplate},
        {std::string(kAtlas), DecodeAtlas}, {std::string(kFont), DecodeFont},
        {std::string(kAudio), DecodeAudio}, {std::string(kMaterial), FontMaterial::Decode},
    };
};

Registry& TheRegistry() {
    // Never destroyed: a background load may still be running while the process exits.
    static auto* registry = new Registry;
    return *registry;
}

Decoder Find(std::string_view type) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    const auto found = registry.decoders.find(type);
    if (found == registry.decoders.end()) throw DataError(fmt::format("unknown asset type '{}'", type));
    // The pointer is copied while the lock is held, so a later `Register` does not affect a decode
    // under way.
    return found->second;
}

}  // namespace

void Register(std::string_view type, Decoder decoder) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    registry.decoders[std::string(type)] = decoder;
}

AssetPtr Decode(std::string_view type, const std::string& name, std::string payload) {
    // As the lock is free by now, a decoder may itself call `Decode` or `Register`; the mutex is
    // not recursive.
    return Find(type)(name, std::move(payload));
}

}  // namespace engine::AssetTypes
