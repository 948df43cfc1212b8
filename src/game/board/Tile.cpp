/*
 * Holds a tile's look, place and neighbours, and derives from them whether it is free. A pooled
 * tile goes through ResetData before it gets a new kind, place and neighbour lists. Cleared
 * neighbours are not removed but skipped by IsLive at each query, so CheckTouchable has to run
 * again after a tile near it is cleared.
 */
#include "game/board/Tile.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "framework/constants/ConstDefine.h"
#include "framework/constants/Res.h"
#include "framework/res/AssetLoader.h"
#include "framework/utils/ViewExtensions.h"
#include "game/board/TileLayer.h"
#include "game/play/GameManager.h"
#include "player/UserProxy.h"

namespace TileGame::Scripts {
namespace {

using ConstDefine::HALF_TILE_UNIT_INT;
using ConstDefine::TILE_UNIT_INT;

/// Before the whole board, so that no neighbour hides a part of the frame.
constexpr float kHighlightDepth = -250.0f;

// False for an empty list, so a side that never had a neighbour counts as open.
bool AnyLive(const TileList& tiles) {
    return std::any_of(tiles.begin(), tiles.end(), Tile::IsLive);
}

SpritePtr BodySprite(bool golden) {
    return AssetLoader::LoadSprite(golden ? "tex_bg_golden" : "tex_bg_white", Res::ATLAS_TILES_1);
}

}  // namespace

void Tile::Bind(Fields& fields) {
    fields(FIELD(hintFlag));
    fields(FIELD(mask));
    fields(FIELD(icon));
    fields(FIELD(bg));
    fields("body", mBody);
    fields("shade", mShade);
    fields("collider", mCollider);
}

// Subscribed here and not in ResetData, so that reuse adds no second handler.
void Tile::Awake() {
    mCollider->onPointerDown.Subscribe(*this, [this] { OnPointerDown(); });
    mCollider->onPointerDrag.Subscribe(*this, [this] { OnPointerDrag(); });
    mCollider->onPointerUp.Subscribe(*this, [this] { OnPointerUp(); });
    mCollider->onPointerExit.Subscribe(*this, [this] { OnPointerExit(); });
}

void Tile::OnDisable() {
    for (const Tween& tween : {mPunchPosTween, mMoveTween, mClickSeq, mHintSeq, mGrayTween}) tween.Kill();
}

// The kind and the home position are not touched, so the next board has to set them itself.
void Tile::ResetData() {
    mFlagCleared = false;
    mX = mY = -1.0f;
    mTileIndex = mLayerIndex = -1;
    mOwnerTileLayer = nullptr;
    mOriginalParent = nullptr;
    mState = TileState::None;
    mTouchable = true;
    isGuide = false;
    mLeftAdjacentTiles.clear();
    mRightAdjacentTiles.clear();
    mUpAdjacentTiles.clear();

    mIsMouseDragging = false;
    mFirstDownPoint.reset();
    // LeaveBoard switched it off.
    mCollider->SetEnabled(true);
    Reset();
    StopMoving();
    StopHintAnim();

    SetIsGolden(false);
    HideGray();
    ResetSortingLayer();
    CorvaneAPIExtension::OpaqueChildren(this, true);
    CorvaneAPIExtension::SetChildrenLayer(this, 0);
    transform().SetLocalPosition(Vec3(0.0f));
    SetActive(true);
}

void Tile::SetType(TileKind type) {
    mType = type;
    icon->sprite = FaceSprite(type);
}

SpritePtr Tile::FaceSprite(TileKind type) {
    return AssetLoader::LoadSprite(fmt::format("icon{}.png", type), SetAtlas());
}

std::string Tile::SetAtlas() {
    return fmt::format("Assets/Game/GameRes/Atlas/atlas_tiles_{}.spriteatlas", Player().CurTileThemeIndex());
}

void Tile::SetIsGolden(bool golden) {
    mIsGolden = golden;
    bg->sprite = BodySprite(golden);
}

void Tile::ResetGoldenBg() {
    if (mIsGolden) bg->sprite = BodySprite(false);
}

// Whole tenths can be compared exactly when neighbours are looked up: 2.5 becomes 25.
int Tile::IntX() const {
    return static_cast<int>(mX * TILE_UNIT_INT);
}

int Tile::IntY() const {
    return static_cast<int>(mY * TILE_UNIT_INT);
}

void Tile::SetXY(Vec2 coordinates) {
    mX = coordinates.x;
    mY = coordinates.y;
}

TileLayer* Tile::OwnerTileLayer() const {
    return mOwnerTileLayer;
}

void Tile::SetOwnerTileLayer(TileLayer* layer) {
    mOwnerTileLayer = layer;
}

// Needs the home position first. The depths are given in the holder's space and turned into
// offsets from the tile: with home at -3, a body depth of -10 becomes a local -7.
void Tile::SetDrawDepths(float shade, float body) {
    mShade->SetLocalPosition({0.0f, 0.0f, shade - mOriginalPos.z});
    mBody->SetLocalPosition({0.0f, 0.0f, body - mOriginalPos.z});
    mask->transform().SetLocalPosition({0.0f, 0.0f, kHighlightDepth - mOriginalPos.z});
}

void Tile::SetState(TileState state) {
    mState = state;
    if (state == TileState::Moving) TopHierarchy();
}

void Tile::SetTouchable(bool touchable) {
    mTouchable = touchable;
    // Outside the flashlight just the flag changes, and blocked tiles get no grey.
    if (!GameManager::Instance().IsFlashLight()) return;
    touchable ? HideGray() : ShowGrayWithFade();
}

void Tile::CheckTouchable() {
    // One live neighbour on each side is enough to block. With the left one cleared and the right
    // one live, the tile is free unless something lies on it.
    const bool hemmedIn = AnyLive(mLeftAdjacentTiles) && AnyLive(mRightAdjacentTiles);
    SetTouchable(!AnyLive(mUpAdjacentTiles) && !hemmedIn);
}

bool Tile::CompleteCoverTile() const {
    const auto above = [this](int right, int up) {
        return FindSpecialPosTile(IntX() + right * HALF_TILE_UNIT_INT, IntY() + up * HALF_TILE_UNIT_INT);
    };
    // Four arrangements count: one tile straight above, two shifted half a tile up and down, two
    // shifted left and right, or four at the corners. For a tile at (20, 30) in tenths, live upper
    // tiles at (20, 35) and (20, 25) make the second.
    return above(0, 0) || (above(0, 1) && above(0, -1)) || (above(-1, 0) && above(1, 0)) ||
           (above(-1, 1) && above(1, 1) && above(-1, -1) && above(1, -1));
}

Tile* Tile::FindSpecialPosTile(int x, int y) const {
    for (Tile* upper : mUpAdjacentTiles) {
        // Cleared tiles remain in the list, so a matching place alone is not enough.
        if (IsLive(upper) && upper->IntX() == x && upper->IntY() == y) return upper;
    }
    return nullptr;
}

void Tile::Reset() {
    mIsMouseDown = false;
    SetMaskVisible(false);
}

void Tile::SetMaskVisible(bool visible) {
    mask->SetActive(visible);
}

// The tile stays deaf to the pointer until ResetData enables its collider again.
void Tile::LeaveBoard() {
    StopMoving();
    mClickSeq.Kill();
    StopHintAnim();
    SetMaskVisible(false);
    SetSpriteGray(1.0f);
    mCollider->SetEnabled(false);
}

}  // namespace TileGame::Scripts
