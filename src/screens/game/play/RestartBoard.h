/// Giving up the running board, as several windows offer it.
#pragma once

namespace Corvane::UI {

/// The golden tiles collected on this board, which count for the golden rush only once it is won.
int GoldenTilesAtStake();
/// Deals the same level or date again. The golden tiles at stake are lost. A board that has been won
/// since the player asked stays won.
void RestartBoard();

}  // namespace Corvane::UI
