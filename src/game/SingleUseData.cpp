/*
 * Adds uses to the running level's counter for that item; a new kind of item needs its own case
 * here.
 */
#include "game/SingleUseData.h"

namespace TileGame::Scripts {

void SingleUseData::SaveItemConsume(ItemType it, int num) {
    switch (it) {
        case ItemType::Bomb: useBombNum += num; break;
        case ItemType::Hint: useHintNum += num; break;
        case ItemType::Shuffle: useShuffleNum += num; break;
        case ItemType::Light: useLightNum += num; break;
        default: break;
    }
}

}  // namespace TileGame::Scripts
