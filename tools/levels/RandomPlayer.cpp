/*
 * Plays a board to its end by removing random matching pairs of clearable stones, and reports
 * whether the board was emptied.
 */
#include "levels/RandomPlayer.h"

#include "framework/utils/CorvaneAPIExtension.h"

namespace content {

using namespace TileGame::Scripts;

bool RandomPlayerWins(StoneGraph& graph, const TileKinds& kinds) {
    for (int stone = 0; stone < graph.Count(); ++stone) graph.SetType(stone, kinds.at(stone));

    std::vector<std::pair<int, int>> openPairs;
    while (!graph.WithKind().IsEmpty()) {
        // Asked again each turn, since removing a pair can free other stones.
        const StoneIndexList free = graph.ClearableStones();
        openPairs.clear();
        free.ForEach([&](int a) {
            free.ForEach([&](int b) {
                // The order a < b lists each pair once and keeps a stone from matching itself.
                if (a < b && KindsMatch(kinds[a], kinds[b])) openPairs.emplace_back(a, b);
            });
        });
        if (openPairs.empty()) return false;

        const auto [a, b] = CorvaneAPIExtension::GetRandom(openPairs);
        graph.SetType(a, StoneData::kNoKind);
        graph.SetType(b, StoneData::kNoKind);
    }
    return true;
}

}  // namespace content
