/// An unfinished board as it is saved: only the tiles still in play.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/TileKinds.h"

namespace engine {
class RecordFields;
}

namespace TileGame::Scripts {

struct SavedTileData {
    TileKind type = 0;
    bool touchable = false;  ///< For the record only: a restored board works it out anew.
    Vec3 oriPos{0.0f};       ///< The home position.
    Vec2 xy{0.0f};           ///< The layout's coordinates.
    bool isGolden = false;

    void Describe(RecordFields& field);
};

struct SavedTileLayerData {
    /// The game writes no empty entries, but skips those that it reads.
    std::vector<std::optional<SavedTileData>> layerTiles;
    int layerOrder = 0;

    void ClearTiles() { layerTiles.clear(); }
    void Describe(RecordFields& field);
};

/// Lowest first.
using SavedLayers = std::vector<SavedTileLayerData>;

/// What the snapshots of both kinds of game hold.
struct BoardSnapData {
    bool light = false;  ///< The flashlight was on.
    int hintPairs = 0;   ///< Pairs of a paid hint still to be shown.
    float gameTime = 0.0f;
    int score = 0;
    SavedLayers tileLayerDatas;

    int GetLeftTileCount() const;
    /// False for what no game can have written: an unknown kind, a tile without a partner, tiles far out
    /// of sight or inside each other, a negative score or time.
    bool IsPossible() const;
};

struct GameSnapData : BoardSnapData {
    int level = 0;

    void Clear() { *this = {}; }
    void Describe(RecordFields& field);
};

struct ChallengeGameSnapData : BoardSnapData {
    std::string date;  ///< "yyyyMMdd"

    void Clear() { *this = {}; }
    void Describe(RecordFields& field);
};

}  // namespace TileGame::Scripts
