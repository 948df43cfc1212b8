/*
 * Moves a matched pair from its place on the board to the midpoint between the tiles, then bumps
 * and fades it. Start sorts the tiles into left and right and builds one sequence with two moves
 * for each. When that completes, Bump runs, the fade is put on a timer, and onMeet is called;
 * onGone follows once both tiles have faded. Only the flight itself is returned, so completing it
 * leaves the bump and the fade to run on the scope.
 */
#include "game/play/PairFlight.h"

#include "engine/reactive/Timers.h"
#include "framework/constants/ConstDefine.h"
#include "framework/constants/Res.h"
#include "framework/utils/ViewExtensions.h"

namespace TileGame::Scripts {
namespace {

// Lengths are world units.
constexpr float kNearDistance = 4.0f;
constexpr float kNearStep = 1.2f;
constexpr float kFarStep = 1.0f;
// The tiles meet after 0.24 + 0.07 + 0.18 = 0.49 seconds. With the 0.05 before the fade and its
// 0.2, onGone comes at about 0.74.
constexpr float kApartSeconds = 0.24f;
constexpr float kPauseSeconds = 0.07f;
constexpr float kTogetherSeconds = 0.18f;

constexpr float kMeetingGap = 0.05f;
constexpr float kBumpScale = 0.8f;
constexpr float kBumpDistance = 0.04f;
constexpr float kBumpSeconds = 0.1f;

constexpr float kLeavesDelay = 0.04f;
constexpr float kLeavesScale = 0.7f;
constexpr float kLeavesDepth = -801.0f;
constexpr float kLeavesSeconds = 2.0f;

constexpr float kFadeDelay = 0.05f;
constexpr float kFadeSeconds = 0.2f;

struct Flyer {
    Ref<Tile> tile;
    float side;  // -1 on the left, 1 on the right.
    float depth;
    int sortingOrder;
};

using Flyers = std::array<Flyer, 2>;

float XOf(const Tile& tile) {
    return tile.transform().Position().x;
}

Flyers LeftThenRight(TilePair pair) {
    // Tiles with equal x, one above the other, still get a side each: the second goes left.
    if (XOf(*pair.first) >= XOf(*pair.second)) std::swap(pair.first, pair.second);
    return {Flyer{pair.first, -1.0f, -810.0f, 2}, Flyer{pair.second, 1.0f, -800.0f, 3}};
}

void Bump(const Flyers& flyers, Ref<Transform> place, Vec2 centre, BoardScope& scope) {
    const Sequence bump(scope);
    for (const Flyer& flyer : flyers) {
        flyer.tile->SetState(TileState::Moving);
        // Against the side, so towards the centre: each tile closes 0.04 of its 0.05 gap.
        const float x = XOf(*flyer.tile) - flyer.side * kBumpDistance;
        bump.Insert(0.0f, ScaleTo(flyer.tile, FlatScale(kBumpScale), kBumpSeconds).Ease(Ease::OutQuint))
            .Insert(0.0f, MoveXTo(flyer.tile, x, kBumpSeconds).Ease(Ease::Linear));
    }
    bump.InsertCallback(kLeavesDelay, [=, &scope] {
        Transform& leaves = scope.PlayEffect(Res::PREFAB_LEAF_SPREAD_VFX, *place, kLeavesSeconds).transform();
        leaves.SetLocalScale(kLeavesScale);
        leaves.SetPosition({centre, kLeavesDepth});
    });
}

void FadeOut(const TilePair& pair, BoardScope& scope, const Action& onGone) {
    using CorvaneAPIExtension::FadeToChildren;
    Sequence(scope)
        .Append(FadeToChildren(pair.first, 0.0f, kFadeSeconds, Ease::InQuad))
        .Join(FadeToChildren(pair.second, 0.0f, kFadeSeconds, Ease::InQuad))
        .OnComplete(onGone);
}

}  // namespace

Sequence PairFlight::Start(BoardScope& scope) const {
    const Flyers flyers = LeftThenRight(pair);
    const Vec2 centre = (pair.first->transform().Position() + pair.second->transform().Position()) * 0.5f;
    // Close tiles step out further. At x 2 and 5 the distance is 3, so they step 1.2 to 0.8 and
    // 6.2 before rushing towards 3.5.
    const float step = XOf(*flyers[1].tile) - XOf(*flyers[0].tile) <= kNearDistance ? kNearStep : kFarStep;
    // The width of a tile as the bump leaves it, in world units, so that the shrunken tiles end
    // nearly touching.
    const float bumpedWidth =
        boardScale * kBumpScale * ConstDefine::TILE_BG_SIZE_X / kCanvasUnitsPerWorldUnit;

    Sequence flight(scope);
    for (const Flyer& flyer : flyers) {
        flyer.tile->transform().SetParent(place, true);
        flyer.tile->SetMaxSortingLayer(flyer.sortingOrder);
        const Vec3 apart{XOf(*flyer.tile) + flyer.side * step, centre.y, flyer.depth};
        const Vec3 together{centre.x + flyer.side * (bumpedWidth * 0.5f + kMeetingGap), centre.y,
                            flyer.depth};
        flight.Insert(0.0f, MoveTo(flyer.tile, apart, kApartSeconds).Ease(Ease::InOutQuad))
            .Insert(kApartSeconds + kPauseSeconds,
                    MoveTo(flyer.tile, together, kTogetherSeconds).Ease(Ease::InQuad));
    }
    // Copies the record, which may be a temporary, as it is in Matcher::ClearPair.
    flight.OnComplete([=, *this, &scope] {
        Bump(flyers, place, centre, scope);
        Timers::After(scope, kFadeDelay, [*this, &scope] { FadeOut(pair, scope, onGone); });
        onMeet(centre);
    });
    return flight;
}

}  // namespace TileGame::Scripts
