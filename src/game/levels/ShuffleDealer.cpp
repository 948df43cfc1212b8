#include "game/levels/ShuffleDealer.h"

#include <algorithm>
#include <optional>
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
        const TileKind kindClass = ClassOf(kind);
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

/// The order in which the shape can be cleared when every stone matches every other, if there is one.
std::optional<PairOrder> OneKindOrder(StoneGraph graph) {
    graph.SetAllTypes(kAnyKind);
    std::set<StoneIndexList> deadEnds;
    PairOrder order;
    if (!SearchClearingOrder(graph, deadEnds, order)) return std::nullopt;
    return order;
}

/// The kinds of the classes in their present order: each class fills consecutive pairs.
TileKinds ListOf(const std::vector<TypeCountClass>& classes) {
    TileKinds list;
    for (const auto& [kindClass, count] : classes) KindList::AppendGroup(list, kindClass, count);
    return list;
}

/// The graph's kinds, with `rest` laid on the stones that have none.
TileKinds Completed(const StoneGraph& graph, const TileKinds& rest) {
    TileKinds kinds = graph.Kinds();
    size_t next = 0;
    graph.WithoutKind().ForEach([&](int stone) { kinds[stone] = rest.at(next++); });
    return kinds;
}

/// A kind for each stone. Incomplete when the placer ran out of steps; the kinds that it could not place
/// then lie on the stones that it left.
struct Placement {
    TileKinds kinds;
    bool complete = false;
};

/// Deals with the pair placer: the stuck stones take the first kinds of a shuffled list, the placer lays
/// the rest so that its placements read backwards clear the board. Of up to a hundred tries, the first
/// whose groups lie within the level's ranges wins, else the last complete one, else the last one.
Placement PlaceInPairs(const StoneGraph& board, Stock stock, const StoneIndexList& stuck,
                       const GenLevelConfig& config) {
    const auto fours = static_cast<int>(
        std::count_if(stock.classes.begin(), stock.classes.end(), [](auto c) { return c.TypeCount == 4; }));
    const CountRange upDown = PairPlacer::GroupRange(fours, config.SameUpDownPercent);
    const CountRange leftRight = PairPlacer::GroupRange(fours, config.SameLeftRightPercent);

    StoneGraph graph = board;
    PairPlacer placer(graph, config);
    Placement placement;
    for (int attempt = 0; attempt < ConstDefine::LEVEL_GEN_TRY_TIMES; ++attempt) {
        graph.SetAllTypes(StoneData::kNoKind);
        CorvaneAPIExtension::Shuffle(stock.classes);
        const TileKinds list = ListOf(stock.classes);

        auto entry = list.begin();
        stuck.ForEach([&](int stone) {
            if (entry != list.end()) graph.SetType(stone, *entry++);
        });
        const TileKinds toPlace(entry, list.end());

        const int wantedUpDown = CommonUtils::GetRandom(upDown.min, upDown.max + 1);
        const int wantedLeftRight = CommonUtils::GetRandom(leftRight.min, leftRight.max + 1);
        const int maxSteps = kStepsPerEntry * static_cast<int>(toPlace.size());
        const bool complete =
            placer.TryToGenLevelData(toPlace, wantedUpDown, wantedLeftRight, maxSteps, true);
        if (placement.complete && !complete) continue;

        // The placer takes its kinds from the front, a pair at a time.
        TileKinds unplaced(toPlace.begin() + 2 * std::ssize(placer.lastSetPairList), toPlace.end());
        unplaced.insert(unplaced.end(), stock.singles.begin(), stock.singles.end());
        placement = {Completed(graph, unplaced), complete};
        if (complete && placer.HasGroupsWithin(upDown, leftRight)) break;
    }
    return placement;
}

/// Gives each pair of a one-kind clearing order two tiles that match, so that the order clears the board.
TileKinds DealAlong(const PairOrder& order, Stock stock, size_t stoneCount) {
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

StoneIndexList AllSameStoneClearTest(const StoneGraph& board) {
    StoneGraph graph = board;
    StoneIndexList stuck;
    for (int attempt = 0; attempt < kClearAttempts; ++attempt) {
        graph.SetAllTypes(kAnyKind);
        ClearAtRandom(graph);
        if (graph.WithKind().IsEmpty()) return {};
        if (graph.WithKind().Count() <= kMostStuckStones) stuck = graph.WithKind();
    }

    // Chance can miss the only order, as with a tower that every pair must take from. Writing its stones
    // off would spend the player's shuffle on a board that cannot be won.
    return OneKindOrder(board) ? StoneIndexList() : stuck;
}

TileKinds GenShuffleTypeList(const StoneGraph& board, const TileKinds& leftTypeList,
                             const GenLevelConfig& config) {
    const Stock stock = TakeStock(leftTypeList);
    const Placement placement = PlaceInPairs(board, stock, AllSameStoneClearTest(board), config);
    if (placement.complete) return placement.kinds;

    // No try placed every tile, as on a tall tower that every pair must take a stone from. Wherever the
    // shape can be cleared at all, the pairs follow the order in which it can.
    const std::optional<PairOrder> order = OneKindOrder(board);
    return order ? DealAlong(*order, stock, board.Count()) : placement.kinds;
}

}  // namespace TileGame::Scripts::ShuffleDealer
