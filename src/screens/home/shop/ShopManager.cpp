/*
 * Runs a purchase from the click to the goods. Buy logs the click, makes up a transaction id and
 * goes straight on to BuyItemSuccess, which records the sale and grants the product inside one
 * Exchange::Claim. Grant then chooses by product id: the pass sets a flag, ad removal goes to
 * GameAdsManager, and bundles go through the reward popup.
 */
#include "screens/home/shop/ShopManager.h"

#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "framework/constants/ConstDefine.h"
#include "framework/core/LogManager.h"
#include "framework/ui/UIManager.h"
#include "player/Exchange.h"
#include "player/RewardDataWrapper.h"
#include "player/UserProxy.h"
#include "services/ads/GameAdsManager.h"
#include "services/analytics/AdjustManager.h"
#include "services/analytics/GameLogManager.h"

namespace TileGame::Scripts {
namespace {

using namespace ConstDefine;

// Coins, plus one number that applies to each of the four items alike.
struct Bundle {
    const char* productId;
    int coins;
    uint16_t eachItem;
};

// The single table behind both the catalogue and the granting, so a new row is listed and
// delivered without further changes. PRODUCT_PACKAGE1 gives 2100 coins and 2 of each item; the
// coin offers give no items.
constexpr Bundle kBundles[] = {
    {PRODUCT_COIN1, 300, 0},       {PRODUCT_COIN2, 2100, 0},      {PRODUCT_COIN3, 4800, 0},
    {PRODUCT_COIN4, 9900, 0},      {PRODUCT_COIN5, 22500, 0},     {PRODUCT_COIN6, 42000, 0},
    {PRODUCT_PACKAGE1, 2100, 2},   {PRODUCT_PACKAGE2, 4800, 4},   {PRODUCT_PACKAGE3, 8000, 8},
    {PRODUCT_PACKAGE4, 20000, 16}, {PRODUCT_PACKAGE5, 42000, 30}, {PRODUCT_PACKAGE6, 90000, 65},
};

void RecordSale(const PaymentInfo& info, float usd) {
    GameLogManager::Instance().SendPurchaseSuccessLog(info.productId, usd);
    Player().AddRecentlyConsume(usd);
    AdjustManager::Instance().TrackPayment(AdjustManager::PaymentEventToken(), usd, info.transactionId);
    GameLogManager::Instance().SendPaymentLog(usd);
}

// An id that matches no case and no row falls through without effect.
void Grant(std::string_view productId) {
    if (productId == ANDROID_PASS) return Player().SetHasUnlockPass(true);
    if (productId == NON_CONSUME_REMOVE_ADS || productId == ANDROID_REMOVE_ADS) {
        GameAdsManager::Instance().PurchaseRemoveAds();
        return UI::Windows().CloseUIWindow(UI::WindowKeys::NoAdsViewUI, UI::kAnimated);
    }
    for (const auto& [id, coins, each] : kBundles) {
        if (id == productId) ShopManager::Deliver({false, coins, each, each, each, each, false});
    }
}

}  // namespace

void ShopManager::Init() {
    // The id serves as both the map key and the ProductId of the entry.
    const auto add = [this](const char* id, ProductEntity::Kind kind) { mProducts[id] = {id, kind}; };
    for (const Bundle& bundle : kBundles) add(bundle.productId, ProductEntity::Kind::Consumable);
    add(NON_CONSUME_REMOVE_ADS, ProductEntity::Kind::NonConsumable);
    add(ANDROID_PASS, ProductEntity::Kind::Consumable);
}

void ShopManager::Buy(std::string_view productId) {
    GameLogManager::Instance().SendPurchaseClickLog(productId, UsdPriceOf(productId));
    // The id joins user, time and a running number; the number keeps two purchases within the same
    // second apart, ending in 1 and 2 for the first two of a run.
    BuyItemSuccess({std::string(productId),
                    fmt::format("{}-{}-{}", Player().UserId(), Clock::UnixSeconds(), ++mSalesThisRun)});
}

void ShopManager::BuyItemSuccess(const PaymentInfo& info) {
    LogManager::Log("购买", info.productId, "成功...");
    Exchange::Claim([&] {  // The sale's record and the goods.
        // A product without a price above zero leaves no sale record, but Grant still runs for it.
        if (const float usd = UsdPriceOf(info.productId); usd > 0.0f) RecordSale(info, usd);
        Grant(info.productId);
    });
}

void ShopManager::Deliver(const RewardDataWrapper& goods) {
    UI::Windows().OpenUIWindow(UI::WindowKeys::ChapRewardUI, UI::kAnimated).Refresh({goods, "shop"});
}

}  // namespace TileGame::Scripts
