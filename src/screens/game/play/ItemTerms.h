/// What each of the four items costs during a level, and when the player gets it.
#pragma once

#include "game/GameEvents.h"
#include "player/Rewards.h"

namespace Corvane::UI {

struct ItemTerms {
    ItemType item;
    int price;                ///< Coins for one use when none is held.
    const char* coinsReason;  ///< For the log of coins spent.
    int unlockLevel;          ///< The level that teaches it, and on which it is free.

    static const ItemTerms& Of(ItemType item);
    /// How many the player holds.
    int Held() const;
    /// Whether the player holds one or has the coins for one; with neither it opens the shop.
    bool CanPay() const;
    /// What the game is to take for one use when it has its effect: nothing more when one is held, which
    /// the game takes itself, or else the price.
    GameEvents::Payment Payment() const;
    /// Takes the price and logs the purchase; with too few coins it opens the shop and gives false.
    bool BuyOneUse() const;
    void LogPurchase() const;
};

}  // namespace Corvane::UI
