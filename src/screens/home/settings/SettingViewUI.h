/// The player's four switches, and the links to the store, the support and the legal pages.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

// Holds the controls and moves the toggles; saving a change is the work of the handlers that the
// mediator attaches.
class SettingViewUI final : public UIWindowBase {
public:
    Ref<Button> rateUsButton;
    Ref<Button> supportButton;
    Ref<Button> closeButton;
    Ref<Button> privacyButton;
    Ref<Button> termButton;
    Ref<Toggle> soundToggle;
    Ref<Toggle> musicToggle;
    Ref<Toggle> autoShuffleToggle;
    Ref<Toggle> notiToggle;

    void Bind(Fields& fields) override;
    void OnOpen() override;
    void OnClose() override;

    // These four setters move only the toggle. The change they may report reaches a handler that
    // compares it with the player's record, so a value taken from the record is not saved again.
    void SetSoundSwitch(bool on) const { soundToggle->SetIsOn(on); }
    void SetMusicSwtich(bool on) const { musicToggle->SetIsOn(on); }
    void SetAutoShuffleSwtich(bool on) const { autoShuffleToggle->SetIsOn(on); }
    void SetNotiSwtich(bool on) const { notiToggle->SetIsOn(on); }
};

// Wires the controls once, in its constructor.
class SettingViewUIMediator final : public WindowMediator<SettingViewUI> {
public:
    explicit SettingViewUIMediator(SettingViewUI& view);
};

}  // namespace Corvane::UI
