/// The one place where goods change hands. A claim gives what the player has earned, with the mark that it
/// has been given; a purchase takes what the player pays, coins or an item, and gives what was bought, on the
/// board or in the record. Each is saved as one, with everything that it changes, or not at all: when an
/// exception ends it on the way, nothing of it is written, the records in memory are put back as they were
/// before it, and the exception goes on to the caller. One made inside another becomes part of it, and its
/// failure is the other's: a failure caught between them still leaves both undone.
///
/// The callers say what changes hands; the exchange alone opens and closes the save that holds it.
#pragma once

#include <functional>
#include <tuple>

#include "engine/core/Lifetime.h"
#include "framework/core/Namespaces.h"

namespace TileGame::Scripts::Exchange {

/// Gives, and saves all that giving changed as one. False when it was undone.
bool Claim(const Action& give);
/// Takes, then gives, saved as one. `take` gives false, having changed nothing, when the player cannot pay;
/// then nothing is given. False when nothing changed hands.
bool Purchase(const std::function<bool()>& take, const Action& give);

/// Whether an exchange is under way.
bool UnderWay();

/// A record, besides the player's, that an exchange may change: `keep` copies it as it stands and gives
/// back what puts the copy in its place. An owner keeps one record; keeping again replaces it.
void Keep(Owner owner, std::function<Action()> keep);

/// Keeps the owner's records, each of which can be copied and assigned.
template <class... T>
void KeepRecords(const Object& owner, T&... records) {
    Keep(owner, [&records...] {
        return Action([&records..., copies = std::tuple(records...)] { std::tie(records...) = copies; });
    });
}

}  // namespace TileGame::Scripts::Exchange
