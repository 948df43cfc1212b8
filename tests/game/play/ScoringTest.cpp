/*
 * Scores and sounds both grow along a run of cleared pairs: each test feeds one long-lived object
 * step by step, so every expectation depends on the calls before it.
 */
#include <gmock/gmock.h>

#include "game/play/BumpSounds.h"
#include "game/play/ScoreComputer.h"

namespace TileGame::Scripts {
namespace {

TEST(ScoreComputer, RunsOfOneClassEarnMoreAndAnotherClassStartsOver) {
    using enum ClearType;
    const std::pair<ClearType, std::vector<int>> runs[] = {
        {Bamboo, {10, 20, 25, 30, 40, 50, 65, 80, 95, 110}},
        {Dot, {10}},
        {Bamboo, {10}},
        {Dragon, {25, 50, 55, 60, 65, 70}},
        {Wind, {15, 30, 35, 40, 45}},
        {Season, {50, 100, 100}},
        {Flower, {50}},
        {None, {0, 0}},
    };
    // One computer serves all the rows: the second Bamboo row gets 10 again only because Dot came
    // between.
    ScoreComputer computer;
    for (const auto& [clearType, points] : runs) {
        for (const int expected : points) EXPECT_EQ(computer.UpdateClearType(clearType), expected);
    }
}

TEST(BumpSounds, ClimbWhilePairsFollowWithinTwoSeconds) {
    BumpSounds sounds;
    int64_t now = 1'000'000;
    for (const char* step : {"1", "2", "3", "4", "6", "7", "8", "8"}) {
        EXPECT_THAT(sounds.Next(now += 2000), testing::EndsWith(std::string(step) + ".mp3"));
    }
    // The loop's gaps of exactly 2000 still climb; 2001 starts over at the first sound.
    EXPECT_THAT(sounds.Next(now + 2001), testing::EndsWith("1.mp3"));
}

}  // namespace
}  // namespace TileGame::Scripts
