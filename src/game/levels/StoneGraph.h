/// The board as the generator sees it: a node for each stone with the stones beside, under and on it,
/// and the rules that say where a kind may be placed and which stones are free.
#pragma once

#include <vector>

#include "game/TileKinds.h"
#include "game/levels/Level.h"
#include "game/levels/StoneIndexList.h"

namespace TileGame::Scripts {

struct StoneData {
    static constexpr TileKind kNoKind = -1;
    /// Held by the two stones of a candidate pair while it is tried; counts as having a kind.
    static constexpr TileKind kMarked = 0;

    int LayerIndex = 0;
    int PosX = 0;  ///< In tenths of a tile.
    int PosY = 0;  ///< In tenths of a tile, growing upward.
    TileKind StoneType = kNoKind;

    /// Only the next layer is linked, in either direction.
    StoneIndexList DownStoneIndexList;
    StoneIndexList TopStoneIndexList;
    StoneIndexList LeftStoneIndexList;
    StoneIndexList RightStoneIndexList;
    /// Every stone reachable by repeated steps to that side.
    StoneIndexList AllLeftStoneIndexList;
    StoneIndexList AllRightStoneIndexList;

    bool IsSame(const StoneData& other) const {
        return LayerIndex == other.LayerIndex && PosX == other.PosX && PosY == other.PosY;
    }
};

/// A place on the board.
struct AdjacentInfo {
    struct Position {
        int x = 0;
        int y = 0;
    };

    AdjacentInfo(int layer, int x, int y) : layerIndex(layer), pos{x, y} {}

    int layerIndex;
    Position pos;
};

/// Stones are numbered in layout order: layer by layer from the bottom, each in its stone order.
class StoneGraph {
public:
    /// No stone has a kind yet. Throws `DataError` beyond `StoneIndexList::kCapacity` stones.
    explicit StoneGraph(const Level& layout);

    int Count() const { return static_cast<int>(mStones.size()); }
    const StoneData& operator[](int stone) const { return mStones[stone]; }
    const StoneIndexList& WithKind() const { return mWithKind; }
    StoneIndexList WithoutKind() const { return mAll - mWithKind; }
    /// The kind of every stone, in layout order.
    TileKinds Kinds() const;

    void SetType(int stone, TileKind kind) {
        mStones[stone].StoneType = kind;
        kind == StoneData::kNoKind ? mWithKind.Remove(stone) : mWithKind.Add(stone);
    }
    void SetAllTypes(TileKind kind);

    /// The stone has no kind, and everything under it has one or is `exclude`.
    bool CanSetStone(int stone, const StoneData* exclude = nullptr) const;
    /// The stone has no kind, everything under it has one, and it leaves no gap in its row.
    bool CanSetStoneWithLeftRightCheck(int stone) const;
    /// An empty neighbour lies between the stone and a placed one. Filled later, it would not be free.
    bool LeavesGap(int stone) const;

    /// The free-tile rule, over the stones that have a kind.
    bool CanClearStone(int stone) const {
        const StoneData& data = mStones[stone];
        return data.StoneType != StoneData::kNoKind && !data.TopStoneIndexList.Intersects(mWithKind) &&
               !(data.LeftStoneIndexList.Intersects(mWithKind) &&
                 data.RightStoneIndexList.Intersects(mWithKind));
    }
    StoneIndexList ClearableStones() const;

    /// The side neighbours that have a kind; 0 for a stone without one.
    int CalLeftRightStoneCount(int stone) const;
    /// How often a stone lies over one of the same kind, at any depth.
    int CalSameStoneCoverCount() const;

private:
    void LinkNeighbours();
    void CloseRows();

    std::vector<StoneData> mStones;
    StoneIndexList mAll;
    StoneIndexList mWithKind;
};

}  // namespace TileGame::Scripts
