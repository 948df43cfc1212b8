#include "drive/LiveBoard.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"

namespace drive {

using namespace engine;

Vec2 LiveTile::At() const {
    const Rect area =
        Camera::ViewOfLayer(object->layer).Apply(object->GetComponent<BoxCollider2D>()->WorldBounds());
    // Fractions of the tile: a tile two layers up, or a part of the interface, may hide its centre.
    for (float up : {0.5f, 0.2f, 0.8f}) {
        for (float across : {0.5f, 0.2f, 0.8f}) {
            const Vec2 point = area.min + area.Size() * Vec2(across, up);
            if (!free || EventSystem::TapTarget(point) == object) return point;
        }
    }
    return area.Center();
}

std::vector<LiveTile> LiveTiles() {
    std::vector<LiveTile> tiles;
    // SEAM(GameManager): push a LiveTile for each uncleared tile of mTileLayers (held: isGuide)
    return tiles;
}

bool BoardAwaitsMove() {
    // SEAM(GameManager): return state is Running, no bomb or auto-clear under way, no touch lock
    return false;
}

}  // namespace drive
