// Linked with the game's own main(), and called after each frame that is offered to its window, drawn or left
// out. It writes a line of JSON about every such frame and obeys a command a frame from standard input:
// `tap ID`, `pair`, `back`, `open WINDOW`, `console LINE`; `redraw on` and `redraw off`, which have every
// frame drawn as if the window were uncovered each time; or `mark`, after which a speck in a corner changes
// every frame, so that every frame draws.

#include <SDL_events.h>
#include <fmt/format.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "Seconds.h"
#include "app/Game.h"
#include "drive/Controls.h"
#include "drive/GameWindows.h"
#include "drive/LiveBoard.h"
#include "engine/console/Console.h"
#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Batcher.h"
#include "engine/render/Rendering.h"
#include "engine/scene/DrawnScene.h"
#include "framework/ui/UIManager.h"
#include "game/play/GameManager.h"
#include "platform/desktop/MainLoop.h"

namespace {

using namespace TileGame::Scripts;

/// Empty when no line is waiting.
std::string ReadCommand() {
    std::string line;
    pollfd input{STDIN_FILENO, POLLIN};
    if (poll(&input, 1, 0) <= 0) return line;
    for (char letter = 0; read(STDIN_FILENO, &letter, 1) == 1 && letter != '\n';) line += letter;
    return line;
}

/// Appends a number that is not negative with so many decimals, written as two integers, which is much
/// cheaper in every frame than formatting it as a floating-point number.
template <int kDecimals>
void AppendFixed(std::string& out, double value) {
    constexpr int64_t kScale = [] {
        int64_t scale = 1;
        for (int i = 0; i < kDecimals; ++i) scale *= 10;
        return scale;
    }();
    const int64_t whole = std::llround(value * static_cast<double>(kScale));
    std::array<char, 24> digits{};
    char* point = std::to_chars(digits.data(), digits.data() + digits.size(), whole / kScale).ptr;
    // The decimals with their leading zeros, after a 1 that the point replaces.
    const char* end = std::to_chars(point, digits.data() + digits.size(), kScale + whole % kScale).ptr;
    *point = '.';
    out.append(digits.data(), static_cast<size_t>(end - digits.data()));
}

/// What the report says of the game once it has loaded. It is written only in a frame where it differs from
/// the frame before, so that a board at rest sends short lines; measure.py carries it forward.
struct Situation {
    std::string top;  // The uppermost window, or the advertisement over it; empty for none.
    int tiles = 0;
    bool takesTaps = false;
    bool operator==(const Situation&) const = default;
};

/// Whether the game takes taps can change in a frame that draws nothing new, so it is read every frame. The
/// uppermost window and the tiles left cannot change without a change to what is drawn, so they are read
/// again only after one: walking the windows and the board is the probe's own cost, not the game's.
Situation Now(const std::optional<Situation>& last, bool drawnChanged) {
    const GameManager& game = GameManager::Instance();
    Situation now{.takesTaps = game.GameState() != GameState::Init && UI::Windows().TouchLocks() <= 0};
    if (last && !drawnChanged) {
        now.top = last->top;
        now.tiles = last->tiles;
        return now;
    }
    const std::vector<drive::Surface> windows = drive::Surfaces();
    now.top = windows.empty() ? "" : windows.back().name;
    now.tiles = game.GetAllLeftTilesNum();
    return now;
}

void Tap(Vec2 point) {
    Input::QueuePointerDown(point);
    Input::QueuePointerUp(point);
}

void TapControl(const std::string& id) {
    const SceneObject* object = drive::Names(drive::Surfaces()).Find(id);
    const std::optional<drive::Control> control = object ? drive::VisibleControl(*object) : std::nullopt;
    if (!control || !control->Reachable()) throw std::runtime_error(id + " is out of reach");
    Tap(control->at);
}

void TapPair() {
    const std::vector<TilePair> pairs = GameManager::Instance().FindCanClearTiles();
    if (pairs.empty()) return;
    const auto [first, second] = pairs.back();
    for (const drive::LiveTile& tile : drive::LiveTiles()) {
        if (tile.object == &first->object() || tile.object == &second->object()) Tap(tile.At());
    }
}

class Probe {
public:
    Probe() {
        Frame::On(Frame::Phase::Input).Subscribe(Owner::Process(), [this] { BeginFrame(); });
        platform::OnPresent().Subscribe(Owner::Process(), [this](bool drawn) { EndFrame(drawn); });
    }

private:
    void EndFrame(bool drawn) {
        Report(drawn);
        if (mRedrawing) Expose();
        const std::string line = ReadCommand();
        const std::string name = line.substr(0, line.find(' '));
        const std::string rest = line.substr(std::min(name.size() + 1, line.size()));
        // Looking for a place to tap is the probe's work and stays outside the frame; the game's goes inside.
        if (name == "tap") TapControl(rest);
        if (name == "pair") TapPair();
        if (name == "back") Input::QueueBack();
        if (name == "open") mInNextFrame = [rest] { drive::OpenWindow(rest); };
        if (name == "console") mInNextFrame = [rest] { Console::Instance().Execute(rest); };
        if (name == "redraw") mRedrawing = rest == "on";
        if (name == "mark") {
            Rendering::OnOverlay().Subscribe(Owner::Process(), [this](Batcher* batcher) { Mark(*batcher); });
            DrawnScene::Changed();
        }
    }

    static void Expose() {
        SDL_Event event{};
        event.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED};
        SDL_PushEvent(&event);
    }

    void BeginFrame() {
        mBegan = Seconds(CLOCK_MONOTONIC);
        mCpuAtBeginning = Seconds(CLOCK_THREAD_CPUTIME_ID);
        if (mInNextFrame) std::exchange(mInNextFrame, nullptr)();
    }

    void Mark(Batcher& batcher) {
        constexpr float kSide = 2.0f;
        const auto shade = static_cast<uint8_t>(++mMarks % 2 * 255);
        DrawnScene::Changed();  // So that the next frame is batched and drawn too.
        const std::array<uint8_t, 4> color{shade, shade, shade, 255};
        batcher.AddQuad(nullptr,
                        {ScreenVertex{{0.0f, 0.0f}, {}, color}, ScreenVertex{{kSide, 0.0f}, {}, color},
                         ScreenVertex{{kSide, kSide}, {}, color}, ScreenVertex{{0.0f, kSide}, {}, color}});
    }

    void Report(bool drawn) {
        const double now = Seconds(CLOCK_MONOTONIC);
        const double cpu = Seconds(CLOCK_THREAD_CPUTIME_ID);
        const Vec2 screen = Application::Instance().ScreenSize();
        AppendFixed<6>(mLines.append(R"({"at":)"), now);
        AppendFixed<6>(mLines.append(R"(,"seconds":)"), now - mBegan);
        AppendFixed<6>(mLines.append(R"(,"cpu":)"), cpu - mCpuAtBeginning);
        AppendFixed<6>(mLines.append(R"(,"cpuSoFar":)"), cpu);
        mLines.append(drawn ? R"(,"drawn":true)" : R"(,"drawn":false)");
        AppendFixed<3>(mLines.append(R"(,"screens":)"), Rendering::PixelsFilled() / (screen.x * screen.y));
        // Loading happens once, and asking whether it is over walks the whole scene.
        mLoaded = mLoaded || !IsLoading();
        bool changed = false;
        if (mLoaded) {
            const uint64_t generation = DrawnScene::Generation();
            Situation situation = Now(mSituation, std::exchange(mGeneration, generation) != generation);
            changed = !mSituation || situation != *mSituation;
            if (changed) {
                fmt::format_to(std::back_inserter(mLines), R"(,"top":"{}","tiles":{},"takesTaps":{})",
                               situation.top, situation.tiles, situation.takesTaps);
                mSituation = std::move(situation);
            }
        }
        mLines.append("}\n");
        // What measure.py waits for, a drawn frame or a change, is sent at once; other lines wait a little,
        // so that a board at rest does not pay for a write in every frame.
        if (drawn || changed || now >= mSendBy) {
            std::fwrite(mLines.data(), 1, mLines.size(), stdout);
            std::fflush(stdout);
            mLines.clear();
            mSendBy = now + kLongestWait;
        }
    }

    static constexpr double kLongestWait = 0.1;  // Seconds.

    double mBegan = 0.0;
    double mCpuAtBeginning = 0.0;
    std::function<void()> mInNextFrame;
    bool mLoaded = false;
    std::optional<Situation> mSituation;
    uint64_t mGeneration = 0;  // Of the drawn scene when the situation was last read.
    std::string mLines;        // Not yet sent.
    double mSendBy = 0.0;
    bool mRedrawing = false;
    int mMarks = 0;
};

Probe gProbe;

}  // namespace
