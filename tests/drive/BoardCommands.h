/// The commands `solve` and `deal`.
#pragma once

#include <string>

#include "engine/core/Value.h"

namespace drive {

/// Plays the board by taps until no more than `tilesLeft` remain. Throws `Refusal` when it cannot be cleared
/// or something stays in the way.
void SolveBoard(size_t tilesLeft);

/// Deals the plain JSON layout in a file; gives `status` and `tiles`.
engine::Value DealLayout(const std::string& path);

}  // namespace drive
