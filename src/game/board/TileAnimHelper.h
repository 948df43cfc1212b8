/// The way a board comes in (growing layer by layer, or dropping row by row, as the player's settings
/// say), and the way the play screen goes out.
#pragma once

#include "framework/core/Singleton.h"
#include "game/board/TileLayer.h"

namespace TileGame::Scripts {

class TileAnimHelper final : public Singleton<TileAnimHelper> {
public:
    /// Puts the tiles where their entry starts.
    void PrepareLayersParam(const TileLayerList& tileLayers) const;
    /// Opens the play screen and brings the tiles in. The animation ends silently with `board`.
    void ExecuteTileLayerEnterAnim(const TileLayerList& tileLayers, Owner board,
                                   Action onAllAnimCompleted) const;

    /// Closes the play screen with its animation, from the next frame.
    void UIExitAnim(Action completedCallback = {}) const;

private:
    friend Singleton;
    TileAnimHelper() = default;
};

}  // namespace TileGame::Scripts
