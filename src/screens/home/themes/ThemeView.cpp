/*
 * Shows a tile for each row of the theme table and a placeholder after them. The tiles are made at
 * the first opening and kept, and every opening fills them afresh. One number serves as theme id,
 * place in `mThemeItems` and argument of `SelectIndex`, so the tiles must stay in table order.
 */
#include "screens/home/themes/ThemeView.h"

#include "engine/scene/Fields.h"
#include "framework/constants/Res.h"
#include "framework/pool/PoolManager.h"
#include "framework/table/TableManager.h"
#include "player/ThemeUnlocker.h"
#include "services/ads/GameAdsManager.h"
#include "services/analytics/GameLogManager.h"

namespace Corvane::UI {

void ThemeView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(backBtn));
    fields(FIELD(content));
    fields(FIELD(mThemeItems));
}

void ThemeView::OnOpen() {
    const int themeCount = static_cast<int>(TableManager::GetThemeconfig()->size());
    // Before the base hook, which gives the tiles the language's font.
    if (mThemeItems.empty()) CreateItems(themeCount + 1);
    UIWindowBase::OnOpen();

    const ThemeUnlocker& themes = ThemeUnlocker::Instance();
    for (int index = 0; index < themeCount; ++index) {
        ThemeItem& item = *mThemeItems[index];
        item.InitItem(index);
        // The current unlock index is itself open: at 2, themes 0 to 2 can be picked and those
        // from 3 on are locked.
        if (index > themes.CurUnlockIndex()) item.SetUnlockInfo(themes.GetUnlockBgDisplayWordsNum(index));
    }
    // With ten themes there are eleven tiles, and the loop above stops before this last one.
    mThemeItems.back()->InitComingsoon();
    GameLogManager::Instance().SendShowWindowLog("theme");
    GameAdsManager::Instance().HideBanner();
}

void ThemeView::OnClose() {
    UIWindowBase::OnClose();
    SendNotification(NotiName::REFRESH_BANNER);
}

void ThemeView::SelectIndex(int index) const {
    // Visits every tile, so the old frame goes without anyone remembering where it was. An index
    // outside the list clears them all.
    for (int i = 0; i < std::ssize(mThemeItems); ++i) mThemeItems[i]->SetBorderVisible(i == index);
}

void ThemeView::CreateItems(int count) {
    for (int i = 0; i < count; ++i) {
        SceneObject& tile = *PoolManager::Instance()->Take(Res::PREFAB_THEME_BG_ITEM);
        // Parented first, because the position and scale set next are relative to the parent. A
        // pooled tile may still carry values from its last use.
        tile.transform().SetParent(content);
        tile.transform().SetLocalPosition(Vec3(0.0f));
        tile.transform().SetLocalScale(1.0f);
        mThemeItems.emplace_back(tile.GetComponent<ThemeItem>());
    }
}

ThemeViewMediator::ThemeViewMediator(ThemeView& view) : WindowMediator(view) {
    OnClick(view.backBtn, [this] { View().Close(); });
    On<int>(NotiName::SELECT_THEME_INDEX, [this](int index) { View().SelectIndex(index); });
}

}  // namespace Corvane::UI
