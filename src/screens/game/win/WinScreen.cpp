/*
 * Holds the parts of a win screen that do not depend on the kind of board. `OnOpen` clears what
 * the last opening left, `PresentWin` then fills in the figures from before the win, and the
 * `Append` methods add to the caller's sequence the steps that bring them up to date. Tweens tied
 * to `mOpening` end at the next opening, not when the screen closes. Golden tiles can be banked at
 * any time, which also shifts the points aside or back.
 */
#include "screens/game/win/WinScreen.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "framework/constants/Res.h"
#include "framework/i18n/I18N.h"
#include "framework/pool/PoolManager.h"
#include "framework/res/ThemeImages.h"
#include "framework/scene/CustomParam.h"
#include "framework/ui/UIAnimationHelper.h"
#include "framework/ui/UIManager.h"
#include "game/play/GameManager.h"
#include "player/ActivityManager.h"
#include "player/UserProxy.h"
#include "services/ads/GameAdsManager.h"

namespace Corvane::UI {
namespace {

constexpr float kTallScreenRatio = 1.9f;  // From here on there is room for a banner ad.
constexpr float kMedalClearance = 325.0f;

constexpr Vec2 kPointsPlace{-378.0f, 325.0f};
constexpr float kPointsBesideTilesX = -280.0f;
constexpr float kMakeRoomDelay = 0.3f;
constexpr float kMakeRoomSeconds = 0.5f;

constexpr float kPointsSeconds = 0.5f;
constexpr float kMedalSwell = 1.2f;
constexpr float kMedalRest = 1.1f;
constexpr float kLightUpSeconds = 0.2f;
// One full turn in 40 s, or 9 degrees a second.
constexpr float kLightTurnSeconds = 40.0f;
constexpr float kButtonEffectSeconds = 1.0f;

}  // namespace

void WinScreen::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(bg));
    fields(FIELD(barUI));
    fields(FIELD(titleNode));
    fields(FIELD(scoreText));
    fields(FIELD(sunNode));
    fields(FIELD(sunLightNode));
    fields(FIELD(pointRectTrans));
    fields(FIELD(pointText));
    fields(FIELD(goldenRushCollectNum));
    fields(FIELD(nextLevelBtn));
    fields(FIELD(passEntry));
    fields(FIELD(passEntryBtn));
    fields(FIELD(goldenRushEntry));
    fields(FIELD(activityEntry));
    fields(FIELD(topTrans));
    fields(FIELD(sunTrans));
    fields(FIELD(bottomTrans));
}

void WinScreen::OnOpen() {
    UIWindowBase::OnOpen();
    // This comes before the positions are set, as a move still running from the last opening would
    // pull the points away again.
    mOpening.Reset();
    GameManager::Instance().SetTmpRandomLevel(-1);
    SendNotification(NotiName::RESET_LIGHT_BAR_STATE);

    pointRectTrans->SetAnchoredPosition(kPointsPlace);
    // The button stays at nothing until the step from `AppendButton` grows it.
    nextLevelBtn->transform().SetLocalScale(0.0f);
    sunLightNode->SetLocalScale(0.0f);
}

void WinScreen::LayOut() {
    UIHelper::CoverScreen(*bg);
    const float aboveMedal = HeightOf(sunTrans) + kMedalClearance;
    // Halfway between the two heights: with the medal's mark at 200 and the top at 900, the title
    // goes to (525 + 900) / 2 = 712.5.
    titleNode->SetAnchoredPosition({0.0f, (aboveMedal + HeightOf(topTrans)) / 2.0f});
    // A window above has its own say over the banner.
    if (Windows().OpenedWindows().back() != this) return;
    GameAdsManager& ads = GameAdsManager::Instance();
    IsTallScreen() ? ads.ShowBanner() : ads.HideBanner();
}

void WinScreen::OnClose() {
    UIWindowBase::OnClose();
    SendNotification(NotiName::REFRESH_BANNER);
}

Tween WinScreen::PopIn(Node node) {
    // The scale drops to zero when the tween is made, not when it starts, so a node waiting in a
    // sequence is already hidden.
    node.transform().SetLocalScale(0.0f);
    return ScaleTo(node, 1.0f, kPopSeconds).Ease(Ease::OutBack);
}

bool WinScreen::IsTallScreen() {
    return CustomParam::Instance()->screenRatio > kTallScreenRatio;
}

float WinScreen::HeightOf(Node node) {
    return node.transform().Position().y * kCanvasUnitsPerWorldUnit;
}

float WinScreen::HeightOf(Node node, const Transform& grown) {
    float above = 0.0f;
    // Climbs from the node to `grown`, scaling the offset so far by each parent on the way. A node
    // at 40 in a parent at 10 with scale 2 gives 10 + 2 * 40 = 90. The scale of `grown` itself is
    // left out, which counts it as 1 even while it is still zero. `grown` must be an ancestor, or
    // the climb runs on to the root.
    for (const Transform* step = &node.transform(); step && step != &grown; step = step->Parent())
        above = step->LocalPosition().y + step->LocalScale().y * above;
    return HeightOf(grown) + above;
}

void WinScreen::PresentWin(const WonBoard& win) {
    passEntry->UpdateEntry(win.level);
    passEntry->UpdateTimer();
    // The badge and the stage are given their values from before the win; `ShowPoints` later calls
    // the same methods without a value to bring them up to date.
    passEntry->UpdateBadge(win.passBadgeBefore);
    passEntry->UpdateStageProgress(win.passFillBefore);
    goldenRushEntry->UpdateEntry();
    ShowGoldenTiles(win.goldenTiles);
    goldenRushEntry->UpdateBadge();

    scoreText->text = I18N::T("UI_SCORE_NUMBER", " " + I18N::FormatN0(GameManager::Instance().Score()));
    pointText->text = I18N::FormatN0(win.pointsBefore);
    if (SpritePtr picture = UIHelper::GetBg(Player().SelectTheme())) bg->sprite = std::move(picture);
    // `ThemeProgressBar` fades the background out when the theme changes, so it has to be made
    // opaque again for the next win.
    bg->SetAlpha(1.0f);
    SendNotification(NotiName::PLAY_SOUND, Res::SOUND_UI_WIN);
}

void WinScreen::BankGoldenTiles() {
    // Taking the tiles also forgets them, so a repeated call cannot add them to the event twice.
    // It gets 0 and hides the plate.
    const int tiles = TakeGoldenTiles();
    if (tiles > 0) ActivityManager::Instance().UpdateGoldenRushCollectNum(tiles);
    ShowGoldenTiles(tiles);
}

void WinScreen::ShowGoldenTiles(int tiles) {
    // The plate is the label's parent, so hiding it takes the label along.
    goldenRushCollectNum->transform().Parent()->SetActive(tiles > 0);
    // The points give way to the tiles' plate, and return to the middle when it goes.
    AnchoredMoveXTo(pointRectTrans, tiles > 0 ? kPointsBesideTilesX : kPointsPlace.x, kMakeRoomSeconds)
        .Ease(Ease::OutBack)
        .Delay(kMakeRoomDelay)
        .TiedTo(mOpening);
    if (tiles > 0) goldenRushCollectNum->text = "+" + std::to_string(tiles);
}

void WinScreen::AppendPoints(const Sequence& sequence) {
    // The start of the settling is given, as the swell ends in the very frame in which it begins.
    const auto settle = [this](float scale) { sunNode->SetLocalScale(scale); };
    // The interval leaves room for the swell that `ShowPoints` starts outside the sequence. Both
    // last `kPointsSeconds`, so the settling from 1.2 to 1.1 begins as the swell ends.
    sequence.AppendCallback([this] { ShowPoints(); })
        .AppendInterval(kPointsSeconds)
        .Append(FloatTo(*this, kMedalSwell, kMedalRest, kPointsSeconds, settle).Ease(Ease::Linear));
}

void WinScreen::ShowPoints() {
    SendNotification(NotiName::PLAY_SOUND, Res::SOUND_UI_ADD_SCORE);
    // The turning below loops forever, so the one from an earlier win is stopped before a new one
    // is added.
    Tweens::Kill(sunLightNode);
    ScaleTo(sunLightNode, 1.0f, kLightUpSeconds).Ease(Ease::Linear);
    RotateBy(sunLightNode, -360.0f, kLightTurnSeconds).Ease(Ease::Linear).Loops(kForever);
    ScaleTo(sunNode, kMedalSwell, kPointsSeconds).Ease(Ease::OutCirc);
    if (auto* burst = sunNode->object().GetComponentInChildren<ParticleSystem>()) burst->Play();

    // Rolls on from the `pointsBefore` that `PresentWin` wrote, in the same time as the medal
    // swells.
    UIAnimationHelper::Instance().TextRollAnimDirectly(pointText, Player().Points(), kPointsSeconds);
    passEntry->UpdateBadge();
    passEntry->UpdateStageProgress();
}

void WinScreen::AppendButton(const Sequence& sequence) {
    // The effect hangs on the start of the tween, so sound and particles come when the button
    // begins to grow, not when the sequence is put together.
    sequence.Append(PopIn(nextLevelBtn).OnStart([this] { PlayButtonEffect(); }));
}

void WinScreen::PlayButtonEffect() {
    SendNotification(NotiName::PLAY_SOUND, Res::SOUND_UI_WIN_LEVEL_APPEAR);
    const Ref<SceneObject> effect = PoolManager::Instance()->Take(Res::PREFAB_GAME_WIN_BUTTON);
    effect->transform().SetParent(&nextLevelBtn->transform());
    effect->transform().SetLocalPosition(Vec3(0.0f));
    effect->transform().SetLocalScale(1.0f);
    effect->transform().SetPosition(Vec3(0.0f));
    effect->GetComponentInChildren<ParticleSystem>()->Play();
    // The lambda holds its own reference to the effect until it goes back to the pool, under the
    // same key it was taken with.
    Delay(kButtonEffectSeconds,
          [effect] { PoolManager::Instance()->Return(Res::PREFAB_GAME_WIN_BUTTON, effect); });
}

}  // namespace Corvane::UI
