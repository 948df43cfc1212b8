/// Writes a kind list onto a stone graph pair by pair, each pair onto two stones that are free once it is
/// there. Read backwards, the placements are an order in which the board can be cleared.
#pragma once

#include <vector>

#include "game/levels/GenLevelConfig.h"
#include "game/levels/StoneGraph.h"

namespace TileGame::Scripts {

/// A candidate or a placed pair, by stone numbers.
struct StonePairData {
    int FirstStone = 0;
    int SecondStone = 0;
    /// How many matches the board offers with this pair in place.
    int CanMatchPairCount = 0;

    bool Joins(int a, int b) const {
        return (FirstStone == a && SecondStone == b) || (FirstStone == b && SecondStone == a);
    }
};

class PairPlacer {
public:
    /// What a pair is to its group of four: a group is stacked or put side by side in two steps.
    enum class RandomType { Plain, UpDownStart, UpDownEnd, LeftRightStart, LeftRightEnd };

    /// Both must outlive the placer.
    PairPlacer(StoneGraph& graph, const GenLevelConfig& config) : mGraph(graph), mConfig(config) {}

    /// Places `kinds` on the stones without a kind, trying to stack and to line up as many groups of four
    /// as asked. False when the steps ran out or a dead end reached the first pair; the graph keeps what
    /// was placed. A new deal never forgets a dead end; a re-deal (`isGenShuffle`) backtracks properly.
    bool TryToGenLevelData(const TileKinds& kinds, int sameUpDownCount, int sameLeftRightCount,
                           int maxRunSteps, bool isGenShuffle);

    /// Whether the last run's groups lie within the ranges; logs the first that does not.
    bool HasGroupsWithin(CountRange upDown, CountRange leftRight) const;
    /// The range of groups accepted when `percent` of `typeCount4` groups are asked for.
    static CountRange GroupRange(int typeCount4, int percent);

    /// Scores the matches among the free stones; marked stones count as `curAddStoneType`. Two, three and
    /// four of a kind give 1, 2 and 4 while placing (`isMiddleOrLastCal`), else 2, 3 and 4.
    int CalCurCanMatchPairCount(TileKind curAddStoneType, bool isMiddleOrLastCal) const;

    /// Picks by the pair's role, then by the weights of `DiffParam`, then by the distance window.
    /// Counts a group when a candidate suits its start. `candidates` must not be empty.
    StonePairData GetRandomStonePairWithLevelConfig(const std::vector<StonePairData>& candidates,
                                                    TileKind curAddType, RandomType randomType);

    std::vector<StonePairData> lastSetPairList;
    int curUpDownCount = 0;
    int curLeftRightCount = 0;

private:
    struct GroupCounts {
        int upDown;
        int leftRight;
    };

    void ChooseGroupStarts(const TileKinds& kinds, int upDownCount, int leftRightCount);
    void DrawCandidates(TileKind kind, size_t limit);
    bool IsDeadEnd(int a, int b) const;
    void TakeBack();
    bool Suits(const StonePairData& pair, TileKind kind, RandomType randomType) const;
    StonePairData PickByDistance(std::vector<StonePairData>& members) const;
    int CountMatches(const StoneIndexList& stones, TileKind markedKind, bool isPlacing) const;

    StoneGraph& mGraph;
    const GenLevelConfig& mConfig;

    bool mIsGenShuffle = false;
    std::vector<RandomType> mRoles;                     ///< Of each pair of the kind list.
    std::vector<GroupCounts> mCountsBefore;             ///< For each placed pair, to undo its count.
    std::vector<std::vector<StonePairData>> mDeadEnds;  ///< By depth in a re-deal, else all in the first.

    // Scratch lists, kept so that a step allocates nothing.
    std::vector<int> mSettable;
    std::vector<StonePairData> mCandidates;
    std::vector<StonePairData> mShortlist;
    std::vector<int> mClasses;
    std::vector<int> mWeights;
};

}  // namespace TileGame::Scripts
