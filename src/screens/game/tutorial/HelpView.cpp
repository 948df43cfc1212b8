/*
 * Runs a help window whose two pages are both present in the scene and are switched by turning
 * objects on and off. Opening it resets to the first page and asks for the banner ad; each arrow
 * click then goes from the mediator through the view's step methods into ShowPage.
 */
#include "screens/game/tutorial/HelpView.h"

#include "engine/scene/Fields.h"
#include "framework/constants/Res.h"
#include "framework/i18n/I18N.h"
#include "services/ads/GameAdsManager.h"

namespace Corvane::UI {
namespace {

void ShowDot(Image& dot, bool selected) {
    CorvaneAPIExtension::SetSprite(dot, selected ? "tex_help_selected" : "tex_help_unselect",
                                   Res::ATLAS_TILES_1);
}

}  // namespace

void HelpView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(close));
    fields(FIELD(step1));
    fields(FIELD(step2));
    fields(FIELD(point1));
    fields(FIELD(point2));
    fields(FIELD(helpInfo));
    fields(FIELD(leftArrow));
    fields(FIELD(rightArrow));
}

void HelpView::OnOpen() {
    UIWindowBase::OnOpen();
    ShowStep1();
    GameAdsManager::Instance().ShowBanner();
}

void HelpView::OnClose() {
    UIWindowBase::OnClose();
    // The banner from OnOpen is not hidden here; what becomes of it is left to the listeners of
    // this notification.
    SendNotification(NotiName::REFRESH_BANNER);
}

// One flag sets everything, so text, arrow and lit dot cannot disagree with the page.
void HelpView::ShowPage(bool first) {
    step1->SetActive(first);
    step2->SetActive(!first);
    helpInfo->text = I18N::T(first ? "UI_GAME_HELP_DES1" : "UI_GAME_HELP_DES2");
    leftArrow->SetActive(!first);
    rightArrow->SetActive(first);
    ShowDot(*point1, first);
    ShowDot(*point2, !first);
}

HelpViewMediator::HelpViewMediator(HelpView& view) : WindowMediator(view) {
    OnClick(view.close, [this] { View().Close(); });
    OnClick(view.leftArrow, [this] { View().ShowStep1(); });
    OnClick(view.rightArrow, [this] { View().ShowStep2(); });
}

}  // namespace Corvane::UI
