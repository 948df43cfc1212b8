/// The entries of `state` that come from the game's own rules.
#pragma once

#include "engine/core/Value.h"
#include "platform/desktop/Picture.h"

namespace drive {

/// `Glance` leaves out the texts, and gives each tile's point without regard to the interface.
enum class Detail { Glance, Full };

/// The player's record, the running game with its tiles, the touch lock and the ad.
void DescribeGame(engine::Value& state, const platform::Picture& picture, Detail detail);

}  // namespace drive
