/// The difficulty curve: how large each board is and how kindly it is dealt.
#pragma once

#include "game/levels/GenLevelConfig.h"
#include "game/levels/Level.h"

namespace content::Curve {

struct Demand {
    int tileCount = 0;   ///< Always even.
    float hardness = 0;  ///< From 0, the kindest deal, to 1.
};

Demand OfLevel(int level);
Demand OfDay(int month, int day);

/// The generator's parameters for a layout, within the `kindLimit` kinds that its deal may hold.
TileGame::Scripts::GenLevelConfig Parameters(const TileGame::Scripts::Level& layout, float hardness,
                                             int kindLimit);

}  // namespace content::Curve
