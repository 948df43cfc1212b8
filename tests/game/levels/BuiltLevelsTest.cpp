// Reads every board back from the built bundles, the way the game does.

#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "LevelFixtures.h"
#include "engine/core/Problems.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "framework/constants/ConstDefine.h"
#include "game/levels/LevelParser.h"
#include "game/levels/MahjongGenerator.h"
#include "support/BuiltContent.h"

namespace TileGame::Scripts {
namespace {

using namespace LevelFixtures;
using support::BoardTile;
using testing::Contains;
using testing::HasSubstr;

constexpr int kLevels = 6000;

class BuiltLevels : public testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test, so the settings are loaded again and the
    // shared random sequence restarts from one seed; a failing deal repeats when its test is run
    // alone.
    BuiltLevels() {
        Settings::Load(support::BuildFolder() + "/settings.yaml");
        support::LoadBuiltTables();
        Random::Shared() = Random(2026);
    }

    // Turns a refused layout into an exception that lists the reported problems, and otherwise
    // returns a copy, which stays usable when the parser moves on to the next level.
    static Level Required(const Level* layout) {
        if (!layout) throw std::runtime_error(testing::PrintToString(Problems::All()));
        return *layout;
    }

    // InitNormalLevelConfig has to come first: it gives the number of the layout to parse and
    // leaves the level's row in `generator`, where Generate takes its counts from. A replay level
    // of -1 stands for none drawn yet.
    Level Enter(int level) {
        int replayLevel = -1;
        return Required(
            LevelParser::Instance().ParseLevel(generator.InitNormalLevelConfig(level, replayLevel)));
    }

    MahjongGenerator generator;
};

/// Says what is wrong with a board's shape; empty when nothing is.
std::string ShapeFault(const std::vector<BoardTile>& tiles) {
    // A board is at most 16 tiles across, and is examined in quarters of a tile.
    constexpr int kSide = 64;
    // Needs at least one tile, and the tiles in layer order, because the last one gives the number
    // of layers.
    std::vector<char> taken((tiles.back().layer + 1) * kSide * kSide);
    const auto quarter = [&](int layer, float x, float y, int corner) -> char& {
        // Half-tile steps, moved by 32 so that negative places fit: a stone at x 0.5, y -1 takes
        // columns 33 and 34 and rows 30 and 31.
        const int column = static_cast<int>(2 * x) + corner % 2 + kSide / 2;
        const int row = static_cast<int>(2 * y) + corner / 2 + kSide / 2;
        return taken.at((layer * kSide + row) * kSide + column);
    };

    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const auto& [layer, x, y, kind] : tiles) {
        if (std::fmod(x, 0.5f) != 0 || std::fmod(y, 0.5f) != 0) return "a stone is off the half-tile grid";
        for (int corner = 0; corner < 4; ++corner) {
            if (std::exchange(quarter(layer, x, y, corner), 1)) return "two stones overlap";
            // The layer below must be marked in full by now, which holds only when tiles come from
            // the bottom layer up.
            if (layer > 0 && !quarter(layer - 1, x, y, corner)) return "a stone overhangs";
        }
        left = std::min(left, 171 * x - 9 * layer);
        right = std::max(right, 171 * x - 9 * layer);
        bottom = std::min(bottom, 225 * y + 24 * layer);
        top = std::max(top, 225 * y + 24 * layer);
    }
    // A second pass, since a stone's mirror image may come later in the list. It compares covered
    // quarters, not kinds.
    for (const auto& [layer, x, y, kind] : tiles) {
        for (int corner = 0; corner < 4; ++corner) {
            if (!quarter(layer, -x, y, corner)) return "the board is not symmetric";
        }
    }
    // The extents run between stone positions, so each needs one stone's size added. A flat board
    // nine columns wide gives 1030 / 1546, about 0.67, and passes; ten columns give 1030 / 1717,
    // about 0.60, and fail.
    const float scale =
        std::min((1080 - 50) / (right - left + 171 + 7), (1920 - 680) / (top - bottom + 225 + 18));
    return scale < 0.65f ? "the tiles are too small to read" : "";
}

class BuiltLevelRange : public BuiltLevels, public testing::WithParamInterface<int> {
public:
    // Splits the levels into ranges of 1500 that start at 1, 1501, 3001 and 4501, so kLevels has
    // to stay a multiple of kSize or the last range would run past the end.
    static constexpr int kSize = 1500;
};

TEST_P(BuiltLevelRange, EveryLevelIsWellShapedAndDealsAClearableBoard) {
    for (int level = GetParam(); level < GetParam() + kSize; ++level) {
        const Level layout = Enter(level);
        const Deal deal = generator.Generate(level, layout, false);
        ASSERT_EQ(deal.status, Deal::kDealt) << level;
        ASSERT_EQ(ShapeFault(TilesOf(layout, deal.kinds)), "") << level;
        ASSERT_TRUE(IsClearable(layout, deal.kinds)) << level;

        // Whichever number of groups is drawn must fit.
        const CountRange fours = generator.CurLevelConfig().TypeCount4;
        ASSERT_LE(4 * fours.max, layout.StoneCount()) << level;
        // With f groups of four, StoneCount / 2 - f groups are dealt in all, most when f is
        // smallest. Up to level 15 only the 34 kinds that match nothing but themselves can fill
        // them; later the seasons and the flowers add one group each.
        ASSERT_LE(layout.StoneCount() / 2 - fours.min, level <= 15 ? 34 : 36) << level;
    }
    EXPECT_THAT(Problems::All(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(From, BuiltLevelRange, testing::Range(1, kLevels, BuiltLevelRange::kSize),
                         testing::PrintToStringParamName());

TEST_F(BuiltLevels, EveryDayOfALeapYearHasItsOwnClearableBoard) {
    constexpr int kDaysInMonth[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::set<std::string> layouts;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= kDaysInMonth[month - 1]; ++day) {
            const TimeTool::Date date{2028, month, day};
            const Level layout =
                Required(LevelParser::Instance().ParseCalendarLevel(generator.InitDailyLevelConfig(date)));
            const TileKinds kinds = generator.GenerateDailyLevelTypeList(date);
            ASSERT_EQ(ShapeFault(TilesOf(layout, kinds)), "") << date.ToString();
            ASSERT_TRUE(IsClearable(layout, kinds)) << date.ToString();
            layouts.insert(layout.ToJson());
        }
    }
    EXPECT_EQ(layouts.size(), 366u);
}

TEST_F(BuiltLevels, BoardsGrowAlongTheCurveAndNeverRepeat) {
    std::set<size_t> layouts;
    // Entry 0 is a filler, so that tiles[level] is the count for that level.
    std::vector<int> tiles = {0};
    for (int level = 1; level <= kLevels; ++level) {
        const Level layout = Enter(level);
        // Hashes stand in for 6000 long texts. A collision could only lower the count and fail the
        // test, not hide a repeat.
        layouts.insert(std::hash<std::string>()(layout.ToJson()));
        tiles.push_back(layout.StoneCount());
    }
    EXPECT_EQ(std::ssize(layouts), kLevels);
    EXPECT_NEAR(tiles[10], 40, 4);
    EXPECT_NEAR(tiles[30], 70, 4);
    for (int first = 150; first + 10 <= kLevels; first += 10) {
        const auto isRest = [](int count) { return count < 100; };
        // Each ten levels, from 150 to 159 up to 5990 to 5999, hold exactly one smaller board of
        // fewer than 100 tiles.
        EXPECT_EQ(std::count_if(&tiles[first], &tiles[first + 10], isRest), 1) << first;
    }
}

TEST_F(BuiltLevels, TutorialBoardsSuitTheirFixedKinds) {
    const Level flowers = Enter(16);
    const std::vector<BoardTile> tiles = TilesOf(flowers, generator.Generate(16, flowers, false).kinds);
    const int slot4 =
        static_cast<int>(flowers.layers.at(0).stones.size() + flowers.layers.at(1).stones.size()) + 4;
    // The fixed list puts its two flowers at slots 4 and 5 of a third layer that starts at entry 38.
    ASSERT_EQ(slot4, 38 + 4);
    ASSERT_EQ(tiles.at(slot4 + 1).layer, 2);
    EXPECT_TRUE(IsFlower(tiles[slot4].kind) && IsFlower(tiles[slot4 + 1].kind));

    // The tutorial makes the player open with that pair, so it has to begin a winning order.
    std::vector<BoardTile> rest = tiles;
    rest.erase(rest.begin() + slot4, rest.begin() + slot4 + 2);
    // Indices in `rest` from slot4 on lie two below those of the full board: 41 stays 41, but 42
    // stands for 44.
    const auto inFull = [&](int tile) { return tile < slot4 ? tile : tile + 2; };
    support::ClearingOrder order = {{slot4, slot4 + 1}};
    const support::ClearingOrder restOrder = support::FindClearingOrder(rest).value();
    for (const auto& [a, b] : restOrder) order.emplace_back(inFull(a), inFull(b));
    EXPECT_TRUE(support::Clears(tiles, order));

    const auto expectGuide = [](int stage, const auto& kinds) {
        const Level layout = Required(LevelParser::Instance().ParseGuideLevel(stage));
        EXPECT_TRUE(IsClearable(layout, {kinds.begin(), kinds.end()})) << stage;
    };
    expectGuide(1, ConstDefine::GUIDE_1_LIST_ABTEST_20250117_1);
    expectGuide(2, ConstDefine::GUIDE_2_LIST_ABTEST_20250117_1);
    expectGuide(3, ConstDefine::GUIDE_3_LIST_ABTEST_20250117_1);
}

/// Takes random open pairs until `tilesLeft` remain or none is open, as a careless player would.
void PlayCarelessly(std::vector<BoardTile>& tiles, size_t tilesLeft) {
    while (tiles.size() > tilesLeft) {
        const support::ClearingOrder open = support::OpenPairs(tiles);
        if (open.empty()) return;
        const auto [a, b] = open[Random::Shared().Range(0, static_cast<int>(open.size()))];
        // The later tile goes first, since erasing `a` before it would shift `b`. This relies on
        // OpenPairs giving the lower index as `a`.
        tiles.erase(tiles.begin() + b);
        tiles.erase(tiles.begin() + a);
    }
}

TEST_F(BuiltLevels, ShufflesOfPartPlayedBoardsKeepTheirKindsAndAreClearableWhereTheShapeAllows) {
    int hopelessShapes = 0;
    for (int level = 1; level <= kLevels; level += 7) {
        const Level layout = Enter(level);
        std::vector<BoardTile> tiles = TilesOf(layout, generator.Generate(level, layout, false).kinds);
        // Odd levels are played down to four tiles or a dead end, even ones to a random size; the
        // step of 7 alternates between them.
        PlayCarelessly(tiles, level % 2 ? 4 : Random::Shared().Range(6, layout.StoneCount()));

        std::vector<Points> layers(layout.layers.size());
        TileKinds kinds;
        for (const BoardTile& tile : tiles) {
            layers[tile.layer].emplace_back(tile.x, tile.y);
            kinds.push_back(static_cast<TileKind>(tile.kind));
        }
        const Level left = Layout(layers);
        const TileKinds shuffled = generator.GenShuffleTypeList(left, kinds);
        ASSERT_EQ(Inventory(shuffled), Inventory(kinds)) << level;
        if (IsClearable(left, shuffled)) continue;
        // An unclearable result is accepted only if the shape itself is hopeless, shown by its
        // staying unclearable with one kind on every stone.
        ASSERT_FALSE(IsClearable(left, TileKinds(kinds.size(), 1))) << level;
        ++hopelessShapes;
    }
    EXPECT_GT(hopelessShapes, 0) << "no board was played into a lone tower";
}

TEST_F(BuiltLevels, AMissingLayoutIsAnErrorThatKeepsTheHeldOne) {
    LevelParser& parser = LevelParser::Instance();
    ASSERT_TRUE(parser.ParseLevel(1));
    EXPECT_FALSE(parser.ParseLevel(0));
    EXPECT_FALSE(parser.ParseGuideLevel(-1));
    EXPECT_FALSE(parser.ParseLevel(""));
    EXPECT_FALSE(parser.ParseLevel("{}"));
    EXPECT_FALSE(parser.ParseCalendarLevel(367));
    EXPECT_THAT(Problems::All(), Contains(HasSubstr("DailyLevelConfigs/367.json")));
    EXPECT_EQ(parser.curLevel->StoneCount(), 20);
    EXPECT_EQ(parser.curLevelTileNum, 20);
}

TEST_F(BuiltLevels, AWrongKeyIsAnErrorThatNamesTheFile) {
    Settings::Set("levels.rc4KeyBack", "wrong");
    // RC4 cannot tell a wrong key and just yields garbled text, so the failure first shows when
    // that text is parsed.
    EXPECT_FALSE(LevelParser::Instance().ParseLevel(57));
    EXPECT_THAT(Problems::All(), Contains(HasSubstr("LevelConfigs/57.json")));
}

}  // namespace
}  // namespace TileGame::Scripts
