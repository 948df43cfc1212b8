/// Scales the board to the play area and centres it between the play screen's bars, and does so again,
/// with an animation, once enough of it has been cleared. Lengths are canvas units.
#pragma once

#include "game/board/Board.h"

namespace TileGame::Scripts {

class TileGameView;

class BoardFitter {
public:
    explicit BoardFitter(Board& board) : mBoard(board) {}

    float CurScale() const { return mCurScale; }
    void Reset();

    /// Puts the board in place at once. Only a normal game may have the largest scale.
    void Fit(TileGameView& view, bool isNormalGame);
    /// After a cleared pair: moves the board if its best place or scale is far from the present one.
    void CheckRootTransformPivotShift();

private:
    /// The tiles that reach furthest out on each side.
    struct Extremes {
        const Tile* left = nullptr;
        const Tile* right = nullptr;
        const Tile* bottom = nullptr;
        const Tile* top = nullptr;

        /// The rectangle through their centres on a board of that scale.
        Rect Centres(float scale) const;
    };

    Extremes GetMinMaxTile() const;
    float ComputeScale(const Rect& centres) const;
    Vec2 ComputeShift(float scale) const;
    bool CheckMoveThreshold(Vec2 newShift) const;
    bool CheckScaleThreshold(float newScale) const;
    Vec3 RootPosition() const;

    Board& mBoard;
    Ref<Transform> mRoot;
    Ref<Transform> mTopTilePlace;
    Tween mRefit;
    float mMaxScale = 1.0f;
    float mCurScale = 1.0f;
    Vec2 mCurShift{0.0f};  // The difference between the free space on opposite sides.
};

}  // namespace TileGame::Scripts
