#include "drive/Driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <sstream>
#include <thread>

#include "app/Game.h"
#include "drive/BoardCommands.h"
#include "drive/Controls.h"
#include "drive/GameState.h"
#include "drive/GameWindows.h"
#include "drive/Hand.h"
#include "drive/Refusal.h"
#include "drive/Report.h"
#include "engine/bundle/BackgroundLoad.h"
#include "engine/console/Console.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/FileFaults.h"
#include "engine/core/Frame.h"
#include "engine/core/Random.h"
#include "engine/render/Preparation.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "engine/store/SaveStore.h"
#include "framework/core/Namespaces.h"

namespace drive {
namespace {

using namespace TileGame::Scripts;

constexpr int kMostLoadingFrames = 3600;
constexpr double kLargestNumber = 1e10;
constexpr std::string_view kSpaces = " \t\r";

std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
    return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

std::optional<std::vector<double>> TryNumbers(const std::string& text, size_t count) {
    std::istringstream words(text);
    std::vector<double> numbers(count);
    for (double& number : numbers) {
        if (!(words >> number) || std::abs(number) > kLargestNumber) return std::nullopt;
    }
    return words.eof() ? std::optional(numbers) : std::nullopt;
}

std::vector<double> Numbers(const std::string& text, size_t count) {
    if (auto numbers = TryNumbers(text, count)) return *numbers;
    throw Refusal(count == 1 ? "expected a number" : fmt::format("expected {} numbers", count));
}

int64_t ParseLocalTime(const std::string& text) {
    std::tm parts{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
    if (!end || *end) throw std::runtime_error("--now takes a local time such as 2026-03-07T12:00:00");
    constexpr int kFirstYear = 1900;
    return Clock::FromLocal({parts.tm_year + kFirstYear, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                             parts.tm_min, parts.tm_sec});
}

/// Sets up what must be in place before the device is: the clock, chance and the screen.
platform::Picture Simulate(const DriverOptions& options) {
    const std::optional<Vec2> size = platform::ParseWindowSize(options.size);
    if (!size) throw std::runtime_error("--size takes a size such as 540x960");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    Clock::Simulate(options.now.empty() ? Clock::UnixSeconds() : ParseLocalTime(options.now));
    BackgroundLoad::SetLockstep(true);
    Random::Shared() = Random(options.seed);
    Random::Cosmetic() = Random(~options.seed);
    const platform::Picture picture = platform::Picture::In(*size);
    Application::Instance().SetScreenSize(picture.size);
    return picture;
}

SceneObject& ObjectNamed(const std::string& id) {
    SceneObject* object = Names(Surfaces()).Find(id);
    if (!object) throw Refusal(fmt::format("nothing on screen is named \"{}\"", id));
    return *object;
}

std::string LocalTimeText() {
    const CivilTime now = Clock::LocalNow();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour,
                       now.minute, now.second);
}

void Wait(const std::string& text) {
    const double seconds = Numbers(text, 1)[0];
    if (seconds < 0.0) throw Refusal("time does not run backwards; `clock` can set it back");
    const Application& application = Application::Instance();
    const long frames = seconds > 0.0 ? std::max(1L, std::lround(seconds / Frame::kFixedStep)) : 0;
    for (long frame = 0; frame < frames && !application.QuitRequested(); ++frame)
        Frame::Step(Frame::kFixedStep);
}

void Solve(const std::string& tilesLeft) {
    SolveBoard(tilesLeft.empty() ? 0 : static_cast<size_t>(std::max(0.0, Numbers(tilesLeft, 1)[0])));
}

Value RunConsole(const std::string& line) {
    const Console::Result result = Console::Instance().Execute(line);
    if (!result.ok) throw Refusal(result.output);
    return Value::Map{{"output", result.output}};
}

/// From the FIRST file step under the data folder on, COUNT fail as on a full disk; with nothing given, none
/// does. Answers the steps counted since the last arming.
Value Disk(const std::string& numbers) {
    const int steps = FileFaults::Steps();
    if (numbers.empty()) {
        FileFaults::Disarm();
    } else {
        const std::vector<double> chosen = Numbers(numbers, 2);
        const auto clamped = [](double number) {
            return static_cast<int>(std::clamp(number, 1.0, double{FileFaults::kUntilDisarmed}));
        };
        FileFaults::Arm(Application::Instance().persistentDataPath, clamped(chosen[0]), clamped(chosen[1]));
    }
    return Value::Map{{"steps", steps}};
}

/// The picture between bars, as the window would show it.
Bitmap Framed(Bitmap scene, const platform::Picture& picture) {
    if (picture.size == picture.window) return scene;
    Bitmap framed = Bitmap::Blank(static_cast<int>(picture.window.x), static_cast<int>(picture.window.y));
    const Vec2 corner = picture.ToWindow({0.0f, picture.size.y});
    for (int y = 0; y < framed.height; ++y) {
        for (int x = 0; x < framed.width; ++x) {
            const int column = x - static_cast<int>(corner.x), row = y - static_cast<int>(corner.y);
            const bool inside = column >= 0 && column < scene.width && row >= 0 && row < scene.height;
            framed.Set(x, y, inside ? scene.At(column, row) : Rendering::kBarColor);
        }
    }
    return framed;
}

/// Carries on the preparation ahead as the window does after each frame, but runs no frame: so many times, or
/// until it has finished, waiting for its workers.
void Prepare(const std::string& times) {
    constexpr auto kPatience = std::chrono::seconds(30);
    constexpr auto kNap = std::chrono::milliseconds(1);
    Rendering::DrawOffscreen();  // For the GL context that the window would have.
    if (!times.empty()) {
        for (double left = Numbers(times, 1)[0]; left >= 1.0; --left) Preparation::Continue();
        return;
    }
    for (const auto end = std::chrono::steady_clock::now() + kPatience; !Preparation::Finished();) {
        if (std::chrono::steady_clock::now() > end)
            throw std::runtime_error("the preparation never finished");
        Preparation::Continue();
        std::this_thread::sleep_for(kNap);
    }
}

/// The commands whose answer is only `ok`.
const std::map<std::string_view, void (*)(const std::string&)> kActions = {
    {"wait", Wait},
    {"back", [](const std::string&) { Hand::Back(); }},
    {"type", Hand::Type},
    {"key", Hand::PressKey},
    {"scroll", [](const std::string& id) { ScrollIntoView(ObjectNamed(id)); }},
    {"pause", [](const std::string&) { Application::Instance().SetPaused(true); }},
    {"resume", [](const std::string&) { Application::Instance().SetPaused(false); }},
    {"clock", [](const std::string& seconds) { Clock::Advance(Numbers(seconds, 1)[0]); }},
    {"open", OpenWindow},
    {"popup", PopUpWindow},
    {"solve", Solve},
    {"prepare", Prepare},
    {"quit", [](const std::string&) { Application::Instance().Quit(); }},
};

}  // namespace

Driver::Driver(const DriverOptions& options) : mPicture(Simulate(options)), mDevice(options.device) {
    Application::Instance().openUrl = [this](const std::string& url) { mLinks.emplace_back(url); };
    StartGame();
    // A start-up that fails stays on the loading page, and `state` can then tell why.
    for (int frame = 0; frame < kMostLoadingFrames && IsLoading(); ++frame) Frame::Step(Frame::kFixedStep);
    // Each frame that the imagined window leaves out unbatched is checked, as in every test.
    Rendering::CheckFramesLeftOutUnbatched(true);
}

// Before each picture that the driver draws, as offering every frame would make it several times slower. A
// frame left out unbatched, when nothing drawn has changed since the last one offered, is batched all the
// same and compared with what the window shows; one that would have shown something new is a problem.
void Driver::OfferFrame() {
    if (!std::exchange(mHasWindow, true))
        Rendering::DrawOffscreen();  // For the GL context that it would have.
    Rendering::DrawToWindow(mPicture.window, mPicture.origin, mWindow);
}

void Driver::Quit() {
    if (!std::exchange(mHasQuit, true)) Frame::Shutdown();
}

Value Driver::Execute(std::string_view line) {
    Value answer = Value::Map{{"ok", true}};
    try {
        if (mHasQuit) throw Refusal("the game has quit");
        line = Trimmed(line);
        const std::string_view name = line.substr(0, line.find_first_of(kSpaces));
        const Value details = Run(name, std::string(Trimmed(line.substr(name.size()))));
        for (const auto& [key, value] : details.AsMap()) answer.Set(key, value);
    } catch (const std::exception& failure) {
        answer = Value::Map{{"ok", false}, {"error", failure.what()}};
    }
    // What the command saved is on the disk, or has failed, before it is answered, so that a kill after
    // an answer always finds the same files.
    SaveStore::Wait();
    if (Application::Instance().QuitRequested()) {
        Quit();
        answer.Set("quit", true);
        // No `state` can be asked for any more, so this is the only word of what went wrong in the saves.
        const std::vector<std::string> problems = Problems::All();
        answer.Set("problems", Value::List(problems.begin(), problems.end()));
    }
    return answer;
}

Value Driver::Run(std::string_view name, const std::string& rest) {
    if (name == "tap") return Tap(rest);
    if (name == "find") return Find(rest);
    if (name == "drag") return Drag(rest);
    if (name == "press") return Touch(Hand::Press, rest);
    if (name == "move") return Touch(Hand::Move, rest);
    if (name == "release") return Touch(Hand::Release, rest);
    if (name == "console") return RunConsole(rest);
    if (name == "disk") return Disk(rest);
    if (name == "deal") return DealLayout(rest);
    if (name == "shot") return Shot(rest);
    if (name == "draw") {
        OfferFrame();
        Rendering::DrawOffscreen();
        return {};
    }
    if (name == "state") return State(Detail::Full);
    if (name == "glance") return State(Detail::Glance);
    if (name == "tree") return Tree(rest);
    if (name == "size") return Resize(rest);
    const auto action = kActions.find(name);
    if (action == kActions.end()) throw Refusal(fmt::format("unknown command \"{}\"", name));
    action->second(rest);
    return {};
}

Value Driver::Resize(const std::string& size) {
    const std::optional<Vec2> window = platform::ParseWindowSize(size);
    if (!window) throw Refusal("size takes a size such as 720x960");
    mPicture = platform::Picture::In(*window);
    Application::Instance().SetScreenSize(mPicture.size);
    return {};
}

Value Driver::Tap(const std::string& target) {
    if (const auto point = TryNumbers(target, 2)) {
        Hand::Tap(mPicture.ToScreen(Vec2((*point)[0], (*point)[1])));
        return {};
    }
    const std::optional<Control> control = VisibleControl(ObjectNamed(target));
    if (!control) throw Refusal(target + " is no control, or is hidden or scrolled out of view");
    const bool reached = control->Reachable();
    Hand::Tap(control->at);
    return Value::Map{{"reached", reached}};
}

Value Driver::Find(const std::string& id) {
    const SceneObject& object = ObjectNamed(id);
    const std::optional<Control> control = VisibleControl(object);
    return Value::Map{{"at", control ? Report::Point(mPicture, control->at) : Value()},
                      {"reachable", control && control->Reachable()},
                      {"scrolledAway", IsScrolledAway(object)}};
}

Value Driver::Drag(const std::string& points) {
    const std::vector<double> at = Numbers(points, 4);
    Hand::Drag(mPicture.ToScreen(Vec2(at[0], at[1])), mPicture.ToScreen(Vec2(at[2], at[3])));
    return {};
}

Value Driver::Touch(void (*gesture)(Vec2), const std::string& point) {
    const std::vector<double> at = Numbers(point, 2);
    gesture(mPicture.ToScreen(Vec2(at[0], at[1])));
    return {};
}

Value Driver::Shot(const std::string& path) {
    if (path.empty()) throw Refusal("expected a file name");
    OfferFrame();
    if (!Framed(Rendering::Capture(), mPicture).WritePng(path)) throw Refusal("cannot write " + path);
    return Value::Map{{"drawCalls", Rendering::DrawCalls()}};
}

Value Driver::State(Detail detail) {
    Value state = Value::Map();
    DescribeGame(state, mPicture, detail);
    Value::List windows;
    for (const Surface& window : OpenWindows()) windows.emplace_back(window.name);
    state.Set("windows", std::move(windows));
    const Names names(Surfaces());
    state.Set("controls", Report::Controls(mPicture, names));
    state.Set("texts", detail == Detail::Full ? Report::Texts(names) : Value(Value::List()));
    state.Set("now", LocalTimeText());
    state.Set("links", mLinks);
    const std::vector<std::string> problems = Problems::All();
    state.Set("problems", Value::List(problems.begin(), problems.end()));
    return state;
}

Value Driver::Tree(const std::string& id) {
    Value::List nodes;
    if (!id.empty()) nodes.push_back(Report::Tree(mPicture, ObjectNamed(id)));
    for (const Transform* root : Scene::Instance().Roots()) {
        if (id.empty() && root->ActiveInHierarchy()) nodes.push_back(Report::Tree(mPicture, root->object()));
    }
    return Value::Map{{"tree", std::move(nodes)}};
}

}  // namespace drive
