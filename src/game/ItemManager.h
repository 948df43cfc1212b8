/// The one place where items and coins are taken from and given to the player. It adds what the player
/// record does not do itself: refreshing the counters, counting uses, and opening the shop.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/core/Singleton.h"
#include "player/Rewards.h"

namespace TileGame::Scripts {

class ItemManager : public Singleton<ItemManager> {
public:
    /// Takes one item; false when the player has none.
    bool UseItem(ItemType itemType);
    /// Counts as a use for the running level even when the player has none to take.
    void ConsumeItem(ItemType itemType, uint16_t num);
    /// Gives bombs, hints, shuffles or flashlights; never coins.
    void AddItem(ItemType itemType, uint16_t num);

    /// Pays, or opens the shop and gives false when the player has too few.
    bool ConsumeCoins(int num);
    void ReceviveCoins(int num, std::string_view pos = {});

    /// Opens the shop.
    void NotEnoughItemHandler(ItemType itemType);

private:
    friend Singleton;
    ItemManager() = default;
};

}  // namespace TileGame::Scripts
