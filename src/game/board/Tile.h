/// One tile of the board: its kind, its place and neighbours, the rule that says whether it is free, the
/// pointer on its collider and its own small effects. Tiles are pooled; `ResetData` makes one as good as new.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "game/TileKinds.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace TileGame::Scripts {

class Tile;
class TileLayer;

using TileList = std::vector<Ref<Tile>>;
using TilePair = std::pair<Ref<Tile>, Ref<Tile>>;

enum class TileState {
    None = 0,      ///< The board is being built or is entering.
    GameZone = 1,  ///< In play.
    Moving = 2,    ///< Leaving the board.
};

/// Scales a tile across and up only, since depth decides what is drawn over what.
constexpr Vec3 FlatScale(float scale) {
    return {scale, scale, 1.0f};
}

class Tile final : public Component {
public:
    Ref<SpriteRenderer> hintFlag;
    Ref<SpriteRenderer> mask;  ///< The selection highlight.
    Ref<SpriteRenderer> icon;
    Ref<SpriteRenderer> bg;
    /// Held by a tutorial step.
    bool isGuide = false;

    void Bind(Fields& fields) override;
    void ResetData();

    // What it shows.
    TileKind Type() const { return mType; }
    void SetType(TileKind type);
    /// The face of a tile of that kind in the player's set of tiles.
    static SpritePtr FaceSprite(TileKind type);
    /// The atlas of the player's set of tiles.
    static std::string SetAtlas();
    /// Reloads the face from the current tile theme.
    void ChangeTheme() { SetType(mType); }
    bool IsGolden() const { return mIsGolden; }
    void SetIsGolden(bool golden);
    /// Shows the plain body again, but keeps the flag.
    void ResetGoldenBg();

    // Where it lies. The coordinates count in tiles, y upwards; the `Int` forms in tenths of a tile.
    float X() const { return mX; }
    float Y() const { return mY; }
    int IntX() const;
    int IntY() const;
    void SetXY(Vec2 coordinates);
    int TileIndex() const { return mTileIndex; }
    void SetTileIndex(int index) { mTileIndex = index; }
    int LayerIndex() const { return mLayerIndex; }
    void SetLayerIndex(int index) { mLayerIndex = index; }
    /// The home position, local to the holder.
    Vec3 OriginalPos() const { return mOriginalPos; }
    void SetOriginalPos(Vec3 position) { mOriginalPos = position; }
    Transform* OriginalParent() const { return mOriginalParent; }
    void SetOriginalParent(Transform* holder) { mOriginalParent = holder; }
    TileLayer* OwnerTileLayer() const;
    void SetOwnerTileLayer(TileLayer* layer);
    /// The depths at which its shade and its body are drawn while it lies at home.
    void SetDrawDepths(float shade, float body);

    // Filled once for each board; cleared tiles stay in the lists.
    TileList& LeftAdjacentTiles() { return mLeftAdjacentTiles; }
    TileList& RightAdjacentTiles() { return mRightAdjacentTiles; }
    TileList& UpAdjacentTiles() { return mUpAdjacentTiles; }

    // Whether it can be played.
    TileState State() const { return mState; }
    void SetState(TileState state);
    bool FlagCleared() const { return mFlagCleared; }
    void SetFlagCleared(bool cleared) { mFlagCleared = cleared; }
    /// Present, active and not cleared.
    static bool IsLive(const Tile* tile) { return tile && !tile->mFlagCleared && tile->ActiveInHierarchy(); }
    /// Free, as `CheckTouchable` last found.
    bool Touchable() const { return mTouchable; }
    /// Under the flashlight the tile's grey follows.
    void SetTouchable(bool touchable);
    /// A tile is free when nothing lies on it and one of its sides is open.
    void CheckTouchable();
    /// Whether the layer above hides the whole face.
    bool CompleteCoverTile() const;
    /// The live upper neighbour at that place in tenths, or none.
    Tile* FindSpecialPosTile(int x, int y) const;
    bool IsResponseClick() const;

    // Selection.
    /// Not pressed and not highlighted.
    void Reset();
    void SetMaskVisible(bool visible);
    /// Deselects the game's selected tile when it is another one.
    void ResetLastSelectedTile();
    /// The drop of a dragged tile: it pairs with the match that it overlaps most, or glides home.
    void CheckTileWhenDrag();
    /// Deaf to the pointer, unmarked and at rest, so that a flight can take over.
    void LeaveBoard();

    // Effects.
    void ClickAnim();
    void HintAnim();
    void StopHintAnim();
    /// The hop with which the bomb's wave passes, `delay` seconds from now.
    void JumpAnim(float delay);
    void TopHierarchy();
    void ResumeHierarchy();
    void SetMaxSortingLayer(int order);
    void ResetSortingLayer();
    void SetSpriteGray(float rgb);
    // The grey shows whether the tile is free, and never changes it.
    void ShowGray();
    void HideGray();
    void ShowGrayWithFade();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void OnPointerDown();
    void OnPointerDrag();
    void OnPointerUp();
    void OnPointerExit();
    bool IsHeldByGuide() const;
    Tile* BestMatchUnderneath() const;

    void ShakeAnim();
    void GlideHome();
    void SnapHome();
    void StopMoving();
    void SetDepth(float z);
    void Tint(float rgb);

    Ref<BoxCollider2D> mCollider;
    Ref<Transform> mBody;
    Ref<Transform> mShade;
    Ref<Transform> mOriginalParent;
    Ref<TileLayer> mOwnerTileLayer;
    Vec3 mOriginalPos{0.0f};
    float mX = -1.0f;
    float mY = -1.0f;
    int mTileIndex = -1;
    int mLayerIndex = -1;
    TileList mLeftAdjacentTiles;
    TileList mRightAdjacentTiles;
    TileList mUpAdjacentTiles;

    TileKind mType = 0;
    TileState mState = TileState::None;
    bool mFlagCleared = false;
    bool mTouchable = true;
    bool mIsGolden = false;

    bool mIsMouseDown = false;
    bool mIsMouseDragging = false;
    std::optional<Vec2> mFirstDownPoint;  // World space.

    Tween mPunchPosTween;
    Tween mMoveTween;  // A glide or a hop.
    Tween mClickSeq;
    Tween mHintSeq;
    Tween mGrayTween;
};

}  // namespace TileGame::Scripts
