/*
 * Runs console commands directly and through simulated typing and pointer input, then checks their
 * results, the drawn picture and whether a frame was drawn at all. DebugGui input is fed between
 * frames, and widgets exist only once frames have run, so the tests draw before and after they
 * feed anything. Errors thrown by commands turn up in Problems.
 */
#include <gmock/gmock.h>

#include "engine/console/Console.h"
#include "engine/console/DebugGui.h"
#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/core/Problems.h"
#include "engine/render/Rendering.h"
#include "support/WindowFrames.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

void DrawFrames() {
    for (int frame = 0; frame < 10; ++frame) {
        // Each step is followed by batching, so that the GUI is laid out and its input handled as
        // in a running game.
        Frame::Step(Frame::kFixedStep);
        Rendering::BatchOnly();
    }
}

TEST(Console, RunsACommandOnlyWithArgumentsOfItsTypes) {
    Console& console = Console::Instance();
    int calls = 0;
    // The lambda's parameter types decide how each word of the command line is parsed.
    console.Register("Give", [&](uint16_t count, const std::string& what, float rate, bool loud) {
        ++calls;
        EXPECT_EQ(std::tuple(count, what, rate, loud), std::tuple(65535, "gold coins", -0.5f, true));
        console.Write("<color=yellow><b>1 < 2</b></color>");
    });
    // The command's name and TRUE match in any case, outer blanks are ignored, and quotes keep
    // "gold coins" one argument. 65535 is the largest uint16_t.
    const Console::Result result = console.Execute("  give 65535 \"gold coins\" -0.5 TRUE ");
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.output, "<color=yellow><b>1 < 2</b></color>");
    // The result keeps the markup, while the stored line drops the tags, takes its color from them
    // and leaves the lone "<" alone.
    EXPECT_EQ(console.Lines().back().text, "1 < 2");
    EXPECT_EQ(console.Lines().back().color, Console::kWarningColor);

    // These cover an empty line, an unknown command, too few and too many arguments, numbers just
    // outside uint16_t, trailing letters, nan and a word that is no bool. None may reach the
    // command.
    for (const char* line :
         {"", "Take", "Give 1 a 1", "Give 1 a 1 true more", "Give 65536 a 1 true", "Give -1 a 1 true",
          "Give 1x a 1 true", "Give 1 a nan true", "Give 1 a 1 maybe"}) {
        EXPECT_FALSE(console.Execute(line).ok) << line;
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(console.Execute("Give").output, "Usage: Give int string float bool");

    console.Register("Fail", [] { throw std::runtime_error("no board"); });
    // An exception makes the command fail and is reported, but does not leave Execute.
    EXPECT_FALSE(console.Execute("Fail").ok);
    EXPECT_THAT(Problems::All(), ElementsAre(HasSubstr("no board")));
}

TEST(Console, OpensFromAButtonAndTakesTypedCommands) {
    Application::Instance().SetScreenSize({540, 960});
    Console& console = Console::Instance();
    std::vector<int> added;
    console.Register("AddCoins", [&](int coins) { added.push_back(coins); });
    DebugGui::OnGui(Owner::Process(), [&] {
        if (DebugGui::Button({{0, 0}, {200, 70}}, "")) console.Toggle();
        DebugGui::Label({{5, 15}, {540, 35}}, "FPS: 60", {35, {0, 1, 0}});
    });
    DrawFrames();
    // With the console closed, typed text is not taken and stays free for the game.
    EXPECT_FALSE(DebugGui::FeedText("x"));
    // Pointer heights count from the bottom and GUI rectangles from the top, so 930 of 960 is 30
    // below the upper edge. At x = 300 the press misses the button, which is 200 wide, and at x =
    // 100 it hits.
    for (bool down : {true, false}) EXPECT_FALSE(DebugGui::FeedPointer({300, 930}, down));
    for (bool down : {true, false}) EXPECT_TRUE(DebugGui::FeedPointer({100, 930}, down));
    DrawFrames();
    ASSERT_TRUE(console.IsOpen());

    DebugGui::FeedText("addc");
    // Tab completes "addc" to AddCoins, ready for its argument, so the line entered is "AddCoins
    // 50".
    DebugGui::FeedKey(DebugGui::Key::Tab);
    DebugGui::FeedText("50");
    DebugGui::FeedKey(DebugGui::Key::Enter);
    DrawFrames();
    // Up brings back the last command and Backspace removes its final 0, so Enter runs "AddCoins
    // 5".
    for (auto key : {DebugGui::Key::Up, DebugGui::Key::Backspace, DebugGui::Key::Enter})
        DebugGui::FeedKey(key);
    DrawFrames();
    EXPECT_THAT(added, ElementsAre(50, 5));

    const Bitmap picture = Rendering::Capture();
    int green = 0;
    // Row 32 from the top runs through the label, and each bright green pixel adds one.
    for (int x = 0; x < 200; ++x) green += picture.At(x, 32).g > 0.9f;
    EXPECT_GT(green, 10);
    EXPECT_GT(picture.At(270, 300).r, 0.0f) << "the console's window";
    EXPECT_EQ(picture.At(270, 900), kBlack);

    EXPECT_TRUE(DebugGui::FeedKey(DebugGui::Key::Escape));
    EXPECT_FALSE(console.IsOpen());
}

// A window at rest is not batched; the console opening or closing over it must still be drawn at once.
TEST(Console, OpensAndClosesOverAWindowAtRestInTheNextFrame) {
    Application::Instance().SetScreenSize({540, 960});
    DebugGui::Install();
    support::WindowFrames frames;
    // One frame lets the window settle, so that the next three have nothing new to draw.
    frames.Step();
    EXPECT_EQ(frames.Drawn(3), 0);
    for (const bool open : {true, false}) {
        // Opening and closing must each show in the single frame that follows, without a second
        // one to catch up.
        Console::Instance().Toggle();
        ASSERT_EQ(Console::Instance().IsOpen(), open);
        EXPECT_TRUE(frames.Step());
    }
    EXPECT_EQ(frames.Drawn(3), 0);
    // This shows that the resting frames were skipped before batching, not batched and then thrown
    // away.
    EXPECT_GT(support::WindowFrames::LeftOutUnbatched(), 0);
}

}  // namespace
}  // namespace engine
