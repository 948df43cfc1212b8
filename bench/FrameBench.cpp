// What a frame of play costs the processor on a board of 144 tiles, under the real play screen: updating and
// batching should take at most 1 ms, in at most 20 draw calls. Drawn as well, at 540 x 960 by the software GL
// driver, the frame should take at most 8 ms.

#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/core/Settings.h"
#include "engine/render/Rendering.h"
#include "game/board/BoardBuilder.h"
#include "game/play/GameManager.h"
#include "game/snapshot/SaveManager.h"
#include "player/UserProxy.h"
#include "support/BuiltContent.h"

namespace {

using namespace TileGame::Scripts;

constexpr int kLevel = 30;    // No tutorial and no event.
constexpr int kFrames = 400;  // Few enough for the board to stay nearly full.
constexpr int kFramesPerPair = 40;

void StartGameOnce() {
    static bool started = false;
    if (std::exchange(started, true)) return;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    Settings::Load(support::BuildFolder() + "/settings.yaml");
    support::LoadBuiltBundles();
    Application::Instance().SetScreenSize({1080, 1920});
    Clock::Simulate(Clock::UnixSeconds());
    StartGame();
    while (IsLoading()) Frame::Step(Frame::kFixedStep);
    Player().SetHasPurchasedRemoveAds(true);
}

/// A stepped pyramid whose rows are mirror images, so that the ends of each row always match.
SavedLayers Pyramid() {
    Level layout;
    TileKinds kinds;
    for (const auto& [columns, rows] : {std::pair{8, 8}, {8, 6}, {6, 4}, {4, 2}}) {
        LayerItem& layer = layout.layers.emplace_back();
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                layer.stones.push_back(
                    {std::to_string(column - columns / 2), std::to_string(row - rows / 2)});
                kinds.push_back(static_cast<TileKind>(1 + row * 4 + std::min(column, columns - 1 - column)));
            }
        }
    }
    return BoardBuilder::PlanBoard(layout, kinds);
}

void LayBoard() {
    Player().SetCurLevel(kLevel);
    SaveManager::Instance().SaveGameState({{.light = true, .tileLayerDatas = Pyramid()}, kLevel});
    GameManager::Instance().StartGame(true);
    Frame::Run(3.0f);
}

void ClearPair() {
    GameManager& game = GameManager::Instance();
    const TilePair pair = game.FindCanClearTiles().back();
    game.ClickTile(pair.first);
    game.ClickTile(pair.second);
}

/// With `playing`, pairs are always in flight, with their leaves and points.
void BoardFrame(benchmark::State& state, bool playing, bool drawn) {
    StartGameOnce();
    Application::Instance().SetScreenSize(drawn ? Vec2(540, 960) : Vec2(1080, 1920));
    LayBoard();
    if (drawn) Rendering::DrawOffscreen();  // Makes the context and fills the textures.
    state.counters["tiles"] = GameManager::Instance().GetAllLeftTilesNum();

    int frame = 0;
    int mostDrawCalls = 0;
    double pixels = 0.0;
    for (auto _ : state) {
        if (playing && frame++ % kFramesPerPair == 0) ClearPair();
        Frame::Step(Frame::kFixedStep);
        drawn ? Rendering::DrawOffscreen() : Rendering::BatchOnly();
        mostDrawCalls = std::max(mostDrawCalls, Rendering::DrawCalls());
        pixels += Rendering::PixelsFilled();
    }
    state.counters["most_draw_calls"] = mostDrawCalls;
    if (drawn) {
        const Vec2 screen = Application::Instance().ScreenSize();
        state.counters["screens_filled"] =
            pixels / static_cast<double>(state.iterations()) / (screen.x * screen.y);
    }
}

void OnAFullBoard(benchmark::internal::Benchmark* bench) {
    bench->Iterations(kFrames)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BoardFrame, at_rest, false, false)->Apply(OnAFullBoard);
BENCHMARK_CAPTURE(BoardFrame, clearing_pairs, true, false)->Apply(OnAFullBoard);
BENCHMARK_CAPTURE(BoardFrame, drawn_at_rest, false, true)->Apply(OnAFullBoard);
BENCHMARK_CAPTURE(BoardFrame, drawn_clearing_pairs, true, true)->Apply(OnAFullBoard);

}  // namespace
