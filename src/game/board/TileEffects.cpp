// A tile's own small motions, its depth and its grey.

#include "engine/anim/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/constants/ConstDefine.h"
#include "framework/scene/CustomParam.h"
#include "game/board/Tile.h"
#include "game/play/GameManager.h"

namespace TileGame::Scripts {
namespace {

using ConstDefine::TILE_MASK_VAL;

constexpr float kPressedScale = 0.8f;
constexpr float kPressSeconds = 0.08f;
constexpr float kReleaseSeconds = 0.4f;

constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.8f;  // Each way.

constexpr Vec3 kShakeOffset{0.15f, 0.0f, 0.0f};
constexpr float kShakeSeconds = 0.65f;
constexpr int kShakeVibrato = 7;

constexpr float kJumpHeight = 0.3f;  // World units.
constexpr float kRiseSeconds = 0.225f;
constexpr float kFallSeconds = 0.6f;

constexpr float kGlideSeconds = 0.3f;
constexpr float kGraySeconds = 0.35f;
constexpr float kLift = -800.0f;  // More than any board is deep.

void SetSorting(const std::vector<SpriteRenderer*>& sprites, SortingLayer layer, int order) {
    for (SpriteRenderer* sprite : sprites) {
        sprite->sortingLayer = layer;
        sprite->sortingOrder = order;
    }
}

}  // namespace

// Flips the mask from its present state, so a second tap takes the mark off again, and dips the
// scale to 0.8 and back within 0.48 s.
void Tile::ClickAnim() {
    SetMaskVisible(!mask->object().ActiveSelf());
    // Two live sequences would both write the scale.
    mClickSeq.Kill();
    const Curve& springBack = CustomParam::Instance()->tileClickAnimParam.AnimationCurve;
    mClickSeq = Sequence(*this)
                    .Append(ScaleTo(this, FlatScale(kPressedScale), kPressSeconds).Ease(Ease::OutCirc))
                    .Append(ScaleTo(this, FlatScale(1.0f), kReleaseSeconds).Ease(springBack));
}

void Tile::HintAnim() {
    StopHintAnim();
    hintFlag->SetActive(true);
    TopHierarchy();
    mHintSeq = Sequence(*this)
                   .Append(ScaleTo(this, FlatScale(kPulseScale), kPulseSeconds).Ease(Ease::OutBack))
                   .Append(ScaleTo(this, FlatScale(1.0f), kPulseSeconds).Ease(Ease::InBack))
                   .Loops(kForever);
}

void Tile::StopHintAnim() {
    hintFlag->SetActive(false);
    mHintSeq.Kill();
    // The killed pulse leaves the scale wherever it was. The depth stays raised until
    // `ResumeHierarchy` or `SnapHome` resets it.
    transform().SetLocalScale(1.0f);
}

// The punch swings about the place where it starts, so a running shake has to be completed first,
// as `OnPointerDown` does.
void Tile::ShakeAnim() {
    mPunchPosTween = PunchPosition(this, kShakeOffset, kShakeSeconds, {.vibrato = kShakeVibrato})
                         .Ease(CustomParam::Instance()->tileShakeAnimParam.AnimationCurve)
                         .OnComplete([this] { SnapHome(); });
}

// Starts from home whatever the tile was doing. The height is divided by the parent's vertical
// scale: at 0.5, a rise of 0.3 world units is 0.6 local ones.
void Tile::JumpAnim(float delay) {
    StopMoving();
    SnapHome();
    // In local space, so that the tile lands on its place even if the board is refitted meanwhile.
    const float height = kJumpHeight / mOriginalParent->LocalToWorld().yAxis.y;
    const Curve& bounce = CustomParam::Instance()->tileBombUpAnimParam.AnimationCurve;
    mMoveTween = Sequence(*this)
                     .AppendInterval(delay)
                     .Append(LocalMoveYTo(this, mOriginalPos.y + height, kRiseSeconds).Ease(Ease::OutQuint))
                     .Append(LocalMoveYTo(this, mOriginalPos.y, kFallSeconds).Ease(bounce));
}

void Tile::GlideHome() {
    StopMoving();
    // Keeps the present depth, so a dropped tile passes over the others; `SnapHome` sets the home
    // depth at the end.
    const Vec3 aboveHome{Vec2(mOriginalPos), transform().LocalPosition().z};
    mMoveTween =
        LocalMoveTo(this, aboveHome, kGlideSeconds).Ease(Ease::OutCirc).OnComplete([this] { SnapHome(); });
}

void Tile::SnapHome() {
    transform().SetLocalPosition(mOriginalPos);
    // Home includes the home depth, which would put a hinted tile back among its neighbours.
    if (mHintSeq.Active()) TopHierarchy();
}

// Leaves the tile where it stopped, so callers that need it at home call `SnapHome` next. The
// click and hint sequences, which drive the scale, run on.
void Tile::StopMoving() {
    mPunchPosTween.Kill();
    mMoveTween.Kill();
}

void Tile::SetDepth(float z) {
    transform().SetPosition({Vec2(transform().Position()), z});
}

void Tile::TopHierarchy() {
    SetDepth(mOriginalPos.z + kLift);
}

void Tile::ResumeHierarchy() {
    SetDepth(GameManager::Instance().IsLevel16GuideTile(this) ? 0.0f : mOriginalPos.z);
}

void Tile::SetMaxSortingLayer(int order) {
    SetSorting(object().GetComponentsInChildren<SpriteRenderer>(), SortingLayer::UIMax, order);
}

void Tile::ResetSortingLayer() {
    // `true` takes in inactive sprites as well, so one that was hidden after being raised comes
    // back too.
    SetSorting(object().GetComponentsInChildren<SpriteRenderer>(true), SortingLayer::Tile, 0);
}

// `ShowGrayWithFade` reads the red channel of `bg` as the present grey, so the three channels must
// stay equal.
void Tile::Tint(float rgb) {
    bg->color = icon->color = {rgb, rgb, rgb, 1.0f};
}

void Tile::SetSpriteGray(float rgb) {
    // A fade still running would overwrite the new tint.
    mGrayTween.Kill();
    Tint(rgb);
}

void Tile::ShowGray() {
    SetSpriteGray(TILE_MASK_VAL);
}

void Tile::HideGray() {
    SetSpriteGray(1.0f);
}

void Tile::ShowGrayWithFade() {
    // Every cleared pair asks this of every blocked tile, most of which are grey already.
    if (mGrayTween.Active() || bg->color->r == TILE_MASK_VAL) return;
    // The fade starts from the present tint and not from white. A call during a fade has returned
    // above, so the 0.35 s do not begin anew.
    const auto get = [this] { return bg->color->r; };
    const auto set = [this](float rgb) { Tint(rgb); };
    mGrayTween = ValueTo(*this, get, set, TILE_MASK_VAL, kGraySeconds).Ease(Ease::Linear);
}

}  // namespace TileGame::Scripts
