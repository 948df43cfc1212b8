// Windows that cover or dim the board at every shape of the window, also after a resize while they show.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/WindowKeys.h"
#include "framework/utils/ViewExtensions.h"
#include "player/UserProxy.h"
#include "scenarios/support/BoardFixture.h"
#include "scenarios/support/PlaySteps.h"
#include "screens/game/win/GameWinUI.h"
#include "support/Pictures.h"

namespace scenario {
namespace {

using namespace UI;

// The longest that WaitFor() polls for one condition, in the seconds that Wait() counts, before it
// throws.
constexpr float kPatience = 15.0f;
constexpr int kEdgeParts = 8;             // Each edge's band is this part of the picture's width or height.
constexpr float kThroughADim = 1.0f / 3;  // Of what lies beneath, a dim lets at most this much be seen.

/// What the board and its play screen add to each pixel of a picture: the largest difference in a channel
/// between the whole picture and the one without them.
struct Showing {
    int width = 0, height = 0;
    // One value from 0 to 255 per pixel, row after row from the top, so pixel (x, y) is at y *
    // width + x.
    std::vector<int> added;
};

/// Leaves windows out of the picture while it lasts, and nothing else: no hook hears of it.
class Unseen {
public:
    // Notes each window's own alpha before setting it to 0. Name a window once only: a second
    // entry would note the 0 just set, and the destructor, which goes in the same order, would
    // leave the window at that.
    explicit Unseen(const std::vector<UIWindowBase*>& windows) {
        for (UIWindowBase* ui : windows) {
            CanvasGroup& group = CorvaneAPIExtension::GetComponentExt<CanvasGroup>(*ui);
            mAlphas.emplace_back(&group, group.alpha);
            group.alpha = 0.0f;
        }
    }
    ~Unseen() {
        // Writes through the stored pointers, so the windows must still exist when the scope ends.
        for (const auto& [group, alpha] : mAlphas) group->alpha = alpha;
    }
    // A copy would put the alphas back a second time, perhaps after something else had changed
    // them.
    Unseen(const Unseen&) = delete;
    Unseen& operator=(const Unseen&) = delete;

private:
    std::vector<std::pair<CanvasGroup*, float>> mAlphas;
};

// Takes two pictures of the same moment, with no Wait() between them, and compares them pixel by
// pixel. Windows on top are in both, so they cancel out, and what is left is the board and play
// screen as far as they come through.
Showing WhatTheBoardAdds() {
    const Bitmap whole = Rendering::Capture();
    const Bitmap without = [] {
        // The UI layer's camera leaves out the board, but the play screen is itself a window on
        // that layer and has to be hidden separately. The lambda ends the hiding as soon as the
        // picture is taken.
        const Unseen playScreen({Windows().GetUI(WindowKeys::GameViewUI)});
        return Rendering::Capture(Camera::ForLayer(kUILayer));
    }();
    Showing showing{whole.width, whole.height,
                    std::vector<int>(static_cast<size_t>(whole.width * whole.height))};
    for (size_t pixel = 0; pixel < showing.added.size(); ++pixel) {
        int& added = showing.added[pixel];
        for (size_t channel = 0; channel < 3; ++channel) {
            const size_t at = pixel * Bitmap::kBytesPerPixel + channel;
            // The casts keep bytes above 127 from counting as negative where char is signed. For
            // example, (200, 100, 50) against (180, 130, 50) differs by 20, 30 and 0, so the pixel
            // gets 30.
            added = std::max(added, std::abs(static_cast<unsigned char>(whole.pixels[at]) -
                                             static_cast<unsigned char>(without.pixels[at])));
        }
    }
    return showing;
}

/// Rows from the top, as pictures have them.
struct Rows {
    // Both ends are included: the full height of a picture is {0, height - 1}.
    int first = 0, last = 0;
};

// Declared ahead because the steps in Window take the fixture, while the fixture takes Window as
// its parameter.
class ScreenShapes;

struct Window {
    const char* name;
    std::string_view key;  ///< The window on top once it shows.
    float seen;            ///< How much of the board may show through it: none, or what a dim lets by.
    std::function<void(ScreenShapes&)> reach;
    /// The rows where it covers; all of them when not given.
    std::function<Rows(ScreenShapes&)> band = {};
};

struct Shape {
    const char* name;
    const char* opensAt;
    std::vector<const char*> thenResizedTo;
};

// GoogleTest finds this by the argument's type and prints the name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const Window& window, std::ostream* out) {
    *out << window.name;
}

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

class ScreenShapes : public BoardFixture, public testing::WithParamInterface<std::tuple<Window, Shape>> {
public:
    using BoardFixture::Deal;
    using BoardFixture::kEntrySeconds;
    using BoardFixture::kPlainLevel;
    using BoardFixture::Wait;

    // Throws when the driver refuses a line, which fails the test there and then, so no picture is
    // judged after a step that did not happen.
    engine::Value Command(const std::string& line) {
        engine::Value answer = driver.Execute(line);
        if (!answer["ok"].AsBool()) throw std::runtime_error(line + ": " + answer.ToJson());
        return answer;
    }

    // Checks before it waits, so a condition that already holds costs no game time. Otherwise it
    // advances the game by 0.1 at a time until the condition holds or kPatience is exceeded.
    static void WaitFor(const std::function<bool()>& condition, const std::string& what) {
        for (float waited = 0.0f; !condition(); waited += 0.1f) {
            if (waited > kPatience) throw std::runtime_error("never " + what);
            Wait(0.1f);
        }
    }

    static void WaitFor(std::string_view window) {
        WaitFor([window] { return IsOpen(window); }, std::string(window) + " opened");
    }

    // Sets the box progress even when it is 0, so that a win does not depend on what an earlier
    // test left. It has to come before the win, which acts on it: with 4, the box flies and
    // ChapRewardUI follows.
    void Win(int boxWins = 0) {
        Command(fmt::format("console SetBoxProgress {}", boxWins));
        Command("console WinLevel");
    }

    /// No pixel of the edges shows more of the board and its play screen than the window lets by.
    void ExpectCovered(const Window& window, const std::string& shape) {
        SCOPED_TRACE(shape);
        // A failure here leaves only this method; the test goes on to its next size.
        ASSERT_EQ(Windows().OpenedWindows().back()->UIClassName(), window.key);
        const Showing now = WhatTheBoardAdds();
        // The play screen is taken off the list because it belongs to what is measured: hidden in
        // both pictures, it would add nothing to `alone`.
        std::vector<UIWindowBase*> above = Windows().OpenedWindows();
        std::erase_if(above,
                      [](const UIWindowBase* ui) { return ui->UIClassName() == WindowKeys::GameViewUI; });
        const Showing alone = [&above] {
            const Unseen covers(above);
            return WhatTheBoardAdds();
        }();

        // At 540x1200 the bands are 67 pixels wide at the left and right (540 / 8, rounded down)
        // and 150 high at the top and bottom. The middle is not examined.
        const int across = now.width / kEdgeParts, down = now.height / kEdgeParts;
        // Asked for at each call, so after a resize the rows come from where the window lies now.
        const Rows rows = window.band ? window.band(*this) : Rows{0, now.height - 1};
        struct {
            int by = 0, x = 0, y = 0, alone = 0;
        } worst;
        for (int y = rows.first; y <= rows.last; ++y) {
            for (int x = 0; x < now.width; ++x) {
                const bool atEdge =
                    x < across || x >= now.width - across || y < down || y >= now.height - down;
                if (!atEdge) continue;
                const size_t pixel = static_cast<size_t>(y * now.width + x);
                // What shows now, less the share the window may let by. If the board alone adds
                // 100 and a dim lets a third through, 33 is allowed, so 40 gives 7 too many. For a
                // window with `seen` 0, all that shows counts.
                const int by =
                    now.added[pixel] - static_cast<int>(window.seen * static_cast<float>(alone.added[pixel]));
                if (by > worst.by) worst = {by, x, y, alone.added[pixel]};
            }
        }
        EXPECT_LE(worst.by, support::kDriverRounding)
            << window.name << " lets the board show at (" << worst.x << ", " << worst.y << ") of "
            << now.width << "x" << now.height << ", by " << worst.by << " more than it may of "
            << worst.alone;
    }
};

// Deals before it wins, and returns once the win screen is open, though its animation may still be
// running; callers add their own wait.
void WinLevel(ScreenShapes& self, int boxWins = 0) {
    self.Deal(ScreenShapes::kPlainLevel);
    self.Win(boxWins);
    ScreenShapes::WaitFor(WindowKeys::GameWinUI);
}

// Waits a fixed second and does not check that the window opened; the first assertion of
// ExpectCovered() does that.
void Play(ScreenShapes& self, const std::string& command) {
    self.Deal(ScreenShapes::kPlainLevel);
    self.Command(command);
    ScreenShapes::Wait(1.0f);
}

const Window kWindows[] = {
    {"LevelWin", WindowKeys::GameWinUI, 0.0f,
     [](ScreenShapes& self) {
         WinLevel(self);
         ScreenShapes::Wait(4.5f);
     }},
    {"DailyWin", WindowKeys::CalendarChallengGameWin, 0.0f,
     [](ScreenShapes& self) {
         // WinLevel() does not fit here: GotoChallenge brings its own board, which needs
         // kEntrySeconds to enter before it is won, and a different window follows the win.
         TileGame::Scripts::Player().SetCurLevel(30);
         self.Command("console GotoChallenge 2026 3 4");
         ScreenShapes::Wait(ScreenShapes::kEntrySeconds);
         self.Win();
         ScreenShapes::WaitFor(WindowKeys::CalendarChallengGameWin);
         ScreenShapes::Wait(4.5f);
     }},
    // Flying to the middle over its own dim, which the win screen holds.
    {"LevelBox", WindowKeys::GameWinUI, 0.0f,
     [](ScreenShapes& self) {
         WinLevel(self, 4);
         // The cast relies on WinLevel() having waited until this window was open.
         auto& win = static_cast<GameWinUI&>(*Windows().GetUI(WindowKeys::GameWinUI));
         // The picture has to fall between the box's start and the opening of ChapRewardUI, which
         // the same win leads to and which would then be the top window. Hence the start is polled
         // for and only half a second added.
         ScreenShapes::WaitFor([&win] { return win.boxBg->ActiveInHierarchy(); }, "the box flew");
         ScreenShapes::Wait(0.5f);
     }},
    {"RewardPopup", WindowKeys::ChapRewardUI, 0.0f,
     [](ScreenShapes& self) {
         WinLevel(self, 4);
         ScreenShapes::WaitFor(WindowKeys::ChapRewardUI);
         ScreenShapes::Wait(1.5f);
     }},
    {"Pause", WindowKeys::PauseViewUI, kThroughADim,
     [](ScreenShapes& self) { Play(self, "tap GameViewUI.pauseButton"); }},
    {"PauseBar", WindowKeys::PauseVertBar, kThroughADim,
     [](ScreenShapes& self) { Play(self, "open PauseVertBar"); }},
    // Only its strip covers the board, from one side to the other.
    {"Shuffle", WindowKeys::GameShuffleLoadingView, 0.0f,
     [](ScreenShapes& self) { Play(self, "tap GameViewUI.shuffleButton"); },
     [](ScreenShapes& self) {
         // The rect is read as x, y, width and height, in the picture's pixels.
         const engine::Value strip =
             self.Command("tree GameShuffleLoadingView.bg")["tree"].AsList().at(0)["rect"];
         const double top = strip.AsList().at(1).AsDouble(), height = strip.AsList().at(3).AsDouble();
         // Only the middle half of the strip is judged. With its top at 400 and a height of 200,
         // these are rows 450 to 550.
         return Rows{static_cast<int>(top + height / 4), static_cast<int>(top + height * 3 / 4)};
     }},
};

// With the seven windows these make 21 tests. The last shape measures its window three times: as
// opened, then after each of two resizes in a row.
const Shape kShapes[] = {
    {"Taller", "540x1200", {}},
    {"Wider", "720x960", {}},
    {"ResizedWhileOpen", "540x960", {"720x960", "540x1200"}},
};

TEST_P(ScreenShapes, NoPartOfTheBoardShowsAtTheEdges) {
    const auto& [window, shape] = GetParam();
    // The size is set before the window is reached, so that it opens at this shape instead of
    // being resized to it.
    Command(std::string("size ") + shape.opensAt);
    window.reach(*this);
    ExpectCovered(window, std::string("opened at ") + shape.opensAt);
    for (const char* size : shape.thenResizedTo) {
        Command(std::string("size ") + size);
        // Gives the game time to lay the window out anew before the picture is taken.
        Wait(0.1f);
        ExpectCovered(window, std::string("resized to ") + size);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenShapes,
                         testing::Combine(testing::ValuesIn(kWindows), testing::ValuesIn(kShapes)),
                         [](const auto& info) {
                             // Gives names such as LevelWin_Taller, which must be unique within
                             // the suite.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

/// A screen with the parts that it places by the screen's shape, and the steps that open it.
struct Layout {
    const char* name;
    std::vector<const char*> parts;
    std::function<void(Player&)> reach;
};

void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.name;
}

const Layout kLayouts[] = {
    {"LevelWin",
     {"GameWinUI.bg", "GameWinUI.titleNode", "GameWinUI.nextLevelBtn"},
     [](Player& player) {
         // The 4.5 seconds let the entrance finish; parts still moving could differ between two
         // players for reasons other than the layout.
         StartLevel(player, {.level = 20}).Console("WinLevel").WaitFor("GameWinUI").Wait(4.5f);
     }},
    {"DailyWin",
     {"CalendarChallengGameWin.bg", "CalendarChallengGameWin.titleNode",
      "CalendarChallengGameWin.nextLevelBtn"},
     [](Player& player) {
         AwaitBoard(GoHome(player, {.level = 30}).Console("GotoChallenge 2026 3 4"));
         player.Console("WinLevel").WaitFor("CalendarChallengGameWin").Wait(4.5f);
     }},
    {"Home",
     {"HomePageUI.bgMask", "HomePageUI.middleTrans", "HomePageUI.logoTrans"},
     [](Player& player) { GoHome(player, {.level = 30}).Wait(1); }},
    {"Pass", {"PassMainView.activateBtn"}, [](Player& player) { OpenPass(GoHome(player, {.level = 30})); }},
};

class LaidOut : public testing::TestWithParam<Layout> {};

TEST_P(LaidOut, AfterAResizeAsWhenOpenedAtTheNewShape) {
    const Layout& layout = GetParam();
    // Gives the rects as JSON text in the order of `parts`, so the comparison is exact and a
    // mismatch prints the numbers.
    const auto rects = [&layout](Player& player) {
        std::vector<std::string> found;
        for (const char* part : layout.parts) found.push_back(player.Node(part)["rect"].ToJson());
        return found;
    };
    for (const char* shape : {"540x1200", "720x960"}) {
        SCOPED_TRACE(shape);
        Player opened({.size = shape, .settings = kNoAds});
        layout.reach(opened);
        // Starts without a size of its own and gets the shape only once the screen is open, so its
        // parts reach their places through the resize alone.
        Player resized({.settings = kNoAds});
        layout.reach(resized);
        resized.Send(std::string("size ") + shape);
        EXPECT_EQ(rects(resized.Wait(0.1f)), rects(opened));
        resized.ExpectClean();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LaidOut, testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scenario
