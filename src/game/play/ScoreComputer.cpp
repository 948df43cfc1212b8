/*
 * Scores a cleared pair from a table chosen by its class, at a row given by how many pairs of that
 * class came just before it.
 */
#include "game/play/ScoreComputer.h"

#include <algorithm>
#include <map>

namespace TileGame::Scripts {
namespace {

struct ScoreTable {
    std::vector<int> points;  // By combo count.
    int step = 0;             // Added for each pair beyond them.
};

const ScoreTable kSuitScores{{10, 20, 25, 30, 40, 50, 65, 80}, 15};
const ScoreTable kBonusScores{{50, 100}, 0};

const std::map<ClearType, ScoreTable> mScoreDict{
    {ClearType::Bamboo, kSuitScores},         {ClearType::Dot, kSuitScores},
    {ClearType::Char, kSuitScores},           {ClearType::Dragon, {{25, 50, 55, 60}, 5}},
    {ClearType::Wind, {{15, 30, 35, 40}, 5}}, {ClearType::Flower, kBonusScores},
    {ClearType::Season, kBonusScores},
};

}  // namespace

int ScoreComputer::UpdateClearType(ClearType clearType) {
    mClearComboCount = clearType == mCurClearType ? mClearComboCount + 1 : 0;
    mCurClearType = clearType;
    return ComputeCurrentScore();
}

int ScoreComputer::ComputeCurrentScore() const {
    const auto entry = mScoreDict.find(mCurClearType);
    // None has no table, so the score before the first pair is 0.
    if (entry == mScoreDict.end()) return 0;
    const ScoreTable& table = entry->second;
    // Past the table the last row is kept and the step added: a ninth Bamboo pair has count 8 and
    // row 7, and gives 80 + 15 * 1 = 95. Flowers stay at 100.
    const int row = std::min(mClearComboCount, static_cast<int>(table.points.size()) - 1);
    return table.points[row] + table.step * (mClearComboCount - row);
}

}  // namespace TileGame::Scripts
