/// Remembers how often each level has been lost since it was last won.
#pragma once

#include <map>

#include "framework/core/Singleton.h"

namespace TileGame::Scripts {

class DiffcultyController : public Singleton<DiffcultyController> {
public:
    static constexpr const char* CUR_LEVEL_LOSE_COUNT_KEY = "cur.level.lose.count.key";

    /// Loads the counts and follows the wins and losses from then on.
    void Init() override;

    void AddLevelLoseCount(int level, int addCount);
    /// In memory only; the file follows with the next loss.
    void RemoveLoseCountWhenLevelWin(int level) { mLevelLoseCountDict.erase(level); }
    int GetLoseCountByLevel(int level) const;

    void LoadLoseCount();
    void SaveLoseCount() const;

private:
    friend Singleton;
    DiffcultyController() = default;

    std::map<int, int> mLevelLoseCountDict;
};

}  // namespace TileGame::Scripts
