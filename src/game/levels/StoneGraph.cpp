/*
 * Turns a parsed layout into stones linked by position, then answers where a kind may go and which
 * stones are free. The constructor numbers the stones, records direct contacts and only then
 * widens the side contacts to whole rows; the links stay fixed from there on. What changes is each
 * stone's kind and, in step with it, the mask mWithKind, so most queries are set operations
 * between the two.
 */
#include "game/levels/StoneGraph.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Value.h"
#include "framework/constants/ConstDefine.h"

namespace TileGame::Scripts {
namespace {

constexpr int kTile = ConstDefine::TILE_UNIT_INT;
constexpr int kHalfTile = ConstDefine::HALF_TILE_UNIT_INT;

/// Halves round to even.
int ToTenths(float tiles) {
    // Keeps squared distances within an int, whatever a file says.
    constexpr float kFarthest = 10'000;
    // The clamp comes before the conversion, since turning a float beyond int's range into an int
    // is undefined.
    return static_cast<int>(std::nearbyint(std::clamp(tiles * kTile, -kFarthest, kFarthest)));
}

bool Overlap(const StoneData& a, const StoneData& b) {
    return std::abs(a.PosX - b.PosX) <= kHalfTile && std::abs(a.PosY - b.PosY) <= kHalfTile;
}

}  // namespace

StoneGraph::StoneGraph(const Level& layout) {
    const int count = layout.StoneCount();
    if (count > StoneIndexList::kCapacity) {
        throw DataError(fmt::format("a layout of {} stones is too large to deal", count));
    }
    mStones.reserve(count);
    for (size_t layer = 0; layer < layout.layers.size(); ++layer) {
        for (const StoneItem& stone : layout.layers[layer].stones) {
            // Count() is read before the push, so the number added to mAll is the index that the
            // stone is about to get.
            mAll.Add(Count());
            mStones.push_back({static_cast<int>(layer), ToTenths(stone.X()), ToTenths(stone.Y())});
        }
    }
    LinkNeighbours();
    CloseRows();
}

void StoneGraph::LinkNeighbours() {
    for (int s = 0; s < Count(); ++s) {
        StoneData& stone = mStones[s];
        // Stones are stored layer by layer, so the scan can stop at the first one two layers up.
        // Each pair is met once, which is why both directions of a link are written here.
        for (int t = s + 1; t < Count() && mStones[t].LayerIndex <= stone.LayerIndex + 1; ++t) {
            StoneData& other = mStones[t];
            const int dx = other.PosX - stone.PosX;
            const int dy = std::abs(other.PosY - stone.PosY);
            if (other.LayerIndex != stone.LayerIndex) {
                if (!Overlap(stone, other)) continue;
                stone.TopStoneIndexList.Add(t);
                other.DownStoneIndexList.Add(s);
            } else if (std::abs(dx) == kTile && (dy == 0 || dy == kHalfTile)) {
                (dx > 0 ? stone.RightStoneIndexList : stone.LeftStoneIndexList).Add(t);
                (dx > 0 ? other.LeftStoneIndexList : other.RightStoneIndexList).Add(s);
            }
        }
    }
}

// In a row A, B, C, stone B collects {A}, and C collects {B} joined with B's {A}. Left neighbours
// have a strictly smaller PosX, so the order of ties in the sort does not matter.
void StoneGraph::CloseRows() {
    // Taken from left to right, a stone's left neighbours already know everything beyond them.
    std::vector<int> byX(mStones.size());
    std::iota(byX.begin(), byX.end(), 0);
    std::sort(byX.begin(), byX.end(), [&](int a, int b) { return mStones[a].PosX < mStones[b].PosX; });
    for (const int s : byX) {
        StoneIndexList closure = mStones[s].LeftStoneIndexList;
        mStones[s].LeftStoneIndexList.ForEach(
            [&](int t) { closure = closure | mStones[t].AllLeftStoneIndexList; });
        mStones[s].AllLeftStoneIndexList = closure;
        closure.ForEach([&](int t) { mStones[t].AllRightStoneIndexList.Add(s); });
    }
}

TileKinds StoneGraph::Kinds() const {
    TileKinds kinds;
    kinds.reserve(mStones.size());
    for (const StoneData& stone : mStones) kinds.push_back(stone.StoneType);
    return kinds;
}

void StoneGraph::SetAllTypes(TileKind kind) {
    for (int stone = 0; stone < Count(); ++stone) SetType(stone, kind);
}

bool StoneGraph::CanSetStone(int stone, const StoneData* exclude) const {
    if (mWithKind.Contains(stone)) return false;
    const StoneIndexList emptyBelow = mStones[stone].DownStoneIndexList - mWithKind;
    return !emptyBelow.Any([&](int below) { return !exclude || !mStones[below].IsSame(*exclude); });
}

bool StoneGraph::CanSetStoneWithLeftRightCheck(int stone) const {
    const StoneData& data = mStones[stone];
    return data.StoneType == StoneData::kNoKind && (data.DownStoneIndexList - mWithKind).IsEmpty() &&
           !LeavesGap(stone);
}

// With only A placed in a row A, B, C, stone C leaves a gap: B is empty and has a placed stone
// beyond it. The first test on each side merely spares the walk, because whatever a neighbour
// reaches is also in the stone's own closure.
bool StoneGraph::LeavesGap(int stone) const {
    const auto placedToLeft = [&](int t) { return mStones[t].AllLeftStoneIndexList.Intersects(mWithKind); };
    const auto placedToRight = [&](int t) { return mStones[t].AllRightStoneIndexList.Intersects(mWithKind); };
    return (placedToLeft(stone) && (mStones[stone].LeftStoneIndexList - mWithKind).Any(placedToLeft)) ||
           (placedToRight(stone) && (mStones[stone].RightStoneIndexList - mWithKind).Any(placedToRight));
}

StoneIndexList StoneGraph::ClearableStones() const {
    StoneIndexList clearable;
    mWithKind.ForEach([&](int stone) {
        if (CanClearStone(stone)) clearable.Add(stone);
    });
    return clearable;
}

int StoneGraph::CalLeftRightStoneCount(int stone) const {
    if (!mWithKind.Contains(stone)) return 0;
    return ((mStones[stone].LeftStoneIndexList | mStones[stone].RightStoneIndexList) & mWithKind).Count();
}

int StoneGraph::CalSameStoneCoverCount() const {
    int count = 0;
    for (const StoneData& upper : mStones) {
        for (const StoneData& lower : mStones) {
            // Positions are compared instead of links, which reach one layer only. A column of
            // three equal stones on layers 0, 1 and 2 counts 3: two adjoining pairs and the outer
            // one.
            count += lower.LayerIndex < upper.LayerIndex && lower.StoneType == upper.StoneType &&
                     Overlap(upper, lower);
        }
    }
    return count;
}

}  // namespace TileGame::Scripts
