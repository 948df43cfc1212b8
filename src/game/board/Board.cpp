/*
 * Owns the tiles from the moment they leave the pool until they return to it. A tile in play is in
 * both its layer and mTakenTiles; RemovePair takes it out of the layer only, so that Halt and
 * Clear can still find a tile that is on its way out.
 */
#include "game/board/Board.h"

#include <utility>

#include "framework/constants/Res.h"
#include "framework/pool/PoolManager.h"

namespace TileGame::Scripts {

Tile& Board::TakeTile() {
    const Ref<Tile> tile = PoolManager::Instance()->Take(Res::PREFAB_TILE)->GetComponent<Tile>();
    // A pooled tile still carries the state of its last use.
    tile->ResetData();
    mTakenTiles.push_back(tile);
    return *tile;
}

void Board::RemovePair(Tile& first, Tile& second) {
    for (Tile* tile : {&first, &second}) {
        tile->SetFlagCleared(true);
        tile->OwnerTileLayer()->RemoveTile(*tile);
        tile->LeaveBoard();
    }
    // Only after both tiles are gone, or a neighbour could still count one of them as blocking it.
    CheckTileMaskRelation();
}

void Board::Recycle(Tile& tile) {
    std::erase(mTakenTiles, &tile);
    tile.SetActive(false);
    tile.ResetGoldenBg();
    PoolManager::Instance()->Return(Res::PREFAB_TILE, &tile.object());
}

void Board::Halt() {
    mScope.Reset();
    // Loops over a copy, because Recycle erases from mTakenTiles.
    for (Tile* tile : TileList(mTakenTiles)) {
        if (tile && tile->FlagCleared()) Recycle(*tile);
    }
}

void Board::Clear() {
    mScope.Reset();
    // The list is emptied first, so the erase in Recycle finds nothing and cannot disturb this
    // loop.
    for (Tile* tile : std::exchange(mTakenTiles, {})) {
        if (tile) Recycle(*tile);
    }
    for (TileLayer* layer : std::exchange(mTileLayers, {})) {
        layer->layerTiles.clear();
        layer->layerOrder = -1;
        layer->object().Destroy();
    }
}

void Board::CheckTileMaskRelation() const {
    for (Tile* tile : Tiles()) tile->CheckTouchable();
}

void Board::SetAllTilesState(TileState state) const {
    for (Tile* tile : Tiles()) tile->SetState(state);
}

TileList Board::GetAllTouchableTiles() const {
    TileList tiles = Tiles();
    std::erase_if(tiles, [](const Tile* tile) { return !tile->Touchable(); });
    return tiles;
}

std::vector<TilePair> Board::FindCanClearTiles() const {
    const TileList free = GetAllTouchableTiles();
    std::vector<TilePair> pairs;
    for (size_t a = 0; a < free.size(); ++a) {
        // Starting at a + 1 keeps a tile from pairing with itself and gives each pair once: three
        // free tiles of one kind make 3 pairs.
        for (size_t b = a + 1; b < free.size(); ++b) {
            if (KindsMatch(free[a]->Type(), free[b]->Type())) pairs.emplace_back(free[a], free[b]);
        }
    }
    return pairs;
}

}  // namespace TileGame::Scripts
