/// The body of "play.sound.once".
#pragma once

#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "framework/core/Namespaces.h"

namespace TileGame::Scripts {

/// Hears that a play has ended. There is no clip when the path held none.
using SoundCallback = std::function<void(const std::string& path, const AudioClipPtr& clip)>;

struct SoundParam {
    std::string soundPath;
    SoundCallback playCompleteCallback;
};

}  // namespace TileGame::Scripts
