/*
 * Fits the background to the camera and turns tiles golden at the end of a chain of timers.
 * `PlayGoldenComeoutTrailVFX` sends a trail to each tile, `SendTrail` stops it shortly before its
 * flight is over, and `Gild` plays an effect and changes the tile. The timers and effects of this
 * chain are tied to the `BoardScope` and not to the view.
 */
#include "game/board/TileGameView.h"

#include <array>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"
#include "engine/reactive/Timers.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "framework/constants/ConstDefine.h"
#include "framework/constants/Res.h"
#include "framework/core/GameFacade.h"
#include "framework/res/ThemeImages.h"
#include "game/board/BoardScope.h"
#include "game/play/GameManager.h"
#include "player/UserProxy.h"

namespace TileGame::Scripts {
namespace {

/// How far a trail may bend sideways half way along, in world units.
constexpr std::array mRandom1List{-2.0f, 2.0f, 1.0f, -1.0f};
constexpr float kTrailSeconds = 0.8f;
constexpr std::array kTrailVariations{0.1f, -0.1f, 0.2f, -0.2f, 0.3f, -0.3f};
constexpr float kTrailEarlyEnd = 0.1f;
constexpr float kTrailSoundDelay = 0.2f;
constexpr float kGildingSeconds = 1.0f;
constexpr float kGildingFlashTime = 0.3f;

// The upper end of the range is exclusive, and the list must not be empty.
float AnyOf(const auto& choices) {
    return choices[Random::Cosmetic().Range(0, static_cast<int>(choices.size()))];
}

// The tile can be cleared while the trail flies or in the 0.3 s before the change, so it is
// checked at both points.
void Gild(Ref<Tile> tile, BoardScope& scope) {
    if (!Tile::IsLive(tile)) return;
    scope.PlayEffect(Res::PREFAB_VFX_HINT, tile->transform(), kGildingSeconds);
    Timers::After(scope, kGildingFlashTime, [tile] {
        if (Tile::IsLive(tile)) tile->SetIsGolden(true);
    });
}

}  // namespace

void TileGameView::Bind(Fields& fields) {
    fields(FIELD(goldenVFXTrans));
    fields(FIELD(tileRootTransform));
    fields(FIELD(gameBg));
    fields(FIELD(topTilePlace));
}

void TileGameView::Awake() {
    GameManager::Instance().InitGameView(*this);
}

void TileGameView::ChangeInGameBg() {
    const UserProxy* player = GameFacade::Instance().UserProxy();
    // Takes theme 0 without a player, then falls back to the picture of index 0, and at last
    // leaves the old sprite.
    SpritePtr picture = UI::UIHelper::GetBlurBg(player ? player->SelectTheme() : 0);
    if (!picture) picture = UI::UIHelper::GetIndex0Bg();
    if (!picture) return;
    gameBg->sprite = picture;
    HandleBgScale();
}

void TileGameView::HandleBgScale() {
    const Camera* camera = Camera::Main();
    if (!camera || !gameBg) return;
    const float height = 2.0f * camera->OrthographicSize() * kCanvasUnitsPerWorldUnit;
    const float width = height * camera->Aspect();
    // The larger ratio wins: for 1.2 in width and 0.9 in height the picture is scaled by 1.2 and
    // overhangs in height, where 0.9 would leave gaps at the sides.
    const float cover = std::max(width / ConstDefine::BG_WIDTH, height / ConstDefine::BG_HEIGHT);
    gameBg->transform().SetLocalScale(FlatScale(cover));
}

void TileGameView::PlayGoldenComeoutTrailVFX(const TileList& tiles, BoardScope& scope) {
    for (Tile* tile : tiles) {
        if (tile) SendTrail(tile, scope);
    }
    Timers::After(scope, kTrailSoundDelay,
                  [] { Notifier::SendNotification(NotiName::PLAY_SOUND, Res::SOUND_UI_GM_LIGHT); });
}

void TileGameView::SendTrail(Ref<Tile> tile, BoardScope& scope) {
    const Ref<SceneObject> trail = &scope.Borrow(Res::PREFAB_VFX_TRAIL, *goldenVFXTrans);
    trail->GetComponentInChildren<ParticleSystem>()->Play();

    const Vec3 target = tile->transform().Position();
    const Vec2 halfWay = (trail->transform().Position() + target) * 0.5f;
    // A trail from (0, 0) to (4, 6) with a bend of -2 goes by way of (0, 3).
    const Vec3 bend{halfWay.x + AnyOf(mRandom1List), halfWay.y, 0.0f};
    const float seconds = kTrailSeconds + AnyOf(kTrailVariations);
    const Tween flight = MoveAlong(trail, {bend, target}, seconds).Ease(Ease::OutCubic).TiedTo(scope);

    Timers::After(scope, seconds - kTrailEarlyEnd, [=, &scope] {
        // The trail must be still before it goes back, or the old flight could move it for its
        // next borrower.
        flight.Kill();
        scope.GiveBack(trail);
        Gild(tile, scope);
    });
}

}  // namespace TileGame::Scripts
