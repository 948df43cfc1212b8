/// Connects the shop's buttons to what they sell, and keeps its coins and offers current.
#pragma once

#include "framework/ui/WindowMediator.h"
#include "player/Rewards.h"
#include "screens/home/shop/ShopView.h"

namespace Corvane::UI {

class ShopViewMediator final : public WindowMediator<ShopView> {
public:
    explicit ShopViewMediator(ShopView& view);

private:
    void SellOffer(Button* full, Button* suggested, const char* productId);
    void SellBooster(Button* button, ItemType item, int price, const char* logKey);
};

}  // namespace Corvane::UI
