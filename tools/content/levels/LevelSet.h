/// Every board of the game, made from the drawings under content/levels. The same drawings always give
/// the same set.
#pragma once

#include <string>
#include <vector>

#include "content/levels/Catalogue.h"
#include "game/TileKinds.h"
#include "game/levels/GenLevelConfig.h"

namespace content {

struct DesignedLevel {
    Board board;
    TileGame::Scripts::GenLevelConfig config;
};

struct DesignedDay : DesignedLevel {
    std::string id;  ///< "0000MMdd": that day of every year.
    TileGame::Scripts::TileKinds kinds;
};

/// In each list, entry i is layout number i + 1.
struct LevelSet {
    std::vector<DesignedLevel> levels;
    std::vector<DesignedDay> days;
    std::vector<Shape> guides;

    /// Throws a `DataError` that names the drawing at fault.
    static LevelSet Design(const std::string& levelsFolder);
};

/// The layout as the game holds it after reading its file.
TileGame::Scripts::Level AsPlayed(const Shape& shape);

}  // namespace content
