/*
 * Closes on the close button, or on the video button once `ShowRvAds` returns true; on false the
 * window stays open. `OnClose` asks for the banner to be refreshed, after the base class has done
 * its part.
 */
#include "screens/game/rewards/WatchRvView.h"

#include "engine/scene/Fields.h"
#include "services/ads/GameAdsManager.h"

namespace Corvane::UI {

void WatchRvView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(watchRvButton));
    fields(FIELD(closeButton));
}

void WatchRvView::OnClose() {
    UIWindowBase::OnClose();
    SendNotification(NotiName::REFRESH_BANNER);
}

WatchRvViewMediator::WatchRvViewMediator(WatchRvView& view) : WindowMediator(view) {
    OnClick(view.watchRvButton, [this] {
        if (GameAdsManager::Instance().ShowRvAds("free_coins")) View().Close();
    });
    OnClick(view.closeButton, [this] { View().Close(); });
}

}  // namespace Corvane::UI
