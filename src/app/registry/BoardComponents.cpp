/*
 * Ties the board's component classes to the names by which templates ask for them. Each entry
 * pairs a type with a string, and the two agree only because they are spelled alike here.
 */
#include "app/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/board/ClearScoreEntity.h"
#include "game/board/CoinEntity.h"
#include "game/board/RootGameView.h"
#include "game/board/SpriteAdapter.h"
#include "game/board/Tile.h"
#include "game/board/TileGameView.h"

namespace TileGame::Scripts {

void RegisterBoardComponents() {
    ComponentRegistry::Add<ClearScoreEntity>("ClearScoreEntity");
    ComponentRegistry::Add<CoinEntity>("CoinEntity");
    ComponentRegistry::Add<RootGameView>("RootGameView");
    ComponentRegistry::Add<SpriteAdapter>("SpriteAdapter");
    ComponentRegistry::Add<Tile>("Tile");
    ComponentRegistry::Add<TileGameView>("TileGameView");
}

}  // namespace TileGame::Scripts
