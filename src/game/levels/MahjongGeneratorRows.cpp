// The generator's side that reads the tables: which layout is played, and under which parameters.

#include <fmt/core.h>

#include "engine/core/Problems.h"
#include "engine/core/Value.h"
#include "framework/constants/ConstDefine.h"
#include "framework/table/TableManager.h"
#include "framework/utils/CommonUtils.h"
#include "game/levels/MahjongGenerator.h"

namespace TileGame::Scripts {
namespace {

// Both ends can be drawn; the caller adds 1 to the last because `GetRandom` excludes its upper
// bound.
constexpr int kFirstReplayLevel = 101;
constexpr int kLastReplayLevel = 5899;

// Accepts 2 and 5 or 3 and 3, but throws for 5 and 2, for a negative low value or for a single
// number. Values after the second are ignored. Later code relies on the order when it draws
// between the two.
CountRange ReadRange(const std::vector<int>& list, std::string_view column) {
    if (list.size() < 2 || list[0] < 0 || list[0] > list[1]) {
        throw DataError(fmt::format("{} needs a low and a high value", column));
    }
    return {list[0], list[1]};
}

/// False, with a problem reported and the parameters emptied, when the row is missing or malformed.
template <class Row>
bool ReadRow(const Row* row, const std::string& rowName, GenLevelConfig& config) {
    try {
        if (!row) throw DataError("there is no such row");
        // The whole set is built before it is assigned, and a throwing range leads to the handler,
        // which empties it. So the parameters never mix two rows. The row's type alone decides
        // whether the level counts as daily.
        config = {
            .TypeCount4 = ReadRange(row->TypeCount4, "TypeCount4"),
            .DiffParam = row->DiffParam,
            .DisChoosePercent = ReadRange(row->DisChoosePercent, "DisChoosePercent"),
            .SplitPercent = row->SplitPercent,
            .SameUpDownPercent = row->SameUpDownPercent,
            .SameLeftRightPercent = row->SameLeftRightPercent,
            .StartPairRange = ReadRange(row->StartPairRange, "StartPairRange"),
            .IsDailyLevel = std::is_same_v<Row, Tab_Challengelevel>,
        };
        return true;
    } catch (const DataError& failure) {
        Problems::Report(fmt::format("Cannot use {}: {}", rowName, failure.what()));
        config = {};
        return false;
    }
}

bool ReadLevelRow(int level, GenLevelConfig& config) {
    return ReadRow(TableManager::GetLevelconfigByID(level), fmt::format("levelconfig row {}", level), config);
}

/// The row of that very date, else the one that serves its day in every year.
const Tab_Challengelevel* FindDailyRow(const TimeTool::Date& date) {
    const Tab_Challengelevel* row = TableManager::GetChallengelevelByID(date.ToStringPad0());
    // For 5 March the second key is 00000305, with zeros in place of the year.
    return row ? row
               : TableManager::GetChallengelevelByID(fmt::format("0000{:02}{:02}", date.Month, date.Day));
}

}  // namespace

int MahjongGenerator::InitNormalLevelConfig(int level, int& replayLevel) {
    if (level > ConstDefine::CUR_MAX_LEVEL) {
        // A `replayLevel` of 250 gives 250 again, so a restart meets the same layout. A negative
        // one draws a new number.
        level =
            replayLevel >= 0 ? replayLevel : CommonUtils::GetRandom(kFirstReplayLevel, kLastReplayLevel + 1);
    }
    if (!ReadLevelRow(level, mCurLevelConfig)) return kNoLayout;
    // Written only after the row was read, so a failed read leaves the caller's value alone. It is
    // also set for an ordinary level, hence a caller that wants a fresh draw later must put it
    // back to -1.
    replayLevel = level;
    return level;
}

int MahjongGenerator::InitDailyLevelConfig(const TimeTool::Date& date) {
    const Tab_Challengelevel* row = FindDailyRow(date);
    // `row` may be null here, but `ReadRow` then gives false and `LevelId` is not touched.
    return ReadRow(row, "challengelevel row " + date.ToStringPad0(), mCurLevelConfig) ? row->LevelId
                                                                                      : kNoLayout;
}

void MahjongGenerator::InitNormalLevelConfigForWinRateRun(int level, int abTestLevelID) {
    mForceInABTestGroupID = abTestLevelID;
    ReadLevelRow(level, mCurLevelConfig);
}

void MahjongGenerator::InitDailyLevelConfigForWinRateRun(const std::string& dailyLevelId) {
    ReadRow(TableManager::GetChallengelevelByID(dailyLevelId), "challengelevel row " + dailyLevelId,
            mCurLevelConfig);
}

const TileKinds& MahjongGenerator::GenerateDailyLevelTypeList(const TimeTool::Date& date) {
    // Cleared first, so a date without a row gives an empty list and not the previous deal. The
    // reference returned is to this member: the next call, `Generate` or `Reset` changes what the
    // caller sees.
    mTypeList.clear();
    if (const Tab_Challengelevel* row = FindDailyRow(date)) {
        mTypeList.assign(row->LevelData.begin(), row->LevelData.end());
    }
    return mTypeList;
}

}  // namespace TileGame::Scripts
