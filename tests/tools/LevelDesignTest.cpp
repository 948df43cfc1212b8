/*
 * Tests the level designer from single drawings up to the whole set. Small drawings are parsed,
 * grown and compared as lists of spots, faulty ones must be refused with file and line, and the
 * real level folder is designed twice to show that the result repeats.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/levels/LevelSet.h"

namespace content {
namespace {

using testing::HasSubstr;

/// The tiles of a drawing as "x,y" in half tiles, row by row.
std::string SpotsOf(const Drawing& drawing) {
    std::string text;
    for (const DrawnTile& tile : drawing.Tiles()) {
        text += std::to_string(tile.spot.x) + "," + std::to_string(tile.spot.y) + " ";
    }
    return text;
}

TEST(Drawing, GrowsFromTheMiddleAndAtItsMarkedRows) {
    const Drawing drawing(engine::Value("vv##vv\n..oo.. *\n.oooo.\n"));
    // A tile is two characters wide and spans two half tiles, so the second row starts at y 2; the
    // "vv" tiles sit half a tile lower than their row, at y 1.
    EXPECT_EQ(SpotsOf(drawing), "0,0 -2,1 2,1 0,2 -1,4 1,4 ");
    // The last row's two tiles at -1 and 1 become three, at -2, 0 and 2.
    EXPECT_EQ(SpotsOf(drawing.Widened()), "-1,0 1,0 -3,1 3,1 -1,2 1,2 -2,4 0,4 2,4 ");
    // The starred row appears twice, at y 2 and 4, which pushes the last row from 4 to 6.
    EXPECT_EQ(SpotsOf(drawing.Heightened()), "0,0 -2,1 2,1 0,2 0,4 -1,6 1,6 ");
}

TEST(Motif, RefusesAFaultyDrawingWithItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(oo\noooo)", "same, even length"},
        {".o+.", "two equal characters"},
        {"...o", "two equal characters"},
        {"....", "empty"},
        {"oooooooooooooooooooo", "at most 9 by 8"},
        {R"(vv\noo)", "overlaps"},
        {"oo++", "mirror"},
    };
    for (const auto& [drawing, reason] : cases) {
        const auto file = engine::Value::FromYaml(std::string("\nbad: \"") + drawing + "\"", "cats.yaml");
        EXPECT_THAT([&] { Motif("bad", file["bad"]); }, testing::ThrowsMessage<engine::DataError>(AllOf(
                                                            HasSubstr("cats.yaml:2"), HasSubstr(reason))));
    }
}

TEST(LevelSet, MotifsTakeTurnsAndTheSetIsAlwaysTheSame) {
    const LevelSet set = LevelSet::Design(TESSALY_SOURCE_DIR "/content/levels");
    std::set<std::string> motifs;
    for (size_t level = 5; level < set.levels.size(); ++level) {
        ASSERT_NE(set.levels[level].board.motif, set.levels[level - 1].board.motif) << level;
        motifs.insert(set.levels[level].board.motif);
    }
    EXPECT_GT(motifs.size(), 60u);

    // The daily boards are chosen last and dealt by chance, so any drift shows in them.
    const LevelSet again = LevelSet::Design(TESSALY_SOURCE_DIR "/content/levels");
    EXPECT_EQ(again.days.back().board.shape.layers, set.days.back().board.shape.layers);
    EXPECT_EQ(again.days.back().kinds, set.days.back().kinds);
}

}  // namespace
}  // namespace content
