/*
 * Deals the kinds for a layout, either from a fixed list or by trying random placements until one
 * fits the level's parameters. `ChooseCounts` first settles how many kinds get two and four tiles
 * and how many groups to form. `PlaceKinds` then runs a `PairPlacer` over one stone graph, again
 * and again. The parameters in `mCurLevelConfig` must have been read before a fresh deal or a
 * shuffle. A deal that cannot be made comes back marked as failed, not as an exception.
 */
#include "game/levels/MahjongGenerator.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Problems.h"
#include "framework/constants/ConstDefine.h"
#include "framework/core/LogManager.h"
#include "framework/utils/CommonUtils.h"
#include "game/levels/KindList.h"
#include "game/levels/PairPlacer.h"
#include "game/levels/ShuffleDealer.h"

namespace TileGame::Scripts {
namespace {

/// Later tries take any complete placement, however it opens.
constexpr int kStrictTries = 30;
// The step budget of one try. With 40 stones it is 80 steps: 20 place the pairs and one notices
// the end, which leaves 59, enough for 29 pairs taken back and placed anew.
constexpr int kStepsPerStone = 2;

Deal FailedDeal(int stoneCount) {
    return {TileKinds(stoneCount, 1), Deal::kFailed};
}

/// Empty for a level that is dealt afresh.
TileKinds FixedKinds(int level) {
    const auto copy = [](const auto& kinds) { return TileKinds(kinds.begin(), kinds.end()); };
    switch (level) {
        case 1: return copy(ConstDefine::LEVEL1_LAYOUT);
        case 2: return copy(ConstDefine::LEVEL2_LAYOUT);
        case 3: return copy(ConstDefine::LEVEL3_LAYOUT);
        case 4: return copy(ConstDefine::LEVEL4_LAYOUT);
        case 5: return copy(ConstDefine::LEVEL5_LAYOUT);
        case 16: return copy(ConstDefine::LEVEL16_LAYOUT);
        default: return {};
    }
}

// The fixed kinds are handed out by position, so their number must equal the stone count exactly.
Deal FixedDeal(int level, int stoneCount) {
    TileKinds kinds = FixedKinds(level);
    if (std::ssize(kinds) == stoneCount) return {std::move(kinds)};
    Problems::Report(
        fmt::format("Level {} has {} stones for {} fixed kinds", level, stoneCount, kinds.size()));
    return FailedDeal(stoneCount);
}

/// Leans to the top of the range, since some groups find no place.
int DrawWantedGroups(CountRange range) {
    // `GetRandom` excludes its upper bound. For a range of 1 to 3 it draws 1, 2 or 3, which become
    // 2, 3 and 3. A range of 0 to 0 stays at 0, so no group is asked for.
    return std::min(CommonUtils::GetRandom(range.min, range.max + 1) + 1, range.max);
}

}  // namespace

Deal MahjongGenerator::Generate(int level, const Level& layout, bool isDailyLevel) {
    const auto& fixedLevels = ConstDefine::FIX_MAHJONG_LEVEL_ID;
    Deal deal;
    if (!isDailyLevel) {
        const bool isFixed = std::find(fixedLevels.begin(), fixedLevels.end(), level) != fixedLevels.end();
        deal = isFixed ? FixedDeal(level, layout.StoneCount()) : GenerateLevelTypeListMustWin(level, layout);
    }
    // Replaces the list that `GenerateDailyLevelTypeList` returns by reference. For a daily level
    // it becomes empty, so a caller that still needs the stored deal must copy it first or fetch
    // it afterwards.
    mTypeList = deal.kinds;
    return deal;
}

Deal MahjongGenerator::GenerateLevelTypeListMustWin(int level, const Level& layout) {
    const int stoneCount = layout.StoneCount();
    if (!ChooseCounts(level, stoneCount)) return FailedDeal(stoneCount);
    TileKinds kinds = PlaceKinds(level, layout);
    return kinds.empty() ? FailedDeal(stoneCount) : Deal{std::move(kinds)};
}

StoneGraph MahjongGenerator::GenerateLevelStoneData(const Level& layout) {
    return StoneGraph(layout);
}

bool MahjongGenerator::ChooseCounts(int level, int stoneCount) {
    const GenLevelConfig& config = mCurLevelConfig;
    mTypeCount4 = CommonUtils::GetRandom(config.TypeCount4.min, config.TypeCount4.max + 1);
    // With 72 stones and 10 kinds of four, 32 stones remain for 16 kinds of two, 26 kinds in all.
    // The remainder must be even and not negative, or the tiles would not cover the board exactly.
    const int pairedStones = stoneCount - 4 * mTypeCount4;
    mTypeCount2 = pairedStones / 2;
    const CountRange upDown = PairPlacer::GroupRange(mTypeCount4, config.SameUpDownPercent);
    const CountRange leftRight = PairPlacer::GroupRange(mTypeCount4, config.SameLeftRightPercent);
    mMinSameUpDownCount = upDown.min;
    mMaxSameUpDownCount = upDown.max;
    mMinSameLeftRightCount = leftRight.min;
    mMaxSameLeftRightCount = leftRight.max;

    if (pairedStones < 0 || pairedStones % 2 != 0) {
        LogManager::LogError("关卡配置中的种类数和排布中的麻将数量没有对上，需要检查关卡配置有误！");
        return false;
    }
    if (const int limit = KindList::KindLimit(level, config.IsDailyLevel);
        mTypeCount2 + mTypeCount4 > limit) {
        Problems::Report(fmt::format("Level {} asks for {} kinds, but a deal holds at most {}", level,
                                     mTypeCount2 + mTypeCount4, limit));
        return false;
    }
    return true;
}

/// The accepted placement, else the last complete one, else nothing.
TileKinds MahjongGenerator::PlaceKinds(int level, const Level& layout) const {
    const CountRange upDownRange{mMinSameUpDownCount, mMaxSameUpDownCount};
    const CountRange leftRightRange{mMinSameLeftRightCount, mMaxSameLeftRightCount};
    StoneGraph graph = GenerateLevelStoneData(layout);
    PairPlacer placer(graph, mCurLevelConfig);
    TileKinds lastComplete;
    for (int attempt = 1; attempt <= ConstDefine::LEVEL_GEN_TRY_TIMES; ++attempt) {
        // The graph is built once and reused, so the kinds of the previous try must go first; the
        // placer only fills stones that have none.
        graph.SetAllTypes(StoneData::kNoKind);
        const TileKinds kinds =
            KindList::GenInitialTypeList(level, mTypeCount2, mTypeCount4, mCurLevelConfig);
        const int upDown = DrawWantedGroups(upDownRange);
        const int leftRight = DrawWantedGroups(leftRightRange);
        if (!placer.TryToGenLevelData(kinds, upDown, leftRight, kStepsPerStone * graph.Count(), false))
            continue;

        // Kept even if the checks below turn it down: should no later try succeed, a complete deal
        // with the wrong opening is still better than none.
        lastComplete = graph.Kinds();
        if (attempt > kStrictTries) break;
        // A finished board scores 2, 3 and 4 for two, three and four free tiles of a class. One of
        // each gives 9, which halves to 4 pairs at the start. No stone is still marked here, so
        // the kind passed for marked stones has no effect.
        const int startPairs = placer.CalCurCanMatchPairCount(StoneData::kMarked, false) / 2;
        if (mCurLevelConfig.StartPairRange.Contains(startPairs) &&
            placer.HasGroupsWithin(upDownRange, leftRightRange)) {
            break;
        }
    }
    return lastComplete;
}

TileKinds MahjongGenerator::GenShuffleTypeList(const Level& leftLevelData,
                                               const TileKinds& leftTypeList) const {
    const int stoneCount = leftLevelData.StoneCount();
    // Kinds and stones are matched by index, and a stone number must fit the index list. Otherwise
    // the tiles keep the kinds they have.
    if (stoneCount != std::ssize(leftTypeList) || stoneCount > StoneIndexList::kCapacity) {
        Problems::Report(
            fmt::format("Cannot shuffle {} kinds over {} stones", leftTypeList.size(), stoneCount));
        return leftTypeList;
    }
    return ShuffleDealer::GenShuffleTypeList(GenerateLevelStoneData(leftLevelData), leftTypeList,
                                             mCurLevelConfig);
}

void MahjongGenerator::Reset() {
    mTypeCount2 = mTypeCount4 = 0;
    mMinSameUpDownCount = mMaxSameUpDownCount = mMinSameLeftRightCount = mMaxSameLeftRightCount = 0;
    mTypeList.clear();
}

}  // namespace TileGame::Scripts
