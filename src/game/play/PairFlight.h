/// The way a matched pair leaves: the tiles step apart, rush together, bump in a burst of leaves and fade.
#pragma once

#include "engine/anim/Tween.h"
#include "game/board/BoardScope.h"
#include "game/board/Tile.h"

namespace TileGame::Scripts {

struct PairFlight {
    TilePair pair;
    Ref<Transform> place;  ///< Holds the tiles while they fly.
    float boardScale = 1.0f;
    std::function<void(Vec2 centre)> onMeet;
    Action onGone;

    /// The flight needs this record no longer, and ends silently with `scope`. Completing the sequence
    /// brings the tiles together at once.
    Sequence Start(BoardScope& scope) const;
};

}  // namespace TileGame::Scripts
