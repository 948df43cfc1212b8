/// The sound of a pair meeting, a step higher for each pair that follows quickly on the last.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/core/Namespaces.h"

namespace TileGame::Scripts {

class BumpSounds {
public:
    /// The asset path for a pair that meets at that time.
    const char* Next(int64_t nowMilliseconds);

private:
    size_t curBumpSoundIndex = 0;
    int64_t lastBumpTime = 0;
};

}  // namespace TileGame::Scripts
