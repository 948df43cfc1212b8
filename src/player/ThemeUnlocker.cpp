/*
 * Turns the theme table into a list of unlock levels and measures the player's progress between
 * two of them; Init must fill the list before the rest is used.
 */
#include "player/ThemeUnlocker.h"

#include <algorithm>
#include <limits>

#include "framework/table/TableManager.h"
#include "player/UserProxy.h"

namespace TileGame::Scripts {

void ThemeUnlocker::Init() {
    const RowMap<Tab_Themeconfig>* themes = TableManager::GetThemeconfig();
    if (!themes || themes->empty()) throw DataError("The theme table is empty");
    mUnlockBgList.clear();
    for (const Tab_Themeconfig& theme : *themes) mUnlockBgList.push_back(theme.UnLockLevel);
    mCurUnlockIndex = ComputeCurrentBgIndex();
}

// Finds the last theme whose unlock level lies below the current level; the binary search needs an
// ascending list. With 1, 10 and 20, level 10 gives index 0 and level 11 gives 1.
int ThemeUnlocker::ComputeCurrentBgIndex() const {
    const auto firstLocked =
        std::lower_bound(mUnlockBgList.begin(), mUnlockBgList.end(), Player().CurLevel());
    return std::max(static_cast<int>(firstLocked - mUnlockBgList.begin()) - 1, 0);
}

std::pair<int, int> ThemeUnlocker::GetCurrentIndexBounds() const {
    if (mCurUnlockIndex < 0 || mCurUnlockIndex >= LastIndex()) {
        return {mUnlockBgList.at(LastIndex()), std::numeric_limits<int>::max()};
    }
    return {mUnlockBgList[mCurUnlockIndex], mUnlockBgList[mCurUnlockIndex + 1]};
}

std::pair<int, int> ThemeUnlocker::GetCurrentProgressInWinLevel() const {
    return GetCurrentProgressInWinLevel(Player().CurLevel());
}

std::pair<int, int> ThemeUnlocker::GetCurrentProgressInWinLevel(int level) const {
    const auto [low, high] = GetCurrentIndexBounds();
    const int length = std::max(high - low, 0);
    // With bounds 10 and 20, level 11 gives 0 of 10 and level 21 gives 10 of 10.
    return {std::clamp(level - low - 1, 0, length), length};
}

int ThemeUnlocker::GetUnlockBgDisplayWordsNum(int index) const {
    return mUnlockBgList.at(std::max(std::min(index, LastIndex()), 0));
}

}  // namespace TileGame::Scripts
