/*
 * Hands the click on the purchase button to the shop as the ad-removal product. That handler does
 * not close the window itself; ShopManager does so when it grants the product.
 */
#include "screens/home/shop/NoAdsViewUI.h"

#include "engine/scene/Fields.h"
#include "framework/constants/ConstDefine.h"
#include "screens/home/shop/ShopManager.h"

namespace Corvane::UI {

void NoAdsViewUI::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(noAdsButton));
    fields(FIELD(closeButton));
}

NoAdsViewUIMediator::NoAdsViewUIMediator(NoAdsViewUI& view) : WindowMediator(view) {
    OnClick(view.closeButton, [this] { View().Close(); });
    OnClick(view.noAdsButton, [] { ShopManager::Instance().Buy(ConstDefine::NON_CONSUME_REMOVE_ADS); });
}

}  // namespace Corvane::UI
