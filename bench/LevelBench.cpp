// What building a board costs, over every level. A deal should take at most 2 ms at the median and 8 ms at
// the 99th percentile, so that it never costs a frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <mutex>

#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "framework/constants/ConstDefine.h"
#include "game/levels/LevelParser.h"
#include "game/levels/MahjongGenerator.h"
#include "support/BuiltContent.h"

namespace {

using namespace TileGame::Scripts;

/// Runs one iteration for each level. `prepare(level, generator)` gives the work to be timed.
template <class Prepare>
void OverAllLevels(benchmark::State& state, Prepare prepare) {
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        Settings::Load(support::BuildFolder() + "/settings.yaml");
        support::LoadBuiltTables();
    });
    Random::Shared() = Random(1);

    MahjongGenerator generator;
    std::vector<double> milliseconds;
    int level = 0;
    for (auto _ : state) {
        int replayLevel = -1;
        generator.InitNormalLevelConfig(++level, replayLevel);
        const auto work = prepare(level, generator);

        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(work());
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
        milliseconds.push_back(1000 * spent.count());
    }

    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["max_ms"] = milliseconds.back();
}

const Level& LayoutOf(int level) {
    const Level* layout = LevelParser::Instance().ParseLevel(level);
    if (!layout) throw std::runtime_error("A layout is missing: build the target 'content'.");
    return *layout;
}

void ReadLayout(benchmark::State& state) {
    OverAllLevels(state, [](int level, MahjongGenerator&) { return [level] { return &LayoutOf(level); }; });
}

void DealLevel(benchmark::State& state) {
    OverAllLevels(state, [](int level, MahjongGenerator& generator) {
        return [level, &generator, &layout = LayoutOf(level)] {
            return generator.Generate(level, layout, false);
        };
    });
}

/// The costliest shuffle is that of an untouched board.
void ShuffleFullBoard(benchmark::State& state) {
    OverAllLevels(state, [](int level, MahjongGenerator& generator) {
        const Level& layout = LayoutOf(level);
        return [&generator, &layout, kinds = generator.Generate(level, layout, false).kinds] {
            return generator.GenShuffleTypeList(layout, kinds);
        };
    });
}

void OncePerLevel(benchmark::internal::Benchmark* bench) {
    bench->Iterations(ConstDefine::CUR_MAX_LEVEL)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(ReadLayout)->Apply(OncePerLevel);
BENCHMARK(DealLevel)->Apply(OncePerLevel);
BENCHMARK(ShuffleFullBoard)->Apply(OncePerLevel);

}  // namespace
