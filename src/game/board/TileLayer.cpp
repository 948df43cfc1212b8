/*
 * Keeps a layer's tiles in slots, with null for a cleared one, and lists the filled slots for
 * callers that would trip over a null.
 */
#include "game/board/TileLayer.h"

namespace TileGame::Scripts {

void TileLayer::AddTile(Tile* tile) {
    if (tile) layerTiles.emplace_back(tile);
}

void TileLayer::AddTileByIndex(Tile* tile) {
    // `at` throws for an index outside the slots, so this refills but cannot grow the list.
    if (tile) layerTiles.at(tile->TileIndex()) = tile;
}

void TileLayer::RemoveTile(const Tile& tile) {
    layerTiles.at(tile.TileIndex()) = nullptr;
}

TileList TileLayer::PresentTiles() const {
    TileList present = layerTiles;
    std::erase_if(present, [](const Tile* tile) { return !tile; });
    return present;
}

TileList PresentTiles(const TileLayerList& layers) {
    TileList present;
    for (const TileLayer* layer : layers) {
        const TileList tiles = layer->PresentTiles();
        present.insert(present.end(), tiles.begin(), tiles.end());
    }
    return present;
}

}  // namespace TileGame::Scripts
