/*
 * Tests the dealing of kinds onto layered boards: first the matching rules, layouts and stone
 * graph that dealing rests on, then kind lists, single pair choices and placements, then deals,
 * shuffles and the choice of table rows. Tests of whole deals and shuffles set `config` and go
 * through DealOn or Shuffled, which hand it to the generator. Placements are random but seeded for
 * each test, so the tests repeat runs and check what must hold in each, often with IsClearable as
 * the judge.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "LevelFixtures.h"
#include "engine/core/Problems.h"
#include "engine/core/Random.h"
#include "engine/core/Value.h"
#include "framework/table/Table.h"
#include "framework/table/TableManager.h"
#include "game/levels/KindList.h"
#include "game/levels/MahjongGenerator.h"
#include "game/levels/PairPlacer.h"
#include "game/levels/ShuffleDealer.h"
#include "game/levels/StoneIndexList.h"

namespace TileGame::Scripts {
namespace {

using namespace LevelFixtures;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using RandomType = PairPlacer::RandomType;

class Dealing : public testing::Test {
protected:
    Dealing() { Random::Shared() = Random(7); }

    Deal DealOn(const Level& layout, int level = 20) {
        generator.SetCurLevelConfig(config);
        return generator.Generate(level, layout, false);
    }

    TileKinds Shuffled(const Level& layout, const TileKinds& kinds) {
        generator.SetCurLevelConfig(config);
        return generator.GenShuffleTypeList(layout, kinds);
    }

    // Mild defaults: the distance window covers all candidates, and a board may start with any
    // number of open pairs from 0 to 99.
    GenLevelConfig config{.DiffParam = {60, 30, 10}, .DisChoosePercent = {0, 100}, .StartPairRange = {0, 99}};
    MahjongGenerator generator;
    const Level pyramid = Layout({Block(6, 6), Block(5, 4, 0.5), Block(4, 3, 1), Block(2, 2, 1.5)});  // 72
};

std::vector<int> Members(const StoneIndexList& list) {
    std::vector<int> stones;
    list.ForEach([&](int stone) { stones.push_back(stone); });
    return stones;
}

StoneGraph GraphWith(const Level& layout, const TileKinds& kinds) {
    StoneGraph graph(layout);
    for (int stone = 0; stone < graph.Count(); ++stone) graph.SetType(stone, kinds[stone]);
    return graph;
}

TEST(TileKinds, MatchByKindExceptSeasonsAndFlowers) {
    for (const auto& [a, b] : {std::pair{35, 38}, {39, 42}, {32, 32}}) EXPECT_TRUE(KindsMatch(a, b)) << a;
    for (const auto& [a, b] : {std::pair{38, 39}, {34, 35}, {32, 33}, {1, 10}})
        EXPECT_FALSE(KindsMatch(a, b)) << a;

    using enum ClearType;
    std::map<ClearType, std::vector<int>> kinds;
    // Runs one past each end of the valid kinds, 1 to 42, so that 0 and 43 must fall outside every
    // class.
    for (int kind = 0; kind <= 43; ++kind) kinds[ClearTypeOf(kind)].push_back(kind);
    EXPECT_THAT(kinds[None], ElementsAre(0, 43));
    for (const auto& [type, first] : {std::pair{Dot, 1},
                                      {Bamboo, 10},
                                      {Char, 19},
                                      {Wind, 28},
                                      {Dragon, 32},
                                      {Season, 35},
                                      {Flower, 39}}) {
        EXPECT_EQ(kinds[type].at(0), first);
    }
}

// Stones less than one apart in y form a row and sort by x; those less than one apart in x form a
// column and sort by y. Some pairs have no order at all, so std::sort, which needs a strict weak
// ordering, cannot be relied on here.
TEST(Layouts, SortIntoAReadingOrderThatIsNotTotal) {
    const std::pair<Points, Points> cases[] = {
        {{{1, 0.5}, {0, 0}}, {{0, 0}, {1, 0.5}}},  // One row.
        {{{1, 0}, {0, 0.5}}, {{0, 0.5}, {1, 0}}},
        {{{0, 1}, {0.5, 0}}, {{0.5, 0}, {0, 1}}},  // One column.
        {{{1, 1}, {0, 0}}, {{0, 0}, {1, 1}}},
        {{{1, 0}, {0, 1}}, {{1, 0}, {0, 1}}},  // Up-right and down-left keep either order.
        {{{0, 1}, {1, 0}}, {{0, 1}, {1, 0}}},
        {{{0, 2}, {1, 0}, {0.5, 1}},
         {{1, 0}, {0.5, 1}, {0, 2}}},  // Found only by scanning again after a swap.
    };
    for (const auto& [given, expected] : cases) {
        Level level = Layout({given});
        level.SortStones();
        EXPECT_EQ(level.ToJson(), Layout({expected}).ToJson());
    }
}

TEST(Layouts, ReadTextsAndNumbersAndRefuseOtherShapes) {
    const Level level = Level::FromJson(
        R"({"layers":[{"index":9,"stones":[{"x":"-0.5","y":1.5},{"x":"none"}]},{"stones":[]}]})");
    ASSERT_EQ(level.layers.size(), 2u);
    EXPECT_EQ(level.layers[0].stones[0].X(), -0.5f);
    // Reading turns the sign of y, and a text that is no number counts as 0.
    EXPECT_EQ(level.layers[0].stones[0].Y(), -1.5f);
    EXPECT_EQ(level.layers[0].stones[1].X(), 0);
    for (const char* text : {"{", "[]", R"({"layers":[3]})", R"({"layers":[{"stones":[{"x":[]}]}]})"}) {
        EXPECT_THROW(Level::FromJson(text), DataError) << text;
    }
}

TEST(Layouts, RefuseMoreStonesThanABoardCanDeal) {
    // Two layers of one row each, right to left: the worst order for sorting, which would take hours.
    const auto layoutOf = [](int stones) {
        Value::List row;
        for (int i = stones / 2; i > 0; --i)
            row.emplace_back(Value::Map{{"x", std::to_string(2 * i)}, {"y", "0"}});
        Value layer;
        layer.Set("stones", row);
        Value root;
        root.Set("layers", Value::List{layer, layer});
        return root.ToJson();
    };
    // Exactly the capacity is still accepted. The larger case must be refused before any sorting,
    // or the test would not end in reasonable time.
    EXPECT_EQ(Level::FromJson(layoutOf(StoneIndexList::kCapacity)).StoneCount(), StoneIndexList::kCapacity);
    EXPECT_THAT([&] { Level::FromJson(layoutOf(20000)); },
                testing::ThrowsMessage<DataError>(HasSubstr("more than 192 stones")));
}

TEST(StoneGraph, LinksSidesAndTheNextLayerOnly) {
    // Entries number the stones across layers: 0 to 3 below, 4 in the middle, 5 and 6 on top.
    // Stone 3 is a whole tile away from stone 2 in y, so it is not in the chain of right
    // neighbours.
    const StoneGraph graph(Layout({{{0, 0}, {1, 0.5}, {2, 1}, {3, 2}}, {{0.5, 0}}, {{2, 1}, {0.25, 0.35}}}));
    EXPECT_THAT(Members(graph[0].RightStoneIndexList), ElementsAre(1));
    EXPECT_THAT(Members(graph[0].AllRightStoneIndexList), ElementsAre(1, 2));
    EXPECT_THAT(Members(graph[2].AllLeftStoneIndexList), ElementsAre(0, 1));
    EXPECT_THAT(Members(graph[4].DownStoneIndexList), ElementsAre(0, 1));
    EXPECT_THAT(Members(graph[4].TopStoneIndexList), ElementsAre(6));
    // Stone 5 is straight above stone 2 but two layers up, so it does not count as resting on it.
    EXPECT_TRUE(graph[2].TopStoneIndexList.IsEmpty());
    // Positions are kept as whole tenths with the sign of y turned: 0.25 becomes 2 and 0.35
    // becomes -4.
    EXPECT_EQ(std::pair(graph[6].PosX, graph[6].PosY), std::pair(2, -4));
}

TEST(StoneGraph, SetsOnlySupportedStonesThatLeaveNoGap) {
    // Stones 0, 1 and 2 lie in a row and 3 rests on 0 and 1. Only 0 is set, so setting 2 would
    // leave a gap at 1, and 3 lacks half its support unless 1 is passed as set too.
    StoneGraph graph = GraphWith(Layout({Block(3, 1), {{0.5, 0}}}), {5, -1, -1, -1});
    EXPECT_TRUE(graph.CanSetStoneWithLeftRightCheck(1));
    EXPECT_FALSE(graph.CanSetStoneWithLeftRightCheck(2));
    EXPECT_FALSE(graph.CanSetStone(3));
    EXPECT_TRUE(graph.CanSetStone(3, &graph[1]));

    graph.SetAllTypes(5);
    EXPECT_THAT(Members(graph.ClearableStones()), ElementsAre(2, 3));
    EXPECT_EQ(graph.CalSameStoneCoverCount(), 2);
    graph.SetType(3, StoneData::kNoKind);
    EXPECT_THAT(Members(graph.ClearableStones()), ElementsAre(0, 2));
}

TEST_F(Dealing, KindListsHoldTheirGroupsWithSpecialsSpreadBetween) {
    // Asks for 32 pairs and no groups of four, so entry 2 * group is the first of each pair; kinds
    // above 27 are the winds, dragons, seasons and flowers.
    const TileKinds pairs = KindList::GenInitialTypeList(20, 32, 0, config);
    std::vector<int> specialGroups;
    for (int group = 0; group < 32; ++group) {
        if (pairs.at(2 * group) > 27) specialGroups.push_back(group);
    }
    EXPECT_THAT(specialGroups, ElementsAre(8, 12, 16, 20, 24, 28));

    // 36 groups of four fill 144 entries: kinds 1 to 34 four times make 136, and the four seasons
    // and four flowers, once each, the other 8.
    const TileKinds full = KindList::GenInitialTypeList(16, 0, 36, config);
    for (int kind = 1; kind <= 42; ++kind)
        EXPECT_EQ(std::count(full.begin(), full.end(), kind), kind < 35 ? 4 : 1);
    EXPECT_THAT(KindList::GenInitialTypeList(15, 30, 4, config), Each(testing::Le(34)));
    EXPECT_THAT(KindList::GenInitialTypeList(20, 2, 2, config), Each(testing::Le(27)));
}

TEST_F(Dealing, SplitGroupsAreDealtAsTwoPairsApart) {
    config.SplitPercent = 50;
    std::set<int> wholeGroupCounts;
    for (int run = 0; run < 30; ++run) {
        const TileKinds list = KindList::GenInitialTypeList(20, 28, 4, config);
        ASSERT_EQ(list.size(), 72u);
        int whole = 0;
        for (size_t entry = 0; entry < list.size(); entry += 2) {
            EXPECT_TRUE(KindsMatch(list[entry], list[entry + 1]));
            // Counts neighbouring pairs that match, which means a group of four left whole. At
            // most half of the four groups may be split, so the smallest count over the runs is 2.
            whole += entry > 0 && KindsMatch(list[entry], list[entry - 1]);
        }
        wholeGroupCounts.insert(whole);
    }
    EXPECT_EQ(*wholeGroupCounts.begin(), 2);
}

TEST(PairPlacer, GroupRangesWidenWithTheirCentre) {
    EXPECT_EQ(PairPlacer::GroupRange(12, 0), (CountRange{0, 0}));
    EXPECT_EQ(PairPlacer::GroupRange(12, 10), (CountRange{0, 2}));
    // 30 percent of 12 is 3.6, cut to a centre of 3 with one to either side; 25 percent of 40 is
    // 10, with two to either side.
    EXPECT_EQ(PairPlacer::GroupRange(12, 30), (CountRange{2, 4}));
    EXPECT_EQ(PairPlacer::GroupRange(40, 25), (CountRange{8, 12}));
}

TEST_F(Dealing, MatchesAreScoredByHowManyOfAClassAreFree) {
    const struct {
        TileKinds kinds;
        int placing;
        int finished;
    } cases[] = {{{1, 1, 1, 1, 2}, 4, 4},
                 {{35, 37, 38, 39, 42}, 3, 5},
                 {{0, 0, 7, 3, -1}, 2, 3},
                 {{4, 4, 4, 4, 4}, 0, 0}};
    for (const auto& [kinds, placing, finished] : cases) {
        // A single column has no side neighbours, so each stone is free and kinds alone decide.
        // Three seasons and two flowers score 5 on a finished board but 3 during placing, and five
        // of one kind score 0 in both.
        StoneGraph graph = GraphWith(Layout({Block(1, 5)}), kinds);
        EXPECT_EQ(PairPlacer(graph, config).CalCurCanMatchPairCount(7, true), placing);
        EXPECT_EQ(PairPlacer(graph, config).CalCurCanMatchPairCount(7, false), finished);
    }
}

TEST_F(Dealing, PairsArePickedByWeightThenFromTheDistanceWindow) {
    StoneGraph graph(Layout({Block(1, 12)}));
    std::vector<StonePairData> candidates = {{0, 11, 4}};
    for (const int second : {3, 9, 1, 10, 5, 7, 2, 8, 4, 6}) candidates.push_back({0, second, 2});
    const auto picks = [&](std::vector<int> weights, CountRange window) {
        config.DiffParam = std::move(weights);
        config.DisChoosePercent = window;
        PairPlacer placer(graph, config);
        std::set<int> seconds;
        for (int run = 0; run < 100; ++run) {
            seconds.insert(
                placer.GetRandomStonePairWithLevelConfig(candidates, 1, RandomType::Plain).SecondStone);
        }
        return seconds;
    };
    EXPECT_THAT(picks({1, 0, 99}, {0, 100}), ElementsAre(11));
    // The second weight selects the ten other pairs, farthest first: 10, 9, 8 and so on. A window
    // of 0 to 30 percent covers places 0 to 3, which are 10, 9, 8 and 7.
    EXPECT_THAT(picks({0, 1}, {0, 30}), ElementsAre(7, 8, 9, 10));
    EXPECT_THAT(picks({0, 1}, {50, 100}), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(picks({0, 1}, {100, 100}), ElementsAre(1));
    // Missing or all-zero weights fall back to the first group of candidates.
    EXPECT_THAT(picks({}, {0, 100}), ElementsAre(11));
    EXPECT_THAT(picks({0, 0}, {0, 100}), ElementsAre(11));
}

TEST_F(Dealing, APairsRoleInItsGroupNarrowsTheChoice) {
    // Rows 0 and 2 hold two stones side by side; rows 4 and 6 a stone with another on it; the rest are alone.
    const Level layout =
        Layout({{{0, 0}, {1, 0}, {0, 2}, {1, 2}, {0, 4}, {0, 6}, {0, 8}, {0, 10}}, {{0, 4}, {0, 6}}});
    // Stones 2 and 5 already have kind 7, so 3 would lie beside its own kind and 9 on top of it.
    StoneGraph graph = GraphWith(layout, {-1, -1, 7, -1, -1, 7, -1, -1, -1, -1});
    PairPlacer placer(graph, config);
    const auto pick = [&](RandomType role, std::vector<int> stones) {
        std::vector<StonePairData> candidates;
        candidates.reserve(stones.size());
        for (const int stone : stones) candidates.push_back({7, stone, 0});
        std::set<int> picked;
        for (int run = 0; run < 50; ++run) {
            picked.insert(placer.GetRandomStonePairWithLevelConfig(candidates, 7, role).SecondStone);
        }
        return picked;
    };
    const std::vector<int> settable = {0, 3, 4, 6, 9};
    // Neither 3 nor 6 has a stone on it, so no up-down group can start; the choice falls back to
    // all candidates and nothing is counted.
    EXPECT_THAT(pick(RandomType::UpDownStart, {3, 6}), ElementsAre(3, 6));
    EXPECT_EQ(placer.curUpDownCount, 0);
    EXPECT_THAT(pick(RandomType::UpDownStart, settable), ElementsAre(4));
    EXPECT_THAT(pick(RandomType::UpDownEnd, settable), ElementsAre(9));
    EXPECT_THAT(pick(RandomType::LeftRightStart, settable), ElementsAre(0));
    EXPECT_THAT(pick(RandomType::LeftRightEnd, settable), ElementsAre(3));
    // A plain pair keeps away from its own kind, which rules out 3 and 9.
    EXPECT_THAT(pick(RandomType::Plain, settable), ElementsAre(0, 4, 6));
    // Start and end were each picked 50 times, so a group counts once, not once for each of its
    // pairs.
    EXPECT_EQ(std::pair(placer.curUpDownCount, placer.curLeftRightCount), std::pair(50, 50));
}

TEST_F(Dealing, PlacementsReadBackwardsClearTheBoard) {
    StoneGraph graph(pyramid);
    PairPlacer placer(graph, config);
    int complete = 0;
    for (int run = 0; run < 40; ++run) {
        graph.SetAllTypes(StoneData::kNoKind);
        if (!placer.TryToGenLevelData(KindList::GenInitialTypeList(20, 0, 18, config), 3, 2, 144, run % 2))
            continue;
        ++complete;
        support::ClearingOrder order;
        // Nothing was placed after the last pair to stand in its way, so it is cleared first;
        // putting each pair at the front reverses the list.
        for (const StonePairData& pair : placer.lastSetPairList)
            order.emplace(order.begin(), pair.FirstStone, pair.SecondStone);
        EXPECT_TRUE(support::Clears(TilesOf(pyramid, graph.Kinds()), order));
        EXPECT_LE(placer.curUpDownCount, 3);
        EXPECT_LE(placer.curLeftRightCount, 2);
    }
    EXPECT_GT(complete, 30);
}

TEST_F(Dealing, DealsKeepTheStartRangeWhenTheyCanAndStayClearableWhenTheyCannot) {
    config.TypeCount4 = {10, 14};
    config.StartPairRange = {3, 3};
    for (int run = 0; run < 20; ++run) {
        StoneGraph graph = GraphWith(pyramid, DealOn(pyramid).kinds);
        EXPECT_EQ(PairPlacer(graph, config).CalCurCanMatchPairCount(0, false) / 2, 3);
    }
    // The pyramid has 36 pairs, so no deal can start with 90 open; a complete placement must come
    // out all the same.
    config.StartPairRange = {90, 99};
    const Deal deal = DealOn(pyramid);
    EXPECT_EQ(deal.status, Deal::kDealt);
    EXPECT_TRUE(IsClearable(pyramid, deal.kinds));
}

TEST_F(Dealing, WhenNoTryIsAcceptedTheLastCompletePlacementIsDealt) {
    // Every pair must take one stone of the tower, and a placement finds that in about one try of fifty, so
    // a deal often completes only among the first thirty tries, whose start bounds none can meet.
    std::vector<Points> layers = {Block(1, 8)};
    for (int stone = 1; stone < 7; ++stone) layers.push_back(Block(1, 1));
    const Level tower = Layout(layers);
    config.StartPairRange = {90, 99};
    int dealt = 0;
    for (int run = 0; run < 60; ++run) {
        const Deal deal = DealOn(tower);
        if (deal.status == Deal::kFailed) {
            EXPECT_EQ(deal.kinds, TileKinds(tower.StoneCount(), 1));
            continue;
        }
        ++dealt;
        ASSERT_TRUE(IsClearable(tower, deal.kinds)) << run;
    }
    EXPECT_GT(dealt, 30);
}

TEST_F(Dealing, ImpossibleDealsFailWithOneKindEverywhere) {
    const Level tower = Layout({Block(2, 1), Block(1, 1), Block(1, 1)});
    const struct {
        Level layout;
        int fours;
        int level;
    } cases[] = {{Layout({Block(29, 5)}), 36, 20},   {pyramid, 19, 20}, {tower, 0, 20}, {pyramid, 1, 15},
                 {Layout({Block(20, 20)}), 100, 20}, {pyramid, 4, 16}};
    // The first three cases fail without a report: 145 stones are an odd number, 19 groups of four
    // need 76 of 72 stones, and the tower cannot be cleared. In the fourth, one group of four and
    // 34 pairs make 35 groups where level 15 has 34 kinds.
    for (const auto& [layout, fours, level] : cases) {
        config.TypeCount4 = {fours, fours};
        const Deal deal = DealOn(layout, level);
        EXPECT_EQ(deal.status, Deal::kFailed) << fours;
        EXPECT_EQ(deal.kinds, TileKinds(layout.StoneCount(), 1));
    }
    EXPECT_THAT(Problems::All(),
                ElementsAre(HasSubstr("35 kinds"), HasSubstr("100 kinds"), HasSubstr("fixed")));
}

TEST_F(Dealing, AShuffleFindsTheOnlyOrderThatATowerAllows) {
    // Every pair has to take one stone from the tower. The taller one defeats most placements, so some
    // re-deals end on an earlier complete one, and others have none and follow the tower's order.
    for (const int height : {6, 7}) {
        std::vector<Points> layers = {Block(1, height + 1)};
        // Stone 0 becomes the foot of a tower of `height` stones, with as many single stones left
        // in the column, so each pair must join one of each.
        for (int stone = 1; stone < height; ++stone) layers.push_back(Block(1, 1));
        const Level layout = Layout(layers);
        TileKinds kinds;
        for (TileKind kind = 1; kind <= height; ++kind) kinds.insert(kinds.end(), {kind, kind});
        for (int run = 0; run < 50; ++run) {
            const TileKinds shuffled = Shuffled(layout, kinds);
            EXPECT_EQ(Inventory(shuffled), kinds);
            ASSERT_TRUE(IsClearable(layout, shuffled)) << height << " " << run;
        }
    }
}

TEST_F(Dealing, AShuffleNeverChangesWhatIsOnTheBoard) {
    const Level tower = Layout({Block(1, 3), Block(1, 1), Block(1, 1), Block(1, 1)});
    StoneGraph graph(tower);
    // The tower of four has just two other stones to pair with, so even with one kind throughout
    // some of it stays, stone 0 included.
    EXPECT_TRUE(ShuffleDealer::AllSameStoneClearTest(graph).Contains(0));

    const Level loneTower = Layout({Block(1, 1), Block(1, 1)});
    const Level flat = Layout({Block(3, 2)});
    // Among them are an empty board, fewer kinds than stones, towers that cannot be cleared and
    // kind 99, which lies beyond the valid ones.
    const std::pair<Level, TileKinds> cases[] = {
        {tower, {7, 7, 36, 38, 9, 9}}, {loneTower, {7, 7}},          {loneTower, {7, 8}}, {Level(), {}},
        {flat, {1, 1, 1, 1, 1, 1}},    {flat, {3, 3, 3, 8, 40, 99}}, {flat, {2, 2}},
    };
    config.SameUpDownPercent = 100;
    for (const auto& [layout, kinds] : cases) EXPECT_EQ(Inventory(Shuffled(layout, kinds)), Inventory(kinds));
}

TEST_F(Dealing, AShuffleThatMeetsNoGroupRangeStillEndsOnACompletePlacement) {
    // Nothing here lies side by side, so every try is refused.
    const Level layout =
        Layout({Block(1, 8), Block(1, 3), Block(1, 1), Block(1, 1), Block(1, 1), Block(1, 1), Block(1, 1)});
    const TileKinds kinds = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4};
    // Asks for every group of four to lie side by side, which a single column cannot offer.
    config.SameLeftRightPercent = 100;
    for (int run = 0; run < 20; ++run) {
        const TileKinds shuffled = Shuffled(layout, kinds);
        EXPECT_EQ(Inventory(shuffled), kinds);
        EXPECT_TRUE(IsClearable(layout, shuffled));
    }
}

TEST_F(Dealing, RowsAreChosenByLevelAndDateAndMissingOnesAreReported) {
    CorvaneTable::Table tables;
    for (int level = 100; level <= 6000; ++level)
        tables.LevelconfigById.Put({level, {2, 6}, {1}, {0, 50}, 10, 20, 30, {3, 9}});
    // One number where a range needs two, so this row has to be refused when asked for.
    tables.LevelconfigById.Put({7, {2}, {1}, {0, 50}, 0, 0, 0, {3, 9}});
    tables.ChallengelevelById.Put({"00000304", {0, 0}, {1}, {0, 50}, 0, 0, 0, {3, 9}, 64, {5, 5}});
    tables.ChallengelevelById.Put({"20270304", {0, 0}, {1}, {0, 50}, 0, 0, 0, {3, 9}, 900, {6, 6}});
    TableManager::InitTableByStream(Serialize(tables));

    int replay = 300;
    EXPECT_EQ(generator.InitNormalLevelConfig(6000, replay), 6000);
    EXPECT_EQ(replay, 6000);
    EXPECT_EQ(generator.CurLevelConfig().SameLeftRightPercent, 30);
    for (int run = 0; run < 200; ++run) {
        // -1 asks for a new draw; the number drawn is kept in `replay`, so the second call must
        // return the same level.
        replay = -1;
        const int drawn = generator.InitNormalLevelConfig(6001, replay);
        EXPECT_TRUE(drawn >= 101 && drawn <= 5899) << drawn;
        EXPECT_EQ(generator.InitNormalLevelConfig(6001, replay), drawn);
    }

    // 2026 has no row of its own for that day and takes the one whose year is 0000; 2027 has one,
    // which wins.
    EXPECT_EQ(generator.InitDailyLevelConfig({2026, 3, 4}), 64);
    EXPECT_TRUE(generator.CurLevelConfig().IsDailyLevel);
    EXPECT_EQ(generator.InitDailyLevelConfig({2027, 3, 4}), 900);
    EXPECT_THAT(generator.GenerateDailyLevelTypeList({2027, 3, 4}), ElementsAre(6, 6));
    EXPECT_THAT(Problems::All(), testing::IsEmpty());

    EXPECT_EQ(generator.InitNormalLevelConfig(7, replay), MahjongGenerator::kNoLayout);
    EXPECT_EQ(generator.InitNormalLevelConfig(8, replay), MahjongGenerator::kNoLayout);
    EXPECT_EQ(generator.InitDailyLevelConfig({2026, 3, 5}), MahjongGenerator::kNoLayout);
    EXPECT_THAT(generator.GenerateDailyLevelTypeList({2026, 3, 5}), testing::IsEmpty());
    EXPECT_THAT(Problems::All(),
                ElementsAre(HasSubstr("TypeCount4"), HasSubstr("row 8"), HasSubstr("20260305")));
}

/// The judge of every other test here must itself be able to say no.
TEST(ClearingOrder, IsFoundOnlyWhereTheRulesAllow) {
    const Level row = Layout({Block(4, 1)});
    // The outer seasons go first and free the two flowers between them.
    EXPECT_TRUE(IsClearable(row, {35, 39, 42, 38}));
    EXPECT_FALSE(IsClearable(row, {1, 2, 1, 2}));
    EXPECT_FALSE(IsClearable(row, {1, 35, 39, 1}));
    // The stacked 1 can be cleared only by leaving the two open ones apart; three stacked never can.
    EXPECT_TRUE(IsClearable(Layout({Block(1, 3), {{0, 2}}}), {1, 1, 1, 1}));
    EXPECT_FALSE(IsClearable(Layout({Block(1, 2), {{0, 1}}, {{0, 1}}}), {1, 1, 1, 1}));

    // The inner pair is blocked on both sides until the outer one has gone; the second order is
    // allowed move by move but leaves two tiles.
    EXPECT_FALSE(support::Clears(TilesOf(row, {1, 2, 2, 1}), {{1, 2}, {0, 3}}));
    EXPECT_FALSE(support::Clears(TilesOf(row, {1, 2, 2, 1}), {{0, 3}}));
}

}  // namespace
}  // namespace TileGame::Scripts
