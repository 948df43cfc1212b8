/*
 * Connects four toggles with four settings in the player's record, in both directions. OnOpen
 * copies the record into the toggles, and the mediator passes each toggle's change to a function
 * that saves it. Those functions first compare the new value with the record, so the copying at
 * opening has no effect of its own. The remaining buttons lead to outside pages and services.
 */
#include "screens/home/settings/SettingViewUI.h"

#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/scene/Fields.h"
#include "framework/core/LogManager.h"
#include "player/UserProxy.h"
#include "services/ads/AdsManager.h"
#include "services/ads/GameAdsManager.h"
#include "services/analytics/GameLogManager.h"
#include "services/device/NativeManager.h"

namespace Corvane::UI {
namespace {

// A switch also reports when the window sets it from the record, which must change nothing.

void SwitchSound(bool on) {
    // If the record says on, opening the window reports on as well and the function ends here,
    // with nothing logged or saved.
    if (on == Player().SoundOpened()) return;
    LogManager::Log("声音开启: ", on ? "True" : "False");
    Player().SetSoundOpened(on);
}

void SwitchMusic(bool on) {
    // Without this check, opening the window could send a play or pause notification although the
    // player touched nothing.
    if (on == Player().MusicOpened()) return;
    LogManager::Log("音乐开启: ", on ? "True" : "False");
    // Saved before the notification, so that a receiver reading the record finds the new state.
    Player().SetMusicOpened(on);
    UIWindowBase::SendNotification(on ? NotiName::PLAY_HOME_BG_MUSIC : NotiName::PAUSE_BG_MUSIC);
}

void SwitchAutoShuffle(bool on) {
    if (on != Player().AutoShuffleOpened()) Player().SetAutoShuffleOpened(on);
}

void SwitchReminders(bool on) {
    if (on != Player().NotiOpened()) Player().SetNotiOpened(on);
}

// Takes the name of a setting, not an address; the address is looked up in Settings.
void OpenLink(std::string_view setting) {
    Application::Instance().openUrl(Settings::Text(setting));
}

void ShowPrivacy() {
    AdsManager& ads = AdsManager::Instance();
    // Players in the GDPR region get the consent flow instead of the privacy page.
    ads.IsGDPRRegionUser() ? ads.LoadAndShowCmpFlow() : OpenLink("links.privacy");
}

}  // namespace

void SettingViewUI::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(rateUsButton));
    fields(FIELD(supportButton));
    fields(FIELD(closeButton));
    fields(FIELD(privacyButton));
    fields(FIELD(termButton));
    fields(FIELD(soundToggle));
    fields(FIELD(musicToggle));
    fields(FIELD(autoShuffleToggle));
    fields(FIELD(notiToggle));
}

void SettingViewUI::OnOpen() {
    UIWindowBase::OnOpen();
    SetSoundSwitch(Player().SoundOpened());
    SetMusicSwtich(Player().MusicOpened());
    SetAutoShuffleSwtich(Player().AutoShuffleOpened());
    SetNotiSwtich(Player().NotiOpened());
    GameLogManager::Instance().SendShowWindowLog("setting");
    // Paired with HideBanner in OnClose, so the banner lasts as long as the window.
    GameAdsManager::Instance().ShowBanner();
}

void SettingViewUI::OnClose() {
    UIWindowBase::OnClose();
    GameAdsManager::Instance().HideBanner();
}

SettingViewUIMediator::SettingViewUIMediator(SettingViewUI& view) : WindowMediator(view) {
    OnSwitch(*view.soundToggle, SwitchSound);
    OnSwitch(*view.musicToggle, SwitchMusic);
    OnSwitch(*view.autoShuffleToggle, SwitchAutoShuffle);
    OnSwitch(*view.notiToggle, SwitchReminders);

    OnClick(view.closeButton, [this] { View().Close(); });
    OnClick(view.privacyButton, ShowPrivacy);
    OnClick(view.termButton, [] { OpenLink("links.terms"); });
    OnClick(view.rateUsButton, [] {
        // Logged before the call that hands over to the device's own service.
        GameLogManager::Instance().SendUserClickLog("Click_Rate_Setting");
        NativeManager::Instance().RateUs();
    });
    OnClick(view.supportButton, [] {
        GameLogManager::Instance().SendUserClickLog("Click_Support_Setting");
        NativeManager::Instance().SendEmail();
    });
}

}  // namespace Corvane::UI
