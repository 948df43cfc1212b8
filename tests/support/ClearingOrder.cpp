#include "support/ClearingOrder.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <map>

namespace support {
namespace {

using TileSet = std::bitset<192>;
/// Tiles that must be cleared with each other.
using Group = std::vector<int>;

/// Equal for kinds that match.
int MatchClass(int kind) {
    constexpr int kFirstSeason = 35;
    constexpr int kFirstFlower = 39;
    return kind >= kFirstFlower ? kFirstFlower : std::min(kind, kFirstSeason);
}

class Rules {
public:
    explicit Rules(const std::vector<BoardTile>& tiles) : mBlockers(tiles.size()) {
        for (size_t a = 0; a < tiles.size(); ++a) {
            all.set(a);
            for (size_t b = 0; b < tiles.size(); ++b) {
                const float dx = tiles[b].x - tiles[a].x;
                if (std::abs(tiles[b].y - tiles[a].y) > 0.5f) continue;
                if (tiles[b].layer == tiles[a].layer + 1 && std::abs(dx) <= 0.5f) mBlockers[a].above.set(b);
                if (tiles[b].layer == tiles[a].layer && dx == -1) mBlockers[a].left.set(b);
                if (tiles[b].layer == tiles[a].layer && dx == 1) mBlockers[a].right.set(b);
            }
        }
    }

    bool IsFree(int tile, const TileSet& present) const {
        const Blockers& by = mBlockers[tile];
        return present[tile] && (by.above & present).none() &&
               ((by.left & present).none() || (by.right & present).none());
    }

    TileSet all;

private:
    struct Blockers {
        TileSet above, left, right;
    };

    std::vector<Blockers> mBlockers;
};

/// Clearing a pair never blocks a tile, so once every tile has its partner the order of play no longer
/// matters. The search is therefore over partners, not over moves.
class Search {
public:
    explicit Search(const std::vector<BoardTile>& tiles)
        : mRules(tiles), mClearedAt(tiles.size()), mFailures(tiles.size()) {
        std::map<int, Group> byClass;
        for (size_t tile = 0; tile < tiles.size(); ++tile) {
            byClass[MatchClass(tiles[tile].kind)].push_back(static_cast<int>(tile));
        }
        for (auto& [matchClass, group] : byClass) mGroups.push_back(std::move(group));
    }

    std::optional<ClearingOrder> Run() {
        if (std::any_of(mGroups.begin(), mGroups.end(), [](const Group& g) { return g.size() % 2 != 0; })) {
            return std::nullopt;
        }
        // Starting over lets the groups that failed most be decided first.
        for (long budget = 100; mStepsLeft <= 0; budget += budget / 8) {
            mStepsLeft = budget;
            if (Sweep() && ChoosePartners()) return Order();
        }
        return std::nullopt;
    }

private:
    /// Clears all it can. An undecided group gets the benefit of the doubt: after its first pair, its tiles
    /// may leave one by one. If even that leaves tiles behind, no choice of partners clears the board.
    bool Sweep() {
        TileSet present = mRules.all;
        int time = 0;
        for (TileSet before; present != before && present.any();) {
            before = present;
            for (const Group& group : mGroups) {
                int freeOrGone = 0;
                for (const int tile : group) freeOrGone += !present[tile] || mRules.IsFree(tile, before);
                if (freeOrGone < 2) continue;
                for (const int tile : group) {
                    if (!mRules.IsFree(tile, before)) continue;
                    present.reset(tile);
                    mClearedAt[tile] = time;
                }
            }
            ++time;
        }
        return present.none();
    }

    /// The undecided group that has failed most, else the one that opens first; -1 when all are pairs.
    int NextGroup() const {
        int best = -1;
        std::pair<long, int> bestRank;
        for (size_t index = 0; index < mGroups.size(); ++index) {
            if (mGroups[index].size() == 2) continue;
            std::pair<long, int> rank;
            for (const int tile : mGroups[index])
                rank = {rank.first + mFailures[tile], rank.second - mClearedAt[tile]};
            if (best < 0 || rank > bestRank) {
                best = static_cast<int>(index);
                bestRank = rank;
            }
        }
        return best;
    }

    bool ChoosePartners() {
        const int index = NextGroup();
        if (index < 0) return true;

        Group group = mGroups[index];
        std::stable_sort(group.begin(), group.end(),
                         [&](int a, int b) { return mClearedAt[a] < mClearedAt[b]; });
        for (size_t partner = 1; partner < group.size() && mStepsLeft-- > 0; ++partner) {
            Group rest(group.begin() + 1, group.end());
            std::erase(rest, group[partner]);
            mGroups[index] = std::move(rest);
            mGroups.push_back({group[0], group[partner]});
            if (!Sweep()) {
                ++mFailures[group[0]];
            } else if (ChoosePartners()) {
                return true;
            }
            mGroups.pop_back();
        }
        mGroups[index] = std::move(group);
        return false;
    }

    ClearingOrder Order() const {
        ClearingOrder order;
        for (const Group& pair : mGroups) order.emplace_back(pair[0], pair[1]);
        std::stable_sort(order.begin(), order.end(),
                         [&](auto a, auto b) { return mClearedAt[a.first] < mClearedAt[b.first]; });
        return order;
    }

    Rules mRules;
    std::vector<Group> mGroups;
    std::vector<int> mClearedAt;  ///< For each tile, the round of the last sweep that took it.
    std::vector<long> mFailures;  ///< For each tile, how often a partner for it led nowhere.
    long mStepsLeft = 0;
};

}  // namespace

std::optional<ClearingOrder> FindClearingOrder(const std::vector<BoardTile>& tiles) {
    return Search(tiles).Run();
}

std::vector<std::pair<int, int>> OpenPairs(const std::vector<BoardTile>& tiles) {
    const Rules rules(tiles);
    std::vector<std::pair<int, int>> pairs;
    for (int b = 0; b < std::ssize(tiles); ++b) {
        if (!rules.IsFree(b, rules.all)) continue;
        for (int a = 0; a < b; ++a) {
            if (MatchClass(tiles[a].kind) == MatchClass(tiles[b].kind) && rules.IsFree(a, rules.all)) {
                pairs.emplace_back(a, b);
            }
        }
    }
    return pairs;
}

bool Clears(const std::vector<BoardTile>& tiles, const ClearingOrder& order) {
    const Rules rules(tiles);
    TileSet present = rules.all;
    for (const auto& [a, b] : order) {
        if (a == b || !rules.IsFree(a, present) || !rules.IsFree(b, present)) return false;
        if (MatchClass(tiles[a].kind) != MatchClass(tiles[b].kind)) return false;
        present.reset(a).reset(b);
    }
    return present.none();
}

}  // namespace support
