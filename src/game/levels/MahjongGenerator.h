/// Chooses the layout to play and hands out its tile kinds: a fixed list for the tutorial levels, the
/// stored deal for a daily challenge, and otherwise a fresh deal that can be cleared to the last pair.
#pragma once

#include <string>

#include "framework/time/TimeTool.h"
#include "game/TileKinds.h"
#include "game/levels/GenLevelConfig.h"
#include "game/levels/Level.h"

namespace TileGame::Scripts {

class StoneGraph;

struct Deal {
    static constexpr int kFailed = 0;
    static constexpr int kDealt = 1;

    /// One for each stone, in layout order. A failed deal puts kind 1 on every stone.
    TileKinds kinds;
    int status = kDealt;
};

class MahjongGenerator {
public:
    /// What the level choice gives, with a problem reported, when the table lacks a usable row.
    /// `LevelParser` gives no layout for it.
    static constexpr int kNoLayout = 0;

    /// Takes the level's parameters and gives the layout number to read. Beyond the last level an earlier
    /// one is replayed: `replayLevel`, or a fresh draw when that is -1. `replayLevel` (the running game's
    /// `TmpRandomLevel`) becomes the level used.
    int InitNormalLevelConfig(int level, int& replayLevel);
    /// Takes the date's parameters and gives the daily layout number to read.
    int InitDailyLevelConfig(const TimeTool::Date& date);
    /// Take one row's parameters without choosing a level.
    void InitNormalLevelConfigForWinRateRun(int level, int abTestLevelID);
    void InitDailyLevelConfigForWinRateRun(const std::string& dailyLevelId);

    const GenLevelConfig& CurLevelConfig() const { return mCurLevelConfig; }
    void SetCurLevelConfig(GenLevelConfig config) { mCurLevelConfig = std::move(config); }

    /// The stored deal of the date; empty when the table has no row for it.
    const TileKinds& GenerateDailyLevelTypeList(const TimeTool::Date& date);
    /// The kinds of a normal level; an empty list for a daily one, whose deal is stored.
    Deal Generate(int level, const Level& layout, bool isDailyLevel);
    /// A fresh deal under the current parameters.
    Deal GenerateLevelTypeListMustWin(int level, const Level& layout);
    /// Deals the tiles left on a board again; the result has the order of `leftTypeList`.
    TileKinds GenShuffleTypeList(const Level& leftLevelData, const TileKinds& leftTypeList) const;

    /// Forgets the last deal, but not the parameters.
    void Reset();

private:
    static StoneGraph GenerateLevelStoneData(const Level& layout);
    bool ChooseCounts(int level, int stoneCount);
    TileKinds PlaceKinds(int level, const Level& layout) const;

    GenLevelConfig mCurLevelConfig;
    int mTypeCount2 = 0;  ///< Kinds with two tiles in the deal being made.
    int mTypeCount4 = 0;
    // How many groups of four the deal may stack, and put side by side.
    int mMinSameUpDownCount = 0;
    int mMaxSameUpDownCount = 0;
    int mMinSameLeftRightCount = 0;
    int mMaxSameLeftRightCount = 0;
    TileKinds mTypeList;  ///< The last list handed out.
    int mForceInABTestGroupID = -1;
};

}  // namespace TileGame::Scripts
