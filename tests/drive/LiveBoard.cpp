/*
 * Presents the game's tiles as `LiveTile` records and finds screen points at which they can be
 * tapped. The records hold plain pointers into the scene, so they must not be used after a frame
 * that may remove a tile.
 */
#include "drive/LiveBoard.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "framework/ui/UIManager.h"
#include "game/play/GameManager.h"

namespace drive {

using namespace TileGame::Scripts;

namespace {

Vec2 PointOn(const LiveTile& tile, bool mindInterface) {
    const BoxCollider2D* collider = tile.object->GetComponent<BoxCollider2D>();
    const Rect area = Camera::ViewOfLayer(tile.object->layer).Apply(collider->WorldBounds());
    // A tile that cannot be touched gets its centre at once, without a search.
    if (!tile.free) return area.Center();
    // Fractions of the tile: a tile two layers up, or a part of the interface, may hide its centre.
    for (float up : {0.5f, 0.2f, 0.8f}) {
        for (float across : {0.5f, 0.2f, 0.8f}) {
            // On an area 100 wide and high from (0, 0) the order is (50, 50), (20, 50), (80, 50),
            // then the same three at heights 20 and 80.
            const Vec2 point = area.min + area.Size() * Vec2(across, up);
            if (BoxCollider2D::At(point) != collider) continue;
            if (!mindInterface || !EventSystem::Raycast(point)) return point;
        }
    }
    return area.Center();
}

}  // namespace

Vec2 LiveTile::At() const {
    return PointOn(*this, true);
}

Vec2 LiveTile::AtAmongTiles() const {
    return PointOn(*this, false);
}

std::vector<LiveTile> LiveTiles() {
    std::vector<LiveTile> tiles;
    const GameManager& game = GameManager::Instance();
    for (const Tile* tile : game.GetAllTiles()) {
        tiles.push_back({{tile->LayerIndex(), tile->X(), tile->Y(), tile->Type()},
                         tile->Touchable(),
                         tile->IsGolden(),
                         tile == game.SelectedTile(),
                         tile->isGuide,
                         &tile->object()});
    }
    return tiles;
}

bool BoardAwaitsMove() {
    const GameManager& game = GameManager::Instance();
    // A positive lock count means that touches are held back.
    return game.GameState() == GameState::Running && !game.Operation().PlaysItself() &&
           UI::Windows().TouchLocks() <= 0;
}

}  // namespace drive
