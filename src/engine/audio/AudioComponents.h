/// Makes the audio components known to templates.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

inline void RegisterAudioComponents() {
    ComponentRegistry::Add<AudioSource>("AudioSource");
}

}  // namespace engine
