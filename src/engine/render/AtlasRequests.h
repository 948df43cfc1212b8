/// How the engine comes by the atlas of a sprite that a template names.
#pragma once

#include <functional>
#include <string>

#include "engine/render/SpriteAtlas.h"

namespace engine::AtlasRequests {

using Answer = std::function<void(AtlasPtr)>;
using Handler = void (*)(const std::string& name, const Answer& answer);

/// The asset path of the atlas with a bare name such as "atlas_pass".
std::string PathOf(std::string_view name);

/// Lets the game supply atlases from a cache of its own; none removes the handler.
void SetHandler(Handler handler);

/// Asks the handler. A sprite is needed at once, so an atlas that the handler has yet to load is taken
/// from `AssetSource`, blocking. None when there is no such atlas.
AtlasPtr Get(const std::string& name);

}  // namespace engine::AtlasRequests
