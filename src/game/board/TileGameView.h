/// The board's place in the scene: what tiles and effects are put under, the background behind them, and
/// the trails that turn tiles golden.
#pragma once

#include "game/board/Tile.h"

namespace TileGame::Scripts {

class BoardScope;

class TileGameView final : public Component {
public:
    /// Where the golden trails start; the play screen moves it.
    Ref<Transform> goldenVFXTrans;
    Ref<Transform> tileRootTransform;
    Ref<SpriteRenderer> gameBg;
    /// Holds the pairs in flight, at the board's scale.
    Ref<Transform> topTilePlace;

    void Bind(Fields& fields) override;

    /// Shows the blurred picture of the selected theme.
    void ChangeInGameBg();
    /// Makes the background cover the screen.
    void HandleBgScale();

    /// Flies a trail to each tile, which turns golden when it has arrived.
    void PlayGoldenComeoutTrailVFX(const TileList& tiles, BoardScope& scope);

protected:
    void Awake() override;

private:
    void SendTrail(Ref<Tile> tile, BoardScope& scope);
};

}  // namespace TileGame::Scripts
