#include "engine/render/AtlasRequests.h"

#include <fmt/core.h>

namespace engine::AtlasRequests {
namespace {

Handler gHandler = nullptr;

}  // namespace

std::string PathOf(std::string_view name) {
    return fmt::format("Assets/Game/GameRes/Atlas/{}.spriteatlas", name);
}

void SetHandler(Handler handler) {
    gHandler = handler;
}

AtlasPtr Get(const std::string& name) {
    if (gHandler) {
        // On the heap, as the answer may come after this call has returned.
        const auto answered = std::make_shared<AtlasPtr>();
        gHandler(name, [answered](AtlasPtr atlas) { *answered = std::move(atlas); });
        if (*answered) return *answered;
    }
    return AssetSource::Load<SpriteAtlas>(PathOf(name));
}

}  // namespace engine::AtlasRequests
