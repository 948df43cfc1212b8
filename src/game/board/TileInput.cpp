// How a tile answers the pointer: taps, blocked taps, dragging and dropping.

#include <utility>

#include "engine/input/EventSystem.h"
#include "engine/mvc/Notification.h"
#include "engine/render/Camera.h"
#include "framework/constants/NotiName.h"
#include "framework/constants/Res.h"
#include "game/board/Tile.h"
#include "game/play/GameManager.h"
#include "player/UserProxy.h"

namespace TileGame::Scripts {
namespace {

constexpr float kDragThreshold = 0.05f;  // World units.
constexpr float kDragDepth = -300.0f;

Vec2 PointerInWorld() {
    return Camera::Main()->ScreenToWorldPoint(Input::PointerPosition());
}

}  // namespace

bool Tile::IsHeldByGuide() const {
    const int level = Player().CurLevel();
    return isGuide && (level == 1 || GameManager::IsSpecialMahjongGuideLevel(level));
}

// Asked again at each pointer event, because the game or the tile may change between press and
// release. A paused game still counts as in play.
bool Tile::IsResponseClick() const {
    const GameState game = GameManager::Instance().GameState();
    const bool inPlay = game == GameState::Running || game == GameState::Pause;
    return inPlay && mState != TileState::Moving && mTouchable && !mFlagCleared && !IsHeldByGuide();
}

void Tile::OnPointerDown() {
    if (EventSystem::IsPointerOverUI()) return;
    if (IsResponseClick()) {
        mIsMouseDown = true;
        mFirstDownPoint = PointerInWorld();
    } else if (mState == TileState::GameZone && !mTouchable && !IsHeldByGuide()) {
        // Completing runs `SnapHome`, so the next shake starts from home and not from mid-swing.
        mPunchPosTween.Complete();
        Notifier::SendNotification(NotiName::PLAY_SOUND, Res::SOUND_UI_ERRORSHAKE);
        if (!CompleteCoverTile()) ShakeAnim();
    }
}

void Tile::OnPointerDrag() {
    if (!mFirstDownPoint || !IsResponseClick()) return;
    GameManager& game = GameManager::Instance();
    // A tile that matches the selection is taken at once, before it has moved at all. Once a drag
    // has begun, this tile is the selection itself and the test is passed over.
    if (game.SelectedTile() != this && GameManager::CheckTileCanbeClear(game.SelectedTile(), this)) {
        return game.ClickTile(this);
    }

    const Vec2 pointer = PointerInWorld();
    // Measured from the press point, a move of (0.04, 0.04) is about 0.057 long and starts the
    // drag; (0.03, 0.03) with 0.042 does not.
    if (!mIsMouseDragging && Length(pointer - *mFirstDownPoint) > kDragThreshold) {
        mIsMouseDragging = true;
        StopMoving();
        // Must come before the new selection: otherwise it would find this tile selected, return
        // at once, and leave the old one marked.
        ResetLastSelectedTile();
        game.SetSelectedTile(this);
        SetMaskVisible(true);
    }
    if (mIsMouseDragging) transform().SetPosition({pointer, kDragDepth});
}

void Tile::OnPointerUp() {
    // Both flags are cleared before any return, so no press outlives its release.
    const bool wasPressed = std::exchange(mIsMouseDown, false);
    const bool wasDragged = std::exchange(mIsMouseDragging, false);
    mFirstDownPoint.reset();

    if (!IsResponseClick()) {
        // The game has stopped under the player's finger; the tile must not hang in the air.
        if (wasDragged && !mFlagCleared) GlideHome();
    } else if (wasDragged) {
        CheckTileWhenDrag();
    } else if (wasPressed) {
        // Tiles outside the game zone still bounce, but send no click.
        ClickAnim();
        if (mState != TileState::GameZone) return;
        Notifier::SendNotification(NotiName::PLAY_SOUND, Res::SOUND_UI_SELECT);
        GameManager::Instance().ClickTile(this);
    }
}

void Tile::OnPointerExit() {
    if (!mIsMouseDown || !IsResponseClick()) return;
    // The release no longer counts as a tap, but `mFirstDownPoint` stays, so a drag can leave the
    // tile and go on.
    mIsMouseDown = false;
    if (!mHintSeq.Active()) ResumeHierarchy();
}

void Tile::ResetLastSelectedTile() {
    GameManager& game = GameManager::Instance();
    Tile* selected = game.SelectedTile();
    if (!selected || selected == this) return;
    selected->SetMaskVisible(false);
    selected->StopMoving();
    selected->SnapHome();
    game.SetSelectedTile(nullptr);
}

void Tile::CheckTileWhenDrag() {
    Tile* match = BestMatchUnderneath();
    if (!match) return GlideHome();
    // A shuffle or the bomb may have dropped the selection during the drag.
    GameManager::Instance().SetSelectedTile(this);
    GameManager::Instance().ClickTile(match);
}

Tile* Tile::BestMatchUnderneath() const {
    const GameManager& game = GameManager::Instance();
    Tile* best = nullptr;
    float bestArea = 0.0f;
    for (Tile* candidate : game.GetAllTouchableTiles()) {
        if (candidate == this || !GameManager::CheckTileCanbeClear(this, candidate)) continue;
        // Taking a held tile would leave the tutorial's other tile without a partner.
        if (candidate->IsHeldByGuide()) continue;
        float area = 0.0f;
        game.GetOverlapsRectArea(candidate->transform().Position(), transform().Position(), area);
        // The best area starts at zero and must be exceeded, so a tile without overlap is not
        // taken; among equal areas the first stays.
        if (area > bestArea) {
            best = candidate;
            bestArea = area;
        }
    }
    return best;
}

}  // namespace TileGame::Scripts
