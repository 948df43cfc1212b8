#include "game/levels/ShuffleDealer.h"

#include <algorithm>
#include <set>

#include "framework/constants/ConstDefine.h"
#include "framework/utils/CommonUtils.h"
#include "framework/utils/CorvaneAPIExtension.h"
#include "game/levels/KindList.h"
#include "game/levels/PairPlacer.h"

namespace TileGame::Scripts::ShuffleDealer {
namespace {

constexpr TileKind kAnyKind = 1;
constexpr int kClearAttempts = 10;
constexpr int kMostStuckStones = 98;
constexpr int kWeightPerLayer = 20;
constexpr int kStepsPerEntry = 5;
/// Dead-end positions after which the search gives up; keeps a hopeless shape within a few milliseconds.
constexpr size_t kSearchBudget = 2000;

struct TypeCountClass {
    TileKind StoneType = StoneData::kNoKind;
    int TypeCount = 0;
};

/// The tiles of a board, as what can be dealt in pairs and what has no partner.
struct Stock {
    std::vector<TypeCountClass> classes;
    TileKinds singles;
};

Stock TakeStock(const TileKinds& kinds) {
    Stock stock;
    for (const TileKind kind : kinds) {
        if (ClearTypeOf(kind) == ClearType::None) {
            stock.singles.push_back(kind);
            continue;
        }
        const TileKind kindClass = KindList::ClassOf(kind);
        auto entry = std::find_if(stock.classes.begin(), stock.classes.end(),
                                  [&](TypeCountClass c) { return c.StoneType == kindClass; });
        if (entry == stock.classes.end()) entry = stock.classes.insert(entry, {kindClass, 0});
        ++entry->TypeCount;
    }
    for (TypeCountClass& entry : stock.classes) {
        KindList::AppendGroup(stock.singles, entry.StoneType, entry.TypeCount % 2);
        entry.TypeCount -= entry.TypeCount % 2;
    }
    return stock;
}

std::vector<int> ClearableFromTop(const StoneGraph& graph) {
    std::vector<int> stones;
    graph.ClearableStones().ForEach([&](int stone) { stones.push_back(stone); });
    std::stable_sort(stones.begin(), stones.end(),
                     [&](int a, int b) { return graph[a].LayerIndex > graph[b].LayerIndex; });
    return stones;
}

/// Clears random pairs, preferring high stones after the first choice, until fewer than two are free.
void ClearAtRandom(StoneGraph& graph) {
    bool isFirstChoice = true;
    for (std::vector<int> free = ClearableFromTop(graph); free.size() >= 2; free = ClearableFromTop(graph)) {
        int first = 0;
        int second = 1;
        if (free.size() > 2) {
            std::vector<int> weights;
            weights.reserve(free.size());
            for (const int stone : free) {
                weights.push_back(kWeightPerLayer * (isFirstChoice ? 1 : graph[stone].LayerIndex + 1));
            }
            isFirstChoice = false;
            first = CorvaneAPIExtension::GetRandomWithWeight(weights);
            weights[first] = 0;
            second = CorvaneAPIExtension::GetRandomWithWeight(weights);
        }
        graph.SetType(free[first], StoneData::kNoKind);
        graph.SetType(free[second], StoneData::kNoKind);
    }
}

/// Pairs of stones that clear the graph one after the other when every stone matches every other; they are
/// gathered backwards, last pair first.
using PairOrder = std::vector<std::pair<int, int>>;

bool SearchClearingOrder(StoneGraph& graph, std::set<StoneIndexList>& deadEnds, PairOrder& order) {
    if (graph.WithKind().IsEmpty()) return true;
    if (deadEnds.contains(graph.WithKind())) return false;

    const std::vector<int> free = ClearableFromTop(graph);
    for (size_t a = 0; a < free.size(); ++a) {
        for (size_t b = a + 1; b < free.size() && deadEnds.size() < kSearchBudget; ++b) {
            for (const int stone : {free[a], free[b]}) graph.SetType(stone, StoneData::kNoKind);
            if (SearchClearingOrder(graph, deadEnds, order)) {
                order.emplace_back(free[a], free[b]);
                return true;
            }
            for (const int stone : {free[a], free[b]}) graph.SetType(stone, kAnyKind);
        }
    }
    deadEnds.insert(graph.WithKind());
    return false;
}

/// Whether the shape can be cleared when every stone matches every other, and if so in which pairs.
bool FindOneKindOrder(StoneGraph& graph, PairOrder& order) {
    graph.SetAllTypes(kAnyKind);
    std::set<StoneIndexList> deadEnds;
    order.clear();
    return SearchClearingOrder(graph, deadEnds, order);
}

/// The graph's kinds, with `rest` laid on the stones that have none.
TileKinds Completed(const StoneGraph& graph, TileKinds rest, const TileKinds& singles) {
    rest.insert(rest.end(), singles.begin(), singles.end());
    TileKinds kinds = graph.Kinds();
    size_t next = 0;
    graph.WithoutKind().ForEach([&](int stone) { kinds[stone] = rest.at(next++); });
    return kinds;
}

/// The kinds of the classes in their present order: each class fills consecutive pairs.
TileKinds ListOf(const std::vector<TypeCountClass>& classes) {
    TileKinds list;
    for (const auto& [kindClass, count] : classes) KindList::AppendGroup(list, kindClass, count);
    return list;
}

/// Gives each pair of a one-kind clearing order two tiles that match, so that the order clears the board.
TileKinds DealAlong(const PairOrder& order, Stock& stock, size_t stoneCount) {
    CorvaneAPIExtension::Shuffle(stock.classes);
    TileKinds list = ListOf(stock.classes);
    list.insert(list.end(), stock.singles.begin(), stock.singles.end());
    TileKinds kinds(stoneCount, StoneData::kNoKind);
    size_t next = 0;
    for (const auto& [first, second] : order) {
        kinds.at(first) = list.at(next++);
        kinds.at(second) = list.at(next++);
    }
    return kinds;
}

}  // namespace

StoneIndexList AllSameStoneClearTest(StoneGraph& graph) {
    StoneIndexList stuck;
    for (int attempt = 0; attempt < kClearAttempts; ++attempt) {
        graph.SetAllTypes(kAnyKind);
        ClearAtRandom(graph);
        if (graph.WithKind().IsEmpty()) return {};
        if (graph.WithKind().Count() <= kMostStuckStones) stuck = graph.WithKind();
    }

    // Chance can miss the only order, as with a tower that every pair must take from. Writing its stones
    // off would spend the player's shuffle on a board that cannot be won.
    PairOrder order;
    return FindOneKindOrder(graph, order) ? StoneIndexList() : stuck;
}

TileKinds GenShuffleTypeList(StoneGraph& graph, const TileKinds& leftTypeList, const GenLevelConfig& config) {
    Stock stock = TakeStock(leftTypeList);
    const auto fours = static_cast<int>(
        std::count_if(stock.classes.begin(), stock.classes.end(), [](auto c) { return c.TypeCount == 4; }));
    const CountRange upDown = PairPlacer::GroupRange(fours, config.SameUpDownPercent);
    const CountRange leftRight = PairPlacer::GroupRange(fours, config.SameLeftRightPercent);
    const StoneIndexList stuck = AllSameStoneClearTest(graph);

    PairPlacer placer(graph, config);
    TileKinds list;
    TileKinds lastComplete;
    for (int attempt = 0; attempt < ConstDefine::LEVEL_GEN_TRY_TIMES; ++attempt) {
        graph.SetAllTypes(StoneData::kNoKind);
        CorvaneAPIExtension::Shuffle(stock.classes);
        list = ListOf(stock.classes);

        auto entry = list.begin();
        stuck.ForEach([&](int stone) {
            if (entry != list.end()) graph.SetType(stone, *entry++);
        });
        list.erase(list.begin(), entry);

        const int wantedUpDown = CommonUtils::GetRandom(upDown.min, upDown.max + 1);
        const int wantedLeftRight = CommonUtils::GetRandom(leftRight.min, leftRight.max + 1);
        const int maxSteps = kStepsPerEntry * static_cast<int>(list.size());
        const bool isComplete = placer.TryToGenLevelData(list, wantedUpDown, wantedLeftRight, maxSteps, true);
        list.erase(list.begin(), list.begin() + 2 * std::ssize(placer.lastSetPairList));
        if (!isComplete) continue;

        lastComplete = Completed(graph, list, stock.singles);
        if (placer.HasGroupsWithin(upDown, leftRight)) break;
    }
    if (!lastComplete.empty()) return lastComplete;

    // No try placed every tile, as on a tall tower that every pair must take a stone from. Wherever the
    // shape can be cleared at all, the pairs follow the order in which it can.
    TileKinds partial = Completed(graph, list, stock.singles);
    PairOrder order;
    return FindOneKindOrder(graph, order) ? DealAlong(order, stock, partial.size()) : partial;
}

}  // namespace TileGame::Scripts::ShuffleDealer
