/*
 * Describes the snapshots field by field for the record store, and judges whether one that was
 * read can come from a game. `IsPossible` goes over the tiles once, checking kind, place and
 * partner, and then looks at the score and the time. The `Describe` methods of both games repeat
 * the shared board fields, so a new field in `BoardSnapData` has to go into both to be saved.
 */
#include "game/snapshot/SnapData.h"

#include <algorithm>
#include <set>

#include "engine/store/Record.h"

namespace TileGame::Scripts {
namespace {

// Far beyond any layout, and far within the range of the arithmetic done on them.
constexpr float kMaxCoordinate = 100.0f;
constexpr float kMaxDepth = 1000.0f;
constexpr int kMaxScore = 100'000'000;

/// Stores a vector as a record of its axes.
template <class Vector>
struct Axes {
    // A reference, so that reading a record writes straight into the tile's own vector.
    Vector& vector;

    void Describe(RecordFields& field) {
        constexpr const char* kNames[] = {"x", "y", "z"};
        for (int axis = 0; axis < Vector::length(); ++axis) field(kNames[axis], vector[axis]);
    }
};

/// False also for a coordinate that is no number.
bool IsNearOrigin(Vec2 point) {
    return std::abs(point.x) <= kMaxCoordinate && std::abs(point.y) <= kMaxCoordinate;
}

bool IsPossibleTile(const SavedTileData& tile) {
    return ClearTypeOf(tile.type) != ClearType::None && IsNearOrigin(tile.xy) && IsNearOrigin(tile.oriPos) &&
           std::abs(tile.oriPos.z) <= kMaxDepth;
}

}  // namespace

void SavedTileData::Describe(RecordFields& field) {
    Axes<Vec3> home{oriPos};
    Axes<Vec2> coordinates{xy};
    field("type", type);
    field("touchable", touchable);
    field("oriPos", home);
    field("xy", coordinates);
    field("isGolden", isGolden);
}

void SavedTileLayerData::Describe(RecordFields& field) {
    field("layerTiles", layerTiles);
    field("layerOrder", layerOrder);
}

int BoardSnapData::GetLeftTileCount() const {
    int count = 0;
    for (const SavedTileLayerData& layer : tileLayerDatas) {
        for (const auto& tile : layer.layerTiles) count += tile.has_value();
    }
    return count;
}

bool BoardSnapData::IsPossible() const {
    std::set<int> unpaired;
    for (const SavedTileLayerData& layer : tileLayerDatas) {
        std::set<std::pair<float, float>> places;
        for (const auto& tile : layer.layerTiles) {
            if (!tile) continue;
            // The tile is checked before its place goes into the set, as a coordinate that is no
            // number would upset the set's order. Places may repeat from layer to layer.
            if (!IsPossibleTile(*tile) || !places.emplace(tile->xy.x, tile->xy.y).second) return false;
            const int group = ClassOf(tile->type);
            // Each tile cancels a waiting one of its group: three of a group go in, out and in
            // again, and the last is left unpaired.
            if (!unpaired.erase(group)) unpaired.insert(group);
        }
    }
    // A board without tiles passes here; `GetLeftTileCount` tells whether anything is left to
    // resume.
    return unpaired.empty() && score >= 0 && score <= kMaxScore && gameTime >= 0.0f &&
           std::isfinite(gameTime);
}

void GameSnapData::Describe(RecordFields& field) {
    field("light", light);
    field("hintPairs", hintPairs);
    field("gameTime", gameTime);
    field("level", level);
    field("score", score);
    field("tileLayerDatas", tileLayerDatas);
}

void ChallengeGameSnapData::Describe(RecordFields& field) {
    field("light", light);
    field("hintPairs", hintPairs);
    field("gameTime", gameTime);
    field("date", date);
    field("score", score);
    field("tileLayerDatas", tileLayerDatas);
}

}  // namespace TileGame::Scripts
