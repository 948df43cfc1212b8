// The shipped game in a real window on a virtual X display, played with real pointer events. The driver
// prepares the board and checks what the game saved.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>

#include "engine/core/Files.h"
#include "scenarios/support/PlaySteps.h"
#include "scenarios/support/XDisplay.h"
#include "support/Pictures.h"

namespace scenario {
namespace {

using namespace std::chrono_literals;

constexpr Point kDriverSize{540, 960};
constexpr Point kWindowSize{405, 720};  // Smaller, so that every point has to be scaled.
constexpr int kSecondsToAppear = 30;
constexpr int kMillisecondsToQuit = 20'000;
// Real seconds, with room for a loaded machine: the start-up to the home page, and a board's entry.
constexpr auto kHomeSettles = 5s;
constexpr auto kBoardEnters = 5s;
constexpr auto kPairFlies = 2s;
// How a stalled game is held back, as a loaded machine may; with TESSALY_STALL_GAME set, every one is.
constexpr auto kStalledFor = 800ms;
constexpr auto kStallEvery = 2s;

/// The device's present time, in the form the driver takes.
std::string Present() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

/// A point of the driver's window in a window of that size.
Point Scaled(Point atInDriver, Point size) {
    return {atInDriver.x * size.x / kDriverSize.x, atInDriver.y * size.y / kDriverSize.y};
}

/// Whether every shipped game is to be stalled.
bool StallAll() {
    const char* stall = std::getenv("TESSALY_STALL_GAME");
    return stall && *stall;
}

/// The shipped game, in a window of its own. What it logs is written to `logFile`. `stalled`, it is held back
/// as by a loaded machine from its start to its end.
class RealGame {
public:
    RealGame(const std::string& dataFolder, const std::string& settings, const std::string& logFile,
             bool stalled = false) {
        // The tests draw off screen unless told otherwise.
        setenv("SDL_VIDEODRIVER", "x11", 1);
        mGame = std::make_unique<ChildProcess>(
            std::vector<std::string>{ProgramPath("tessaly"), "--data-dir", dataFolder, "--size",
                                     fmt::format("{}x{}", kWindowSize.x, kWindowSize.y), "--lang", "en",
                                     "--settings", settings},
            logFile);
        if (stalled || StallAll()) mGame->Stall(kStalledFor, kStallEvery);
        // A window that its GL cannot draw is closed for another, and the game logs its mode once it has the
        // one it keeps.
        for (int tries = 0; tries < kSecondsToAppear * 10 && mWindow.empty(); ++tries) {
            std::this_thread::sleep_for(100ms);
            if (engine::Files::Read(logFile).value_or("").find(", through ") == std::string::npos) continue;
            const std::optional<std::string> found =
                Output(fmt::format("xdotool search --pid {}", mGame->Id()));
            if (found) mWindow = found->substr(0, found->find('\n'));
        }
        if (mWindow.empty()) throw std::runtime_error("the game's window never appeared");
    }

    unsigned long Id() const { return std::stoul(mWindow); }

    /// As the X server has it; -1 where it cannot be told.
    Point Size() const {
        const std::string geometry = Output("xdotool getwindowgeometry --shell " + mWindow).value_or("");
        Point size{-1, -1};
        const size_t width = geometry.find("WIDTH=");
        if (width != std::string::npos) {
            std::sscanf(geometry.c_str() + width, "WIDTH=%d\nHEIGHT=%d", &size.x, &size.y);
        }
        return size;
    }

    /// A click of the first button, at a point of the driver's window.
    void Click(Point atInDriver) const {
        const Point at = Scaled(atInDriver, Size());
        if (!Output(fmt::format("xdotool mousemove --window {} {} {} mousedown 1 sleep 0.1 mouseup 1",
                                mWindow, at.x, at.y)))
            throw std::runtime_error("xdotool cannot click");
    }

    /// Closes the window and gives the exit code, or none if the game does not quit.
    std::optional<int> Close(const VirtualDisplay& display) {
        if (!display.AskToClose(Id())) throw std::runtime_error("cannot ask the window to close");
        return mGame->AwaitExit(kMillisecondsToQuit);
    }

private:
    std::unique_ptr<ChildProcess> mGame;
    std::string mWindow;
};

using Place = std::tuple<int, float, float>;

Place PlaceOf(const State::Tile& tile) {
    return {tile.layer, tile.x, tile.y};
}

std::vector<Place> PlacesOf(const std::vector<State::Tile>& tiles) {
    std::vector<Place> places;
    std::ranges::transform(tiles, std::back_inserter(places), PlaceOf);
    std::ranges::sort(places);
    return places;
}

/// Quits the driver over the board that the home page's start button resumes, and gives that board.
State ResumableBoard(Player& player) {
    // A board dealt before the play screen's bars have been measured is fitted to a guess of them; the next
    // start knows their measure, as the shipped game will.
    AwaitBoard(player.Tap("HomePageUI.startGameButton")).Quit().Restart().Tap("HomePageUI.startGameButton");
    State board = AwaitBoard(player).Wait(1).State();
    player.Quit();
    return board;
}

TEST(RealWindow, APairClickedInTheShippedGameIsGoneFromTheSavedBoard) {
    VirtualDisplay display;
    if (display.Name().empty()) GTEST_SKIP() << "No X server can be started: " << display.Problem();

    // The present in both games, so that the shipped one greets the player as the driver did.
    Player player({.now = Present(), .settings = kNoAds});
    const Point start = GoHome(player, {.level = 20}).State().FindControl("HomePageUI.startGameButton")->at;
    const State board = ResumableBoard(player);
    const TilePair pair = FindOpenPair(board).value();
    const std::string settings = player.DataFolder() + "/../settings.yaml";
    ASSERT_EQ(engine::Files::Read(settings), kNoAds);

    RealGame game(player.DataFolder(), settings, player.DataFolder() + "/../game.log");
    const Point size = game.Size();
    EXPECT_EQ(size.x, kWindowSize.x);
    EXPECT_EQ(size.y * kDriverSize.x, size.x * kDriverSize.y) << "the window is not the driver's in small";
    std::this_thread::sleep_for(kHomeSettles);
    game.Click(start);
    std::this_thread::sleep_for(kBoardEnters);
    game.Click(pair.first.at);
    game.Click(pair.second.at);
    std::this_thread::sleep_for(kPairFlies);
    EXPECT_EQ(game.Close(display), 0);

    std::vector<State::Tile> left = board.tiles;
    std::erase_if(left, [&](const State::Tile& tile) {
        return PlaceOf(tile) == PlaceOf(pair.first) || PlaceOf(tile) == PlaceOf(pair.second);
    });
    const State resumed = AwaitBoard(player.Restart().Tap("HomePageUI.startGameButton")).State();
    EXPECT_EQ(PlacesOf(resumed.tiles), PlacesOf(left));
    EXPECT_GT(resumed.score, board.score);
    player.ExpectClean();
}

// The largest difference in a channel between what the X server shows and the same frame painted whole off
// screen by the driver, as measured in every mode below. On a screen of 24 bits: 6 for this board at this
// size, and 7 for a level-45 board at rest at 540 x 960, for the driver rounds each square of 64 pixels by
// the routine that all it draws there at once allows (`support::kDriverRounding`), and a still picture is
// drawn apart from what lies over it. Without one, the same board differed by 2.
constexpr int kWindowRounding = 6;
// On a screen of 16 bits: 25, in a few pixels of the board at rest, and 9 when the window is drawn again from
// a picture of the device's own. Each layer blended into channels of 5 or 6 bits is rounded to them, with the
// driver's dither, and a board blends several over one another.
constexpr int kSixteenBitRounding = 25;
// Long enough for a game stalled or slowed by a loaded machine to show a frame; a picture that is still wrong
// then is taken to be wrong for good.
constexpr auto kLongestToShow = 30s;
constexpr auto kLookEvery = 100ms;

/// A file for a picture of a failure, beside the test's log in the working folder, named after the test.
std::string FailureFile(const std::string& what, const std::string& which) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = fmt::format("{}.{}-{}-{}.png", test.test_suite_name(), test.name(), what, which);
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(c) && c != '.' && c != '-'; }, '_');
    return (std::filesystem::current_path() / name).string();
}

/// Waits until the window shows `expected`, within `rounding` in each channel, and fails the test when it has
/// not by `kLongestToShow`, naming the pictures seen and expected, which are written beside its log.
void ExpectShows(const VirtualDisplay& display, const RealGame& game, const engine::Bitmap& expected,
                 int rounding, const std::string& what) {
    const auto giveUp = std::chrono::steady_clock::now() + kLongestToShow;
    engine::Bitmap seen = display.Picture(game.Id());
    while (support::LargestDifference(seen, expected) > rounding &&
           std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(kLookEvery);
        seen = display.Picture(game.Id());
    }
    const int difference = support::LargestDifference(seen, expected);
    const std::string seenFile = FailureFile(what, "seen"), expectedFile = FailureFile(what, "expected");
    if (difference <= rounding) {
        // Those of an earlier failure would no longer tell how this run went.
        std::error_code ignored;
        std::filesystem::remove(seenFile, ignored);
        std::filesystem::remove(expectedFile, ignored);
    } else {
        const bool written = seen.WritePng(seenFile) && expected.WritePng(expectedFile);
        ADD_FAILURE() << what << ": after " << std::chrono::seconds(kLongestToShow).count()
                      << " s the largest difference in a channel is " << difference << ", above " << rounding
                      << (written ? "; seen in " + seenFile + ", expected in " + expectedFile
                                  : "; the pictures cannot be written");
    }
}

/// The driver's first picture, which is painted whole.
engine::Bitmap FirstShot(Player& player) {
    const std::string file = player.DataFolder() + "/../whole.png";
    player.Send("shot " + file);
    return engine::Bitmap::Decode(engine::Files::Read(file).value_or("")).value_or(engine::Bitmap{});
}

/// The board at rest, and with a tile chosen, each painted whole by the driver in a window's size.
struct WholeRepaints {
    engine::Bitmap board, chosen;
};

WholeRepaints PaintWhole(Player& player, Point tile) {
    player.NextSetup().size = fmt::format("{}x{}", kWindowSize.x, kWindowSize.y);
    WholeRepaints whole;
    whole.board = FirstShot(AwaitBoard(player.Restart().Tap("HomePageUI.startGameButton")).Wait(1));
    AwaitBoard(player.Restart().Tap("HomePageUI.startGameButton")).Tap(Scaled(tile, kWindowSize));
    whole.chosen = FirstShot(player.Wait(std::chrono::duration<float>(kPairFlies).count()));
    player.Quit();
    return whole;
}

/// A display, and the mode that each one asked for gives there, with the GL that draws the window.
struct DisplayKind {
    const char* name;
    Screen screen;
    bool forcesGlx;
    const char* through;
    int rounding;
    std::vector<std::pair<const char*, const char*>> modes;  // Asked, given.
    bool stalled = false;  // Whether the game is held back, as by a loaded machine.
};

void PrintTo(const DisplayKind& kind, std::ostream* out) {
    *out << kind.name;
}

const DisplayKind kDisplayKinds[] = {
    {"Plain", {}, false, "EGL", kWindowRounding, {{"", "held"}, {"kept", "kept"}, {"swapped", "swapped"}}},
    {"WithoutSharedMemory",
     {.extensionsOff = {"MIT-SHM"}},
     false,
     "EGL",
     kWindowRounding,
     {{"held", "held"}, {"kept", "kept"}, {"swapped", "swapped"}}},
    // Slower to paint after a click and to paint again when shown, but no less right.
    {"Stalled",
     {},
     false,
     "EGL",
     kWindowRounding,
     {{"held", "held"}, {"kept", "kept"}, {"swapped", "swapped"}},
     true},
    {"OverGlx",
     {},
     true,
     "GLX",
     kWindowRounding,
     {{"held", "held"}, {"kept", "swapped"}, {"swapped", "swapped"}}},
    // EGL on this screen gives 8-bit channels, and only with a visual of 32 bits, which the window lacks.
    {"SixteenBits",
     {.bitsPerPixel = 16},
     false,
     "GLX",
     kSixteenBitRounding,
     {{"held", "swapped"}, {"kept", "swapped"}, {"swapped", "swapped"}}},
    {"SixteenBitsWithoutComposite",
     {.bitsPerPixel = 16, .extensionsOff = {"Composite"}},
     false,
     "EGL",
     kSixteenBitRounding,
     {{"held", "kept"}, {"kept", "kept"}, {"swapped", "swapped"}}},
};

class RealWindowModes : public testing::TestWithParam<DisplayKind> {};

// A tile chosen on a board at rest changes a few squares of the picture, and in a mode that keeps its picture
// only those are painted over the window's last one; hidden and shown, the window may be painted from a
// picture kept for painting in squares. Each time the window must show what painting the frame whole does.
TEST_P(RealWindowModes, ShowWhatAWholeRepaintShowsAtRestAfterAChangeAndWhenShownAgain) {
    const DisplayKind& kind = GetParam();
    VirtualDisplay display(kind.screen);
    if (display.Name().empty()) GTEST_SKIP() << "No X server can be started: " << display.Problem();
    Player player({.now = Present(), .settings = kNoAds});
    const Point start = GoHome(player, {.level = 20}).State().FindControl("HomePageUI.startGameButton")->at;
    const TilePair pair = FindOpenPair(ResumableBoard(player)).value();
    const WholeRepaints whole = PaintWhole(player, pair.first.at);
    ASSERT_FALSE(whole.board.pixels.empty());
    ASSERT_GT(support::LargestDifference(whole.chosen, whole.board), kind.rounding);
    const std::string settings = player.DataFolder() + "/../settings.yaml";
    const std::string log = player.DataFolder() + "/../window.log";
    if (kind.forcesGlx) setenv("SDL_VIDEO_X11_FORCE_EGL", "0", 1);
    // A window that tried EGL first and was opened again with X11's GL restarts video, which unloads the GL
    // driver that EGL loaded. The driver leaves a buffer behind, which a sanitizer build would report at exit
    // as a leak of a library it can no longer name, so that no suppression can match it.
    const bool reopened = !kind.forcesGlx && std::string_view(kind.through) == "GLX";
    if (reopened) setenv("LSAN_OPTIONS", "detect_leaks=0", 1);

    for (const auto& [asked, given] : kind.modes) {
        SCOPED_TRACE(fmt::format("asked for \"{}\"", asked));
        setenv("TESSALY_WINDOW", asked, 1);
        const std::string mode = *asked ? asked : "unasked";
        RealGame game(player.DataFolder(), settings, log, kind.stalled);
        std::this_thread::sleep_for(kHomeSettles);
        game.Click(start);
        ExpectShows(display, game, whole.board, kind.rounding, mode + " board at rest");
        game.Click(pair.first.at);
        ExpectShows(display, game, whole.chosen, kind.rounding, mode + " chosen tile");
        ASSERT_TRUE(display.HideAndShow(game.Id()));
        ExpectShows(display, game, whole.chosen, kind.rounding, mode + " shown again");
        EXPECT_EQ(game.Close(display), 0);
        EXPECT_THAT(engine::Files::Read(log).value_or(""),
                    testing::HasSubstr(fmt::format("is {}, through {}.", given, kind.through)));
    }
    unsetenv("SDL_VIDEO_X11_FORCE_EGL");
    if (reopened) unsetenv("LSAN_OPTIONS");
}

INSTANTIATE_TEST_SUITE_P(Displays, RealWindowModes, testing::ValuesIn(kDisplayKinds),
                         [](const testing::TestParamInfo<DisplayKind>& info) { return info.param.name; });

}  // namespace
}  // namespace scenario
