/// Giving up the running board, as several windows offer it.
#pragma once

namespace Corvane::UI {

/// The golden tiles collected on this board, which count for the golden rush only once it is won.
int GoldenTilesAtStake();
/// Deals the same level or date again. The golden tiles at stake are lost.
void RestartBoard();

}  // namespace Corvane::UI
