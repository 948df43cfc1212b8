/// The tiles in play, layer by layer, and what can be asked of all of them together.
#pragma once

#include "game/board/BoardScope.h"
#include "game/board/TileLayer.h"

namespace TileGame::Scripts {

class Board {
public:
    BoardScope& Scope() { return mScope; }
    const TileLayerList& Layers() const { return mTileLayers; }
    TileList Tiles() const { return PresentTiles(mTileLayers); }

    /// A reset tile from the pool, which goes back there with the board at the latest.
    Tile& TakeTile();
    void AddLayer(TileLayer& layer) { mTileLayers.emplace_back(&layer); }
    /// Takes two tiles out of play, which frees what they blocked. They stay in sight until `Recycle`.
    void RemovePair(Tile& first, Tile& second);
    void Recycle(Tile& tile);

    /// Ends whatever is under way. The tiles in play stay as they are.
    void Halt();
    /// Halts, returns every tile to the pool and destroys the layers.
    void Clear();

    /// Every tile works out anew whether it is free.
    void CheckTileMaskRelation() const;
    void SetAllTilesState(TileState state) const;

    TileList GetAllTouchableTiles() const;
    /// Every pair of free tiles that match, once.
    std::vector<TilePair> FindCanClearTiles() const;

private:
    BoardScope mScope;
    TileLayerList mTileLayers;
    TileList mTakenTiles;  // In play or in flight.
};

}  // namespace TileGame::Scripts
