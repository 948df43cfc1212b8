/*
 * Runs a claim or purchase inside one save transaction, with copies of the records to fall back
 * on. `Keep` registers a record beforehand; `Make` copies them all when the outermost exchange
 * opens, and nested ones only raise the shared depth and failure mark.
 */
#include "player/Exchange.h"

#include <optional>
#include <vector>

#include "engine/store/SaveStore.h"
#include "framework/constants/NotiName.h"
#include "framework/core/GameFacade.h"
#include "player/Rewards.h"
#include "player/UserProxy.h"

namespace TileGame::Scripts::Exchange {
namespace {

struct Kept {
    Owner owner;
    std::function<Action()> keep;
};

struct Exchanges {
    std::vector<Kept> records;
    int depth = 0;
    bool undone = false;  ///< One inside the outermost failed.
};

Exchanges& Now() {
    static Exchanges exchanges;
    return exchanges;
}

/// What puts each record back as it is now.
std::vector<Action> KeepAll() {
    std::vector<Action> putBack;
    if (UserProxy* player = GameFacade::Instance().UserProxy()) putBack.push_back(player->KeepRecords());
    // Owners that are gone must be dropped first, because their `keep` refers to records that went
    // with them.
    std::erase_if(Now().records, [](const Kept& kept) { return !kept.owner.Alive(); });
    for (const Kept& kept : Now().records) putBack.push_back(kept.keep());
    return putBack;
}

/// The counters show the coins and items that were put back.
void PutBack(const std::vector<Action>& putBack) {
    for (const Action& record : putBack) record();
    GameFacade& facade = GameFacade::Instance();
    facade.SendNotification(NotiName::UPDATE_COIN_VIEW);
    for (const ItemType item : {ItemType::Bomb, ItemType::Hint, ItemType::Shuffle, ItemType::Light})
        facade.SendNotification(NotiName::UPDATE_ITEM_INFO, item);
}

/// Runs one exchange; the outermost holds the save and the copies of the records.
bool Make(const std::function<bool()>& take, const Action& give) {
    Exchanges& now = Now();
    const bool outermost = now.depth == 0;
    std::vector<Action> putBack;
    std::optional<SaveStore::Transaction> together;
    if (outermost) {
        // The copies are taken before `take` or `give` can change anything.
        putBack = KeepAll();
        now.undone = false;
        together.emplace();
    }
    const auto undo = [&] {
        if (!outermost) return;
        together->GiveUp();
        together.reset();
        now.undone = false;
        // Depth is 0 and the transaction closed by now, so an exchange started by a listener to
        // these notices is an outermost one of its own.
        PutBack(putBack);
    };

    ++now.depth;
    bool taken = false;
    try {
        taken = !take || take();
        if (taken && give) give();
    } catch (...) {
        --now.depth;
        // Set by a nested failure too, so the outermost is undone even if the exception is caught
        // between them.
        now.undone = true;
        undo();
        throw;
    }
    --now.depth;
    if (outermost && now.undone) {
        undo();
        return false;
    }
    // A nested purchase that cannot be paid returns false without setting `undone`, so the outer
    // exchange goes on.
    return taken;
}

}  // namespace

bool Claim(const Action& give) {
    return Make({}, give);
}

bool Purchase(const std::function<bool()>& take, const Action& give) {
    return Make(take, give);
}

bool UnderWay() {
    return Now().depth > 0;
}

void Keep(Owner owner, std::function<Action()> keep) {
    std::vector<Kept>& records = Now().records;
    std::erase_if(records, [&](const Kept& kept) { return !kept.owner.Alive() || kept.owner == owner; });
    records.push_back({std::move(owner), std::move(keep)});
}

}  // namespace TileGame::Scripts::Exchange
