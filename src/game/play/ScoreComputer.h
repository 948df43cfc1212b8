/// The points of a cleared pair, which grow while pairs of one class follow each other.
#pragma once

#include "game/TileKinds.h"

namespace TileGame::Scripts {

class ScoreComputer {
public:
    /// Registers a cleared pair and gives its points.
    int UpdateClearType(ClearType clearType);
    int ComputeCurrentScore() const;
    void Reset() { *this = {}; }

    ClearType CurClearType() const { return mCurClearType; }
    /// 0 for the first pair of a run.
    int ClearComboCount() const { return mClearComboCount; }

private:
    ClearType mCurClearType = ClearType::None;
    int mClearComboCount = 0;
};

}  // namespace TileGame::Scripts
