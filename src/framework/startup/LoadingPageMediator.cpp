/*
 * Sums the steps carried by progress notifications and passes the running total to the page, so
 * steps of 0.25 and 0.75 complete it.
 */
#include "framework/startup/LoadingPageMediator.h"

#include "framework/constants/NotiName.h"
#include "screens/home/shop/ShopManager.h"

namespace TileGame::Scripts {

LoadingPageMediator::LoadingPageMediator(LoadingPage& page) : ViewMediator(NAME, page) {
    On<float>(NotiName::LOADING_PROGRESS_UPDATE, [this](float step) {
        mCurProgressVal += step;
        View().UpdateProgressValue(mCurProgressVal);
    });
}

void LoadingPageMediator::OnRegister() {
    ShopManager::Instance().Init();
}

}  // namespace TileGame::Scripts
