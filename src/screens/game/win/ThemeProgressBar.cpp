/*
 * Fills a bar toward the next theme and, when it is full, makes that theme the player's and
 * cross-fades the background. `ShowBeforeWin` sets the old state, and `PlayThemeProgress` animates
 * from there to the player's current level. The unlock index in `ThemeUnlocker` is what both the
 * label and the thumbnail are read from, so it matters whether they are refreshed before or after
 * `SwitchTheme` moves it.
 */
#include "screens/game/win/ThemeProgressBar.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Fields.h"
#include "framework/constants/Res.h"
#include "framework/core/EventManager.h"
#include "framework/core/GameFacade.h"
#include "framework/i18n/I18N.h"
#include "framework/res/ThemeImages.h"
#include "game/GameEvents.h"
#include "player/ThemeUnlocker.h"
#include "player/UserProxy.h"
#include "screens/game/widgets/LevelLabel.h"

namespace Corvane::UI {
namespace {

constexpr int kLastTheme = 37;
constexpr float kFillSeconds = 0.3f;

// The change of theme, in seconds after the bar began to fill.
constexpr float kShakeAt = 0.7f;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeDegrees = 35.0f;
constexpr float kNewThemeAt = 1.1f;
constexpr float kNewThemeSeconds = 1.0f;
// The old picture starts to fade only after the new one is opaque, at 1.1 + 1.0 = 2.1 s, so
// nothing behind them shows through.
constexpr float kOldThemeAt = 2.5f;
constexpr float kOldThemeSeconds = 0.8f;

float Progress(int level) {
    const auto [done, needed] = ThemeUnlocker::Instance().GetCurrentProgressInWinLevel(level);
    // 3 of 5 gives 0.6. Exactly 1.0 means full, which `PlayThemeProgress` tests for, and a
    // `needed` of zero never reaches the division.
    return done < needed ? static_cast<float>(done) / static_cast<float>(needed) : 1.0f;
}

}  // namespace

void ThemeProgressBar::Bind(Fields& fields) {
    fields(FIELD(themeProgress));
    fields(FIELD(themeProgressText));
    fields(FIELD(nextBgTrans));
    fields(FIELD(nextBgIcon));
    fields(FIELD(bg));
    fields(FIELD(newBg));
}

void ThemeProgressBar::ShowBeforeWin(int wonLevel) {
    SetActive(!IsEndless(wonLevel));
    newBg->SetActive(false);
    themeProgress->fillAmount = Progress(wonLevel);
    ShowNextUnlockLevel();

    const int next = ThemeUnlocker::Instance().CurUnlockIndex() + 1;
    if (next > kLastTheme) return;
    // Without a thumbnail the icon keeps the picture it has.
    if (SpritePtr thumbnail = UIHelper::GetBgIcon(next)) {
        nextBgIcon->sprite = std::move(thumbnail);
        nextBgIcon->SetAlpha(1.0f);
    }
}

Sequence ThemeProgressBar::PlayThemeProgress() {
    const float progress = Progress(Player().CurLevel());
    const Sequence step =
        Sequence(*this).Append(FillTo(themeProgress, progress, kFillSeconds).Ease(Ease::InOutSine));
    if (progress < 1.0f) return step.AppendCallback([this] { ShowNextUnlockLevel(); });
    // `SwitchTheme` runs when the fill ends at 0.3 s, so the new picture is in place, still
    // transparent, before its fade begins at 1.1 s. `Insert` counts from the start of the
    // sequence, not from its end.
    return step.AppendCallback([this] { SwitchTheme(); })
        .Insert(kShakeAt, ShakeRotation(nextBgTrans, kShakeDegrees, kShakeSeconds, {.vibrato = 40}))
        .Insert(kNewThemeAt, FadeTo(newBg, 1.0f, kNewThemeSeconds).Ease(Ease::Linear))
        .Insert(kOldThemeAt, FadeTo(bg, 0.0f, kOldThemeSeconds).Ease(Ease::Linear));
}

void ThemeProgressBar::ShowNextUnlockLevel() {
    const ThemeUnlocker& themes = ThemeUnlocker::Instance();
    themeProgressText->text = themes.CurUnlockIndex() < kLastTheme
                                  ? I18N::T("UI_LEVEL_BOX", themes.GetNextThemeUnlockLevel())
                                  : I18N::T("UI_WIN_ALL_THEMES");
}

void ThemeProgressBar::SwitchTheme() {
    GameFacade::Instance().SendNotification(NotiName::PLAY_SOUND, Res::SOUND_UI_GETREWARD);
    ThemeUnlocker& themes = ThemeUnlocker::Instance();
    const int theme = themes.ComputeCurrentBgIndex();
    // The index has to move before `ShowNextUnlockLevel`, which would otherwise name the level of
    // the theme just reached.
    themes.SetCurUnlockIndex(theme);
    Player().SetSelectTheme(theme);
    ShowNextUnlockLevel();

    newBg->sprite = UIHelper::GetBg(theme);
    newBg->SetAlpha(0.0f);
    newBg->SetActive(true);
    EventManager::Send<GameEvents::ChangeGameBg>();
}

}  // namespace Corvane::UI
