// The shipped game in a real window on a virtual X display, played with real pointer events. The driver
// prepares the board and checks what the game saved.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <ctime>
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

/// The device's present time, in the form the driver takes.
std::string Present() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

/// The shipped game, in a window of its own.
class RealGame {
public:
    RealGame(const std::string& dataFolder, const std::string& settings) {
        // The tests draw off screen unless told otherwise.
        setenv("SDL_VIDEODRIVER", "x11", 1);
        mGame = std::make_unique<ChildProcess>(std::vector<std::string>{
            ProgramPath("tessaly"), "--data-dir", dataFolder, "--size",
            fmt::format("{}x{}", kWindowSize.x, kWindowSize.y), "--lang", "en", "--settings", settings});
        for (int tries = 0; tries < kSecondsToAppear * 10 && mWindow.empty(); ++tries) {
            std::this_thread::sleep_for(100ms);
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
        const Point size = Size();
        const int x = atInDriver.x * size.x / kDriverSize.x, y = atInDriver.y * size.y / kDriverSize.y;
        if (!Output(fmt::format("xdotool mousemove --window {} {} {} mousedown 1 sleep 0.1 mouseup 1",
                                mWindow, x, y)))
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

    RealGame game(player.DataFolder(), settings);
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

// A tile chosen on a board at rest changes a few squares of the picture, and only those are painted over the
// window's last one; the window must still show the whole board as painting it afresh does.
TEST(RealWindow, AChosenTileReachesTheWindowAndTheBoardIsDrawnAgainWhenShownAfterBeingHidden) {
    VirtualDisplay display;
    if (display.Name().empty()) GTEST_SKIP() << "No X server can be started: " << display.Problem();
    Player player({.now = Present(), .settings = kNoAds});
    const Point start = GoHome(player, {.level = 20}).State().FindControl("HomePageUI.startGameButton")->at;
    const TilePair pair = FindOpenPair(ResumableBoard(player)).value();
    const std::string settings = player.DataFolder() + "/../settings.yaml";

    RealGame game(player.DataFolder(), settings);
    std::this_thread::sleep_for(kHomeSettles);
    game.Click(start);
    std::this_thread::sleep_for(kBoardEnters);
    const std::string board = display.Pixels(game.Id());
    ASSERT_FALSE(board.empty());
    game.Click(pair.first.at);
    std::this_thread::sleep_for(kPairFlies);
    const std::string chosen = display.Pixels(game.Id());
    EXPECT_GT(support::LargestDifference(chosen, board), support::kDriverRounding)
        << "the chosen tile does not show";
    ASSERT_TRUE(display.HideAndShow(game.Id()));
    std::this_thread::sleep_for(kPairFlies);
    // Shown again, the board may come from the picture kept for painting in squares, not painted anew.
    EXPECT_LE(support::LargestDifference(display.Pixels(game.Id()), chosen), support::kDriverRounding)
        << "the window does not show the board it showed";
    EXPECT_EQ(game.Close(display), 0);
}

}  // namespace
}  // namespace scenario
