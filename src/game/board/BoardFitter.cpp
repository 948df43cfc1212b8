/*
 * Derives one scale and one shift for the whole board from its outermost tiles. Fit applies them
 * at once and stores the root, the top tile place and the largest scale, so it must run before
 * CheckRootTransformPivotShift, which animates to a new fit only past a threshold. Both work out
 * the scale first, since the shift depends on it. The stored shift is twice the distance to move,
 * and RootPosition halves it.
 */
#include "game/board/BoardFitter.h"

#include <glm/common.hpp>

#include "engine/anim/Tweens.h"
#include "engine/core/Application.h"
#include "framework/constants/ConstDefine.h"
#include "framework/scene/CustomParam.h"
#include "framework/ui/UIManager.h"
#include "game/board/BoardBuilder.h"
#include "game/board/TileGameView.h"
#include "services/device/NativeManager.h"

namespace TileGame::Scripts {
namespace {

using namespace ConstDefine;

constexpr float kWidthMargin = 50.0f;
constexpr float kReservedHeight = 680.0f;
constexpr float kReservedHeightWithNotch = 780.0f + NOTCH_SCR_DOWN_SHIFT;
constexpr float kMinScale = 0.5f;
constexpr float kMaxNormalScale = 1.05f;
constexpr float kMaxOtherScale = 1.02f;
// Added to the doubled shift, so the root itself drops by 64 canvas units.
constexpr float kUnmeasuredShift = -128.0f;  // From the middle, until the bars are measured.

constexpr Vec2 kMoveThreshold{0.3f, 0.1f};  // Of the screen's pixels.
constexpr float kScaleThreshold = 0.3f;
constexpr float kRefitSeconds = 0.8f;

Vec2 GetTileRealPosition(const Tile& tile, float scale) {
    return BoardBuilder::PlaceOf({tile.X(), tile.Y()}, tile.LayerIndex(), scale) * kCanvasUnitsPerWorldUnit;
}

/// Widens a rectangle through tile centres to the tiles' edges, their thickness included.
Rect Outline(const Rect& centres, float scale) {
    const Vec2 half = Vec2(TILE_BG_SIZE_X, TILE_BG_SIZE_Y) * scale * 0.5f;
    return {centres.min - half - Vec2(0.0f, TILE_BG_BOTTME_DELTA_Y),
            centres.max + half + Vec2(TILE_BG_RIGHT_DELTA_X, 0.0f)};
}

// The list must not be empty, as its first tile seeds the bounds.
Rect HomeBounds(const TileList& tiles) {
    Rect bounds{tiles.front()->OriginalPos(), tiles.front()->OriginalPos()};
    for (const Tile* tile : tiles) {
        const Vec2 home = tile->OriginalPos();
        bounds = {glm::min(bounds.min, home), glm::max(bounds.max, home)};
    }
    return {bounds.min * kCanvasUnitsPerWorldUnit, bounds.max * kCanvasUnitsPerWorldUnit};
}

}  // namespace

// The places are worked out anew for each scale, because a layer's shift does not grow with the
// grid.
Rect BoardFitter::Extremes::Centres(float scale) const {
    return {{GetTileRealPosition(*left, scale).x, GetTileRealPosition(*bottom, scale).y},
            {GetTileRealPosition(*right, scale).x, GetTileRealPosition(*top, scale).y}};
}

void BoardFitter::Reset() {
    mCurScale = 1.0f;
    mCurShift = Vec2(0.0f);
}

void BoardFitter::Fit(TileGameView& view, bool isNormalGame) {
    const TileList tiles = mBoard.Tiles();
    if (tiles.empty()) return;
    // A refit still running would drag the root away from the place set below.
    mRefit.Kill();
    mRoot = view.tileRootTransform;
    mTopTilePlace = view.topTilePlace;
    mMaxScale = isNormalGame ? kMaxNormalScale : kMaxOtherScale;

    mCurScale = ComputeScale(HomeBounds(tiles));
    mCurShift = ComputeShift(mCurScale);
    const CustomParam& scene = *CustomParam::Instance();
    if (scene.TopBorderPosY() == 0.0f || scene.BottomBorderPosY() == 0.0f) mCurShift.y += kUnmeasuredShift;

    mRoot->SetLocalScale(FlatScale(mCurScale));
    mTopTilePlace->SetLocalScale(FlatScale(mCurScale));
    mRoot->SetPosition(RootPosition());
}

void BoardFitter::CheckRootTransformPivotShift() {
    const Extremes extremes = GetMinMaxTile();
    if (!extremes.left) return;
    const float scale = ComputeScale(extremes.Centres(1.0f));
    const Vec2 shift = ComputeShift(scale);
    if (!CheckMoveThreshold(shift) && !CheckScaleThreshold(scale)) return;

    // Stored before the tweens are made: RootPosition reads the new shift, and the next check must
    // compare with the target, not with a half-way state.
    mCurScale = scale;
    mCurShift = shift;
    mRefit.Kill();
    mRefit = Sequence(mBoard.Scope())
                 .Append(ScaleTo(mRoot, FlatScale(scale), kRefitSeconds).Ease(Ease::OutCubic))
                 .Join(ScaleTo(mTopTilePlace, FlatScale(scale), kRefitSeconds).Ease(Ease::OutCubic))
                 .Join(MoveTo(mRoot, RootPosition(), kRefitSeconds).Ease(Ease::OutCubic))
                 .OnComplete([this] { mBoard.CheckTileMaskRelation(); });
}

BoardFitter::Extremes BoardFitter::GetMinMaxTile() const {
    const TileList tiles = mBoard.Tiles();
    if (tiles.empty()) return {};
    // Upper layers are shifted left and up, so they win the ties on those two sides.
    Extremes extremes{tiles.front(), tiles.front(), tiles.front(), tiles.front()};
    // On a tie the later tile takes the left and the top, while the earlier one keeps the right
    // and the bottom. This counts on lower layers coming first in the list.
    for (const Tile* tile : tiles) {
        if (tile->X() <= extremes.left->X()) extremes.left = tile;
        if (tile->X() > extremes.right->X()) extremes.right = tile;
        if (tile->Y() < extremes.bottom->Y()) extremes.bottom = tile;
        if (tile->Y() >= extremes.top->Y()) extremes.top = tile;
    }
    return extremes;
}

float BoardFitter::ComputeScale(const Rect& centres) const {
    const bool hasNotch = NativeManager::Instance().IsNotchScreen();
    const Vec2 reserved{kWidthMargin, hasNotch ? kReservedHeightWithNotch : kReservedHeight};
    // The tighter direction decides. An outline of 1000 by 1000 in a game size of 1080 by 1920
    // without a notch gives rates of 1.03 and 1.24, so a normal game gets 1.03 and another is
    // capped at 1.02.
    const Vec2 rate = (UI::Windows().GetRealGameSize() - reserved) / Outline(centres, 1.0f).Size();
    return std::clamp(std::min(rate.x, rate.y), kMinScale, mMaxScale);
}

Vec2 BoardFitter::ComputeShift(float scale) const {
    const Rect outline = Outline(GetMinMaxTile().Centres(scale), scale);
    const CustomParam& scene = *CustomParam::Instance();
    const float borders = (scene.TopBorderPosY() + scene.BottomBorderPosY()) * kCanvasUnitsPerWorldUnit;
    // Sums stand in for middles, which doubles the result. With an outline from -300 to 500 and
    // borders adding up to 100, the shift is -100; the root moves by -50 and the outline's middle
    // lands on 50, halfway between the bars.
    return Vec2(0.0f, borders) - (outline.min + outline.max);
}

bool BoardFitter::CheckMoveThreshold(Vec2 newShift) const {
    const Vec2 distance = glm::abs(newShift - mCurShift);
    // A screen of 1000 by 2000 gives limits of 300 and 200 for the doubled shift, hence 150 and
    // 100 for the root's own move.
    const Vec2 threshold = kMoveThreshold * Vec2(Application::Instance().ScreenSize());
    return distance.x > threshold.x || distance.y > threshold.y;
}

bool BoardFitter::CheckScaleThreshold(float newScale) const {
    // The change is relative: from 0.8 the scale has to reach about 1.04. The divisor cannot be 0,
    // as it is either 1 or a clamped scale.
    return std::abs(newScale - mCurScale) / mCurScale >= kScaleThreshold;
}

Vec3 BoardFitter::RootPosition() const {
    return {mCurShift * 0.5f / kCanvasUnitsPerWorldUnit, mRoot->Position().z};
}

}  // namespace TileGame::Scripts
