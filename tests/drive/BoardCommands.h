/// The commands `solve` and `deal`.
#pragma once

#include <string>

#include "engine/core/Value.h"

namespace drive {

/// Plays the board by taps until its last pair has gone. Throws `Refusal` when it cannot be cleared or
/// something stays in the way.
void SolveBoard();

/// Deals the plain JSON layout in a file; gives `status` and `tiles`.
engine::Value DealLayout(const std::string& path);

}  // namespace drive
