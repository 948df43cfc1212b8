/*
 * Runs a pause menu as one opening and one closing motion, both held by mMotion. OnOpen sets the
 * starting look and unrolls the bar; the mediator's click handlers leave through Recover, handing
 * it whatever must follow the close. Quitting goes on to a circle transition, which swaps the play
 * screen for the home page under cover.
 */
#include "screens/game/pause/PauseVertBar.h"

#include <array>
#include <utility>

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "framework/core/EventManager.h"
#include "framework/ui/UIManager.h"
#include "game/GameEvents.h"
#include "player/UserProxy.h"
#include "services/ads/GameAdsManager.h"
#include "services/analytics/GameLogManager.h"

namespace Corvane::UI {
namespace {

constexpr std::array kStageHeights{180.0f, 340.0f, 500.0f, 660.0f};  // With one to four buttons.
constexpr float kMaskAlpha = 0.7f;

void LeaveForHomePage() {
    // The banner goes at once, but the window swap and the ad wait in this action until the circle
    // has closed. Both windows switch instantly, since no animation could be seen then.
    const Action whenCovered = [] {
        Windows().CloseUIWindow(WindowKeys::GameViewUI, kInstant);
        Windows().OpenUIWindow(WindowKeys::HomePageUI, kInstant).Refresh();
        GameAdsManager::Instance().ShowInterAds("backhome");
    };
    GameAdsManager::Instance().HideBanner();
    Windows()
        .OpenUIWindow(WindowKeys::ScreenTransitionCircle, kAnimated,
                      [] { EventManager::Send<GameEvents::ClearGame>(); })
        .Refresh({whenCovered});
}

void SwitchSound(bool on) {
    // A switch to the value already stored does nothing, so the music gets no second start or
    // pause notice.
    if (on == Player().SoundOpened()) return;
    Player().SetSoundOpened(on);
    UIWindowBase::SendNotification(on ? NotiName::PLAY_GAME_BG_MUSIC : NotiName::PAUSE_BG_MUSIC);
}

}  // namespace

void PauseVertBar::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(pauseViewBg));
    fields(FIELD(settingButton));
    fields(FIELD(soundToggle));
    fields(FIELD(regameButton));
    fields(FIELD(quitButton));
}

void PauseVertBar::OnOpen() {
    UIWindowBase::OnOpen();
    soundToggle->SetIsOn(Player().SoundOpened());
    bgMask->color = kBlack.WithAlpha(0.0f);
    Extend();
}

void PauseVertBar::Extend() {
    // Drops any motion left from an earlier showing. The bar then starts from 180 high, whatever
    // height it was left at.
    mMotion.Reset();
    const float width = pauseViewBg->SizeDelta().x;
    pauseViewBg->SetSizeDelta({width, kStageHeights.front()});
    const Sequence motion =
        Sequence(mMotion)
            .Append(FadeTo(bgMask, kMaskAlpha, 0.2f).Ease(Ease::Linear))
            .Join(SizeTo(pauseViewBg, {width, kStageHeights.back()}, 0.4f).Ease(Ease::OutCubic));
    const std::pair<Node, float> arrivals[] = {
        {regameButton, 0.15f}, {soundToggle, 0.2f}, {quitButton, 0.25f}};
    for (const auto& [control, at] : arrivals) {
        // Shrunk to nothing first, so each control stays hidden until its turn. The last one grows
        // from 0.25 to 0.4 seconds and lands just as the bar reaches its full height.
        CorvaneAPIExtension::Scale(control, 0.0f);
        motion.Insert(at, ScaleTo(control, 1.0f, 0.15f).Ease(Ease::OutBounce));
    }
}

void PauseVertBar::Recover(Action followUp) {
    // A tap during either motion is dropped together with its follow-up; otherwise two motions
    // would pull at the same sizes and both would close the window. Quit and replay clicks are
    // logged before this check, so a refused one is logged too.
    if (Tweens::IsTweening(mMotion)) return;
    const Vec2 rolledUp{pauseViewBg->SizeDelta().x, kStageHeights.front()};
    // The roll-up ends at 0.4 seconds but the mask fades from 0.25 to 0.45, so the fade decides
    // when the window closes and the follow-up is passed on.
    const Sequence motion = Sequence(mMotion)
                                .Append(SizeTo(pauseViewBg, rolledUp, 0.4f).Ease(Ease::InCubic))
                                .Insert(0.25f, FadeTo(bgMask, 0.0f, 0.2f))
                                .OnComplete([this, followUp] { Close(kInstant, followUp); });
    const std::pair<Node, float> departures[] = {
        {quitButton, 0.1f}, {soundToggle, 0.2f}, {regameButton, 0.3f}};
    for (const auto& [control, at] : departures) {
        motion.Insert(at, ScaleTo(control, 0.0f, 0.1f).Ease(Ease::InCubic));
    }
}

PauseVertBarMediator::PauseVertBarMediator(PauseVertBar& view) : WindowMediator(view) {
    OnClick(view.bgMask, [this] { View().Recover(); });
    OnClick(view.settingButton, [this] { View().Recover(); });
    OnClick(view.quitButton, [this] {
        GameLogManager::Instance().SendUserClickLog("Click_Quit_Gameplay");
        View().Recover(LeaveForHomePage);
    });
    OnClick(view.regameButton, [this] {
        GameLogManager::Instance().SendUserClickLog("Click_Replay_Gameplay");
        View().Recover([] { EventManager::Send<GameEvents::GameRestart>(); });
    });
    OnSwitch(*view.soundToggle, SwitchSound);
}

}  // namespace Corvane::UI
