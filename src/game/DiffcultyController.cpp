/*
 * Keeps a loss count for each level, driven by game events: a loss adds one and saves the whole
 * map, a win drops the level's entry. Init loads before it subscribes, so that new losses add to
 * the stored counts.
 */
#include "game/DiffcultyController.h"

#include "engine/store/SaveStore.h"
#include "framework/core/EventManager.h"
#include "game/GameEvents.h"

namespace TileGame::Scripts {

void DiffcultyController::Init() {
    LoadLoseCount();
    EventManager::Register<GameEvents::GameLose>().Subscribe(
        *this, [this](const GameEvents::GameLose& lose) { AddLevelLoseCount(lose.level, 1); });
    EventManager::Register<GameEvents::GameWin>().Subscribe(
        *this, [this](const GameEvents::GameWin& win) { RemoveLoseCountWhenLevelWin(win.level); });
}

void DiffcultyController::AddLevelLoseCount(int level, int addCount) {
    // A level without an entry starts at 0, so its first loss gives 1.
    mLevelLoseCountDict[level] += addCount;
    SaveLoseCount();
}

int DiffcultyController::GetLoseCountByLevel(int level) const {
    // Looked up with find, because operator[] would add an entry for each level asked about.
    const auto entry = mLevelLoseCountDict.find(level);
    return entry == mLevelLoseCountDict.end() ? 0 : entry->second;
}

void DiffcultyController::LoadLoseCount() {
    SaveStore::LoadInto(CUR_LEVEL_LOSE_COUNT_KEY, mLevelLoseCountDict);
}

void DiffcultyController::SaveLoseCount() const {
    SaveStore::Save(CUR_LEVEL_LOSE_COUNT_KEY, mLevelLoseCountDict);
}

}  // namespace TileGame::Scripts
