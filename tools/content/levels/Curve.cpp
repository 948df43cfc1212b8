#include "content/levels/Curve.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Random.h"
#include "game/levels/StoneGraph.h"

namespace content::Curve {
namespace {

using namespace TileGame::Scripts;

/// The span of sizes around a level, and the hardness of its hardest boards.
struct Milestone {
    int level;
    float fewestTiles;
    float mostTiles;
    float hardness;
};

constexpr std::array kMilestones = {
    Milestone{1, 24, 24, 0.00f},      Milestone{10, 36, 42, 0.05f},     Milestone{30, 58, 74, 0.25f},
    Milestone{80, 78, 104, 0.45f},    Milestone{150, 100, 132, 0.60f},  Milestone{400, 100, 144, 0.75f},
    Milestone{1500, 100, 144, 0.90f}, Milestone{6000, 100, 144, 1.00f},
};

/// The effort of the levels ending in 0 to 9. It builds up to the fifth and the tenth, which fill the level
/// box, and the level after the tenth is a rest: smaller than the span allows.
constexpr std::array kRhythm = {0.95f, -0.55f, 0.15f, 0.30f, 0.45f, 0.70f, 0.05f, 0.25f, 0.45f, 0.60f};
constexpr float kRhythmJitter = 0.10f;

int Mix(float from, float to, float share) {
    return static_cast<int>(std::lround(std::lerp(from, to, share)));
}

int EvenMix(float from, float to, float share) {
    return 2 * Mix(from / 2, to / 2, share);
}

int CountFreeStones(const Level& layout) {
    StoneGraph graph(layout);
    graph.SetAllTypes(1);
    return graph.ClearableStones().Count();
}

}  // namespace

Demand OfLevel(int level) {
    const auto to = std::find_if(kMilestones.begin() + 1, kMilestones.end() - 1,
                                 [&](const Milestone& milestone) { return milestone.level >= level; });
    const Milestone& from = *(to - 1);
    const float along = static_cast<float>(level - from.level) / static_cast<float>(to->level - from.level);

    float effort = kRhythm[level % kRhythm.size()];
    const float jitter = engine::Random(level).Range(-kRhythmJitter, kRhythmJitter);
    effort = effort < 0 ? effort + jitter : std::clamp(effort + jitter, 0.0f, 1.0f);
    return {EvenMix(std::lerp(from.fewestTiles, to->fewestTiles, along),
                    std::lerp(from.mostTiles, to->mostTiles, along), effort),
            std::lerp(from.hardness, to->hardness, along) * (0.4f + 0.6f * effort)};
}

Demand OfDay(int month, int day) {
    // The challenge opens at level 24, so a month starts near that size and builds up in weekly waves.
    const float effort =
        0.5f * static_cast<float>(day - 1) / 30 + 0.5f * static_cast<float>((day + month) % 7) / 6;
    return {EvenMix(72, 128, effort), std::lerp(0.15f, 0.6f, effort)};
}

GenLevelConfig Parameters(const Level& layout, float hardness, int kindLimit) {
    const int tileCount = layout.StoneCount();
    const int fewestFours = std::max(tileCount / 2 - kindLimit, 0);
    const int mostFours = tileCount / 4;
    // Only a group of four can be paired wrongly, so a harder deal has more of them.
    const int fours = Mix(fewestFours, mostFours, std::lerp(0.4f, 0.9f, hardness));
    const int freePairs = CountFreeStones(layout) / 2;
    const int fewestStartPairs = std::max(Mix(0.35f * freePairs, 0.2f * freePairs, hardness), 2);

    return {
        .TypeCount4 = {std::max(fours - 1, fewestFours), std::min(fours + 1, mostFours)},
        .DiffParam = {Mix(70, 25, hardness), Mix(24, 35, hardness), Mix(5, 25, hardness),
                      Mix(1, 15, hardness)},
        .DisChoosePercent = {Mix(50, 0, hardness), Mix(100, 50, hardness)},
        .SplitPercent = Mix(0, 35, hardness),
        .SameUpDownPercent = Mix(0, 15, hardness),
        .SameLeftRightPercent = Mix(0, 15, hardness),
        .StartPairRange = {fewestStartPairs,
                           std::max(Mix(freePairs, 0.75f * freePairs, hardness), fewestStartPairs + 2)},
    };
}

}  // namespace content::Curve
