#include "game/play/ScoreComputer.h"

#include <algorithm>

namespace TileGame::Scripts {
namespace {

struct ScoreTable {
    std::vector<int> points;  // By combo count.
    int step = 0;             // Added for each pair beyond them.
};

ScoreTable TableOf(ClearType clearType) {
    switch (clearType) {
        case ClearType::Bamboo:
        case ClearType::Dot:
        case ClearType::Char:
            return {{10, 20, 25, 30, 40, 50, 65, 80}, 15};
        case ClearType::Dragon:
            return {{25, 50, 55, 60}, 5};
        case ClearType::Wind:
            return {{15, 30, 35, 40}, 5};
        case ClearType::Flower:
        case ClearType::Season:
            return {{50, 100}, 0};
        default:
            return {{0}, 0};
    }
}

}  // namespace

int ScoreComputer::UpdateClearType(ClearType clearType) {
    mClearComboCount = clearType == mCurClearType ? mClearComboCount + 1 : 0;
    mCurClearType = clearType;
    return ComputeCurrentScore();
}

int ScoreComputer::ComputeCurrentScore() const {
    const ScoreTable table = TableOf(mCurClearType);
    const int row = std::min(mClearComboCount, static_cast<int>(table.points.size()) - 1);
    return table.points[row] + table.step * (mClearComboCount - row);
}

}  // namespace TileGame::Scripts
