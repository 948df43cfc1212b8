/*
 * Shows one background as a tile and selects it on a tap. `InitItem` must run before
 * `SetUnlockInfo`, as it clears the lock that the other sets. A selection is stored first, then
 * announced so that the border moves, and the home page is told to change by the callback given to
 * the window's close.
 */
#include "screens/home/themes/ThemeItem.h"

#include "engine/scene/Fields.h"
#include "framework/constants/NotiName.h"
#include "framework/i18n/I18N.h"
#include "framework/res/ThemeImages.h"
#include "framework/table/TableManager.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/ViewExtensions.h"
#include "player/UserProxy.h"
#include "services/analytics/GameLogManager.h"

namespace Corvane::UI {

void ThemeItem::Bind(Fields& fields) {
    fields(FIELD(bg));
    fields(FIELD(themeName));
    fields(FIELD(unlock));
    fields(FIELD(unlockText));
    fields(FIELD(completeText));
    fields(FIELD(selectBorder));
    fields(FIELD(comingsoonNode));
}

void ThemeItem::Awake() {
    CorvaneAPIExtension::OnPointerWithSoundClickAsObservable(bg).Subscribe(*this, [this] { Select(); });
}

void ThemeItem::InitItem(int bgIndex) {
    mIndex = bgIndex;
    // Tiles are filled again at every opening, so a theme unlocked since the last one must lose
    // its old lock.
    isThemeLocked = false;
    // Without a thumbnail the tile keeps the picture it had; likewise the name below without a
    // table row.
    if (SpritePtr thumbnail = UIHelper::GetBgIcon(bgIndex)) bg->sprite = std::move(thumbnail);
    if (const Tab_Themeconfig* row = TableManager::GetThemeconfigByID(bgIndex)) {
        themeName->text = I18N::T(row->ThemeName);
    }
    unlock->SetActive(false);
    SetBorderVisible(bgIndex == Player().SelectTheme());
}

void ThemeItem::InitComingsoon() {
    comingsoonNode->SetActive(true);
    bg->SetActive(false);
    // Hides the parent and not just the text, so whatever else sits under it goes too.
    themeName->transform().Parent()->SetActive(false);
}

void ThemeItem::SetUnlockInfo(int unlockLevel) {
    isThemeLocked = true;
    unlock->SetActive(true);
    unlockText->text = I18N::T("UI_THEMES_COMPLETE_LEVEL1", unlockLevel);
    completeText->text = I18N::T("UI_THEMES_COMPLETE_LEVEL");
}

void ThemeItem::Select() const {
    // A tap on a locked theme or on the current one does nothing, and the window stays open.
    if (isThemeLocked || mIndex == Player().SelectTheme()) return;
    GameLogManager::Instance().SendUserClickLog("ClickChangeSkinBtn");
    Player().SetSelectTheme(mIndex);
    UIWindowBase::SendNotification(NotiName::SELECT_THEME_INDEX, mIndex);
    Windows().CloseUIWindow(WindowKeys::ThemeView, kAnimated,
                            [] { UIWindowBase::SendNotification(NotiName::CHANGE_HOME_PAGE_BG); });
}

}  // namespace Corvane::UI
