/*
 * Turns the shop's buttons into purchases, a rewarded video or a change of window, and passes
 * three notifications on to the view. The constructor does all the wiring, and the mediator keeps
 * no state of its own. Offers go to `ShopManager::Buy` by product id. Boosters cost coins instead:
 * `Exchange::Purchase` gets one callback that takes the coins and another that logs the spending
 * and delivers the item.
 */
#include "screens/home/shop/ShopViewMediator.h"

#include "framework/constants/ConstDefine.h"
#include "framework/ui/UIManager.h"
#include "game/ItemManager.h"
#include "player/Exchange.h"
#include "player/RewardDataWrapper.h"
#include "screens/home/shop/ShopManager.h"
#include "services/ads/GameAdsManager.h"
#include "services/analytics/GameLogManager.h"

namespace Corvane::UI {
namespace {

using namespace ConstDefine;

// Entry i is sold by `packBtns[i]` and `morePackBtns[i]`, so the ids must run from the smallest
// offer to the largest and number `kOfferSizes`, which bounds the constructor's loop. The same
// holds for `kCoinIds`.
constexpr std::array kPackIds{PRODUCT_PACKAGE1, PRODUCT_PACKAGE2, PRODUCT_PACKAGE3,
                              PRODUCT_PACKAGE4, PRODUCT_PACKAGE5, PRODUCT_PACKAGE6};
constexpr std::array kCoinIds{PRODUCT_COIN1, PRODUCT_COIN2, PRODUCT_COIN3,
                              PRODUCT_COIN4, PRODUCT_COIN5, PRODUCT_COIN6};

}  // namespace

ShopViewMediator::ShopViewMediator(ShopView& view) : WindowMediator(view) {
    SellOffer(view.noAds, view.moreNoAdsBtn, NON_CONSUME_REMOVE_ADS);
    SellOffer(view.passBtn, view.morePassBtn, ANDROID_PASS);
    for (int i = 0; i < ShopView::kOfferSizes; ++i) {
        SellOffer(view.packBtns[i], view.morePackBtns[i], kPackIds[i]);
        SellOffer(view.coinBtns[i], view.moreCoinBtns[i], kCoinIds[i]);
    }
    SellBooster(view.bombBtn, ItemType::Bomb, BOMB_COINS, "get_bombs_shop");
    SellBooster(view.lightBtn, ItemType::Light, FLASH_LIGHT_COINS, "get_flashlights_shop");
    SellBooster(view.shuffleBtn, ItemType::Shuffle, SHUFFLE_COINS, "get_shuffles_shop");
    SellBooster(view.hintBtn, ItemType::Hint, HINT_COINS, "get_hints_shop");

    OnClick(view.rvBtn, [] { GameAdsManager::Instance().ShowRvAds("shop_get_coins"); });
    OnClick(view.moreBtn, [this] {
        View().HideMorePanel();
        GameAdsManager::Instance().ShowBanner();
    });
    OnClick(view.close, [this] {
        View().Close(kInstant);
        Windows().OpenUIWindow(WindowKeys::WatchRvView, kAnimated);
    });

    On(NotiName::UPDATE_COIN_VIEW, [this] { View().UpdateCoinText(); });
    On(NotiName::UPDATE_BUY_PASS_NODE, [this] { View().UpdatePassNodeVisible(); });
    On(NotiName::UPDATE_NOADS_ENTRY, [this] { View().UpdateNoAdsView(); });
}

void ShopViewMediator::SellOffer(Button* full, Button* suggested, const char* productId) {
    // The view copies only a pointer and a length, so the characters behind `productId` must
    // outlive both buttons, as constants do. It also makes the test for the pass below compare
    // text and not addresses.
    const auto buy = [id = std::string_view(productId)] {
        ShopManager::Instance().Buy(id);
        if (id == ANDROID_PASS) SendNotification(NotiName::UPDATE_BUY_PASS_NODE);
    };
    OnClick(full, buy);
    OnClick(suggested, buy);
}

void ShopViewMediator::SellBooster(Button* button, ItemType item, int price, const char* logKey) {
    // Captures by value, since the click comes long after this call has returned. `logKey` is
    // still only a pointer, so it needs a literal.
    OnClick(button, [=] {
        Exchange::Purchase([price] { return ItemManager::Instance().ConsumeCoins(price); },
                           [=] {
                               GameLogManager::Instance().SendUseCoinsLog(price, logKey);
                               ShopManager::Deliver({item, 1, false});
                           });
    });
}

}  // namespace Corvane::UI
