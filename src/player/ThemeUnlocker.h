/// Works out which background themes are unlocked. A theme unlocks when its level is won.
#pragma once

#include <utility>
#include <vector>

#include "framework/core/Singleton.h"

namespace TileGame::Scripts {

class ThemeUnlocker : public Singleton<ThemeUnlocker> {
public:
    /// Needs the tables; throws `DataError` when there is no theme.
    void Init() override;
    /// The newest theme that the current level has unlocked.
    int ComputeCurrentBgIndex() const;

    /// Moved on by the win screen, so that it can show the progress bar full first. What follows refers to
    /// it.
    int CurUnlockIndex() const { return mCurUnlockIndex; }
    void SetCurUnlockIndex(int index) { mCurUnlockIndex = index; }
    /// The unlock levels of this theme and the next; the largest integer after the last theme.
    std::pair<int, int> GetCurrentIndexBounds() const;
    /// The levels won toward the next theme, and the levels it takes.
    std::pair<int, int> GetCurrentProgressInWinLevel() const;
    /// The same for a player at that level.
    std::pair<int, int> GetCurrentProgressInWinLevel(int level) const;
    int GetNextThemeUnlockLevel() const { return GetCurrentIndexBounds().second; }

    /// The unlock level of a theme; the index is clamped.
    int GetUnlockBgDisplayWordsNum(int index) const;
    int GetUnlockBgNeedGuessWords(int /*index*/) const { return 0; }

private:
    friend Singleton;
    ThemeUnlocker() = default;

    int LastIndex() const { return static_cast<int>(mUnlockBgList.size()) - 1; }

    std::vector<int> mUnlockBgList;
    int mCurUnlockIndex = 0;
};

}  // namespace TileGame::Scripts
