/// One layer of the board. A cleared tile leaves an empty slot, so that the others keep their indexes.
#pragma once

#include "game/board/Tile.h"

namespace TileGame::Scripts {

class TileLayer final : public Component {
public:
    int layerOrder = 0;  ///< 1 is the lowest.
    TileList layerTiles;

    /// Ignores none.
    void AddTile(Tile* tile);
    /// Puts a tile back into the slot of its `TileIndex`; ignores none.
    void AddTileByIndex(Tile* tile);
    void RemoveTile(const Tile& tile);

    /// The tiles of the filled slots.
    TileList PresentTiles() const;
};

/// Lowest first.
using TileLayerList = std::vector<Ref<TileLayer>>;

/// The tiles of the filled slots, layer by layer.
TileList PresentTiles(const TileLayerList& layers);

}  // namespace TileGame::Scripts
