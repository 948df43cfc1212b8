/*
 * Plays the win banner on one timeline and hands over to the next screen. OnRefresh starts it: it
 * locks touch, resets the banner and places sound, growth, confetti and fade at fixed times. The
 * last callback closes the banner, runs the caller's action and gives the lock back.
 */
#include "screens/game/win/GameWinBannerView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/constants/Res.h"
#include "framework/ui/UIManager.h"

namespace Corvane::UI {
namespace {

constexpr float kSoundAt = 0.4f;
constexpr float kBannerAt = 0.6f;
constexpr float kGrowSeconds = 0.8f;
constexpr float kConfettiAt = 0.8f;
// The fade is counted back from here, from 2.4 - 0.2 = 2.2, and the banner has been at full size
// since 0.6 + 0.8 = 1.4.
constexpr float kCloseAt = 2.4f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void GameWinBannerView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(bg));
    fields(FIELD(particle));
}

void GameWinBannerView::OnRefresh(const UIArgs& args) {
    // Returns before the lock is taken, since no sequence would follow to release it.
    if (args.Empty()) return;
    Windows().LockTouch();
    bg->SetLocalScale(0.0f);
    auto& group = CorvaneAPIExtension::GetComponentExt<CanvasGroup>(bg);
    // The fade of an earlier showing leaves this at 0.
    group.alpha = 1.0f;
    Sequence(*this)
        .InsertCallback(kSoundAt, [] { SendNotification(NotiName::PLAY_SOUND, Res::SOUND_UI_BANNER_WIN); })
        .Insert(kBannerAt, ScaleTo(bg, 1.0f, kGrowSeconds).Ease(Ease::OutBack))
        .InsertCallback(kConfettiAt, [this] { particle->Play(); })
        .Insert(kCloseAt - kFadeSeconds, FadeTo(group, 0.0f, kFadeSeconds).Ease(Ease::InQuad))
        .InsertCallback(kCloseAt, [this, openWinScreen = args.Get<Action>(0)] {
            Close(kInstant);
            if (openWinScreen) openWinScreen();
            // Comes last, so no tap slips in between the banner's end and the action's work.
            Windows().UnlockTouch();
        });
}

}  // namespace Corvane::UI
