/// The shop's catalogue, and the one place where the goods of an offer are handed to the player.
/// There is no payment step: buying grants at once.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/core/Singleton.h"

namespace TileGame::Scripts {

class RewardDataWrapper;

struct ProductEntity {
    enum class Kind { Consumable, NonConsumable };

    std::string ProductId;
    Kind ProductType = Kind::Consumable;
};

struct PaymentInfo {
    std::string productId;
    std::string transactionId;
};

class ShopManager final : public Singleton<ShopManager> {
public:
    using Catalogue = std::map<std::string, ProductEntity, std::less<>>;

    /// Set by the reward popup once it has shown goods from the shop; not saved.
    bool HasBuy = false;

    void Init() override;
    const Catalogue& Products() const { return mProducts; }

    /// What every buy button does: logs the click and completes the sale.
    void Buy(std::string_view productId);
    /// Logs the sale, records its amount and grants the goods. An unknown id changes nothing.
    void BuyItemSuccess(const PaymentInfo& info);
    /// Grants coins and items through the reward popup, as coming from the shop.
    static void Deliver(const RewardDataWrapper& goods);

private:
    friend Singleton;
    ShopManager() = default;

    Catalogue mProducts;
    int mSalesThisRun = 0;
};

}  // namespace TileGame::Scripts
