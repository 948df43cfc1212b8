/*
 * Shows the saved automatic-shuffle setting on the toggle at opening and writes each reported
 * switch straight back to the player's record. There is no confirming step, so the close button
 * has nothing left to save.
 */
#include "screens/home/settings/CustomSettingUI.h"

#include "engine/scene/Fields.h"
#include "framework/core/LogManager.h"
#include "player/UserProxy.h"

namespace Corvane::UI {

void CustomSettingUI::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(closeButton));
    fields(FIELD(autoTipsToggle));
}

void CustomSettingUI::OnOpen() {
    UIWindowBase::OnOpen();
    autoTipsToggle->SetIsOn(Player().AutoShuffleOpened());
}

CustomSettingUIMediator::CustomSettingUIMediator(CustomSettingUI& view) : WindowMediator(view) {
    OnClick(view.closeButton, [this] { View().Close(); });
    OnSwitch(*view.autoTipsToggle, [](bool on) {
        LogManager::Log("声音开启: ", on ? "True" : "False");
        Player().SetAutoShuffleOpened(on);
    });
}

}  // namespace Corvane::UI
