/// The selection, and the life of a matched pair: it leaves the board, flies together, scores and fades.
#pragma once

#include "engine/core/Lifetime.h"
#include "game/board/Tile.h"
#include "game/play/BumpSounds.h"
#include "game/play/ScoreComputer.h"

namespace TileGame::Scripts {

struct Play;

class Matcher {
public:
    explicit Matcher(Play& play) : mPlay(play) {}

    /// For a new board: no last pair and no combo.
    void Reset();

    Tile* SelectedTile() const { return mSelectedTile; }
    void SetSelectedTile(Tile* tile) { mSelectedTile = tile; }
    void Deselect();
    const TilePair& CurClearTileTuple() const { return mCurClearTileTuple; }

    void ClickTile(Tile* tile);
    /// Clears two matching tiles, free or not, whatever is selected. The callback runs when they have faded,
    /// before the result is tested.
    void ClearPair(const TilePair& pair, Action clearCompleteCallback = {});
    /// Brings every pair in flight together now, so that its points and counts are in what is saved next.
    void SettleFlights();

private:
    void OnMeet(const TilePair& pair, Vec2 centre);
    void CountGolden(const TilePair& pair) const;
    void ShowScoreAnim(Vec2 pos, int score) const;
    void OnGone(const TilePair& pair, const Action& clearCompleteCallback);

    Play& mPlay;
    Ref<Tile> mSelectedTile;
    TilePair mCurClearTileTuple;
    ScoreComputer mScoreComputer;
    BumpSounds mBumpSounds;
    Scope mFlights;  ///< What the pairs' flights are tied to besides their board.
};

}  // namespace TileGame::Scripts
