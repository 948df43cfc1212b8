/// Small layouts for the level tests, and the way from a layout to the independent solver.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/TileKinds.h"
#include "game/levels/Level.h"
#include "support/ClearingOrder.h"

namespace TileGame::Scripts::LevelFixtures {

/// (x, y) in file coordinates.
using Points = std::vector<std::pair<double, double>>;

inline Level Layout(const std::vector<Points>& layers) {
    Level level;
    for (const Points& points : layers) {
        LayerItem& layer = level.layers.emplace_back();
        for (const auto& [x, y] : points) layer.stones.push_back({std::to_string(x), std::to_string(y)});
    }
    return level;
}

/// Row by row, with its top left stone at (corner, corner).
inline Points Block(int columns, int rows, double corner = 0) {
    Points points;
    for (int i = 0; i < columns * rows; ++i) {
        const int row = i / columns;
        points.emplace_back(corner + i % columns, corner + row);
    }
    return points;
}

inline std::vector<support::BoardTile> TilesOf(const Level& layout, const TileKinds& kinds) {
    std::vector<support::BoardTile> tiles;
    for (size_t layer = 0; layer < layout.layers.size(); ++layer) {
        for (const StoneItem& stone : layout.layers[layer].stones) {
            tiles.push_back({static_cast<int>(layer), stone.X(), stone.Y(), kinds.at(tiles.size())});
        }
    }
    return tiles;
}

inline bool IsClearable(const Level& layout, const TileKinds& kinds) {
    const std::vector<support::BoardTile> tiles = TilesOf(layout, kinds);
    const auto order = support::FindClearingOrder(tiles);
    return kinds.size() == tiles.size() && order && support::Clears(tiles, *order);
}

/// What is on a board, whatever the order and whichever season or flower a tile shows.
inline TileKinds Inventory(TileKinds kinds) {
    for (TileKind& kind : kinds) kind = ClassOf(kind);
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

}  // namespace TileGame::Scripts::LevelFixtures
