/// Turns the description of a sound in content/sounds into the sound.
#pragma once

#include "content/sounds/Signal.h"
#include "engine/core/Value.h"

namespace content::sounds {

/// Plays `recipe` on `instruments`, a map by name, and brings it to the loudness that it asks for. The same
/// input always gives the same sound. Throws `DataError` for a faulty recipe, and for one that would clip.
Signal Synthesise(const engine::Value& recipe, const engine::Value& instruments);

}  // namespace content::sounds
