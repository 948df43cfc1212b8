// The driver and the desktop program themselves, so that the other scenarios can trust them.

#include <gmock/gmock.h>

#include "drive/Controls.h"
#include "drive/Names.h"
#include "engine/core/Files.h"
#include "engine/core/Frame.h"
#include "engine/render/Rendering.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/GraphicComponents.h"
#include "scenarios/support/Player.h"
#include "support/ClearingOrder.h"
#include "support/TempFolder.h"

namespace scenario {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kFirstScreenSeconds = 5.0f;

TEST(Driver, RefusesBadCommandsAndCarriesOn) {
    Player player;
    // Try hands back the refusal for the test to read. The list mixes unknown words, missing,
    // surplus and unusable numbers, names that match nothing, bytes that are not UTF-8 and paths
    // that cannot be read or written.
    for (const char* command :
         {"", "dance", "wait", "wait -1", "wait nan", "wait 1 2", "tap 5", "tap Nothing.here", "drag 1 2 3",
          "type \xff", "open \xff", "console NoSuchCommand", "deal /no/such/file", "shot /dev/null/x.png"}) {
        const Value answer = player.Try(command);
        EXPECT_FALSE(answer["ok"].AsBool()) << command;
        EXPECT_FALSE(answer["error"].AsString().empty()) << command;
    }
    // An answer after all the refusals shows that the program is still running, with its new
    // player untouched.
    EXPECT_EQ(player.State().level, 1);
}

TEST(Driver, TapsInWindowPixelsAndDrawsBarsInAWideWindow) {
    Player player({.size = "1200x600"});
    player.Wait(kFirstScreenSeconds).Open("ExitGameView");
    const std::string file = player.DataFolder() + "/shot.png";
    EXPECT_GT(player.Send("shot " + file)["drawCalls"].AsInt(), 0);
    const Bitmap shot = Bitmap::Decode(Files::Read(file).value()).value();
    // The picture has the size of the window, so one pair of coordinates serves for reading a
    // pixel, for a control's place in the state and for a tap.
    EXPECT_EQ(Vec2(shot.width, shot.height), Vec2(1200, 600));
    // At half height, 370 pixels in from the left is still bar, not game.
    EXPECT_NEAR(shot.At(370, 300).g, Rendering::kBarColor.g, 0.01f);

    const Point at = player.State().FindControl("ExitGameView.no").value().at;
    // Reads the button's face a little off its centre. Comparing green with red, rather than with
    // an exact colour, leaves room for shading.
    const Color jade = shot.At(at.x, at.y + 14);
    EXPECT_GT(jade.g, jade.r + 0.1f) << "the picture and the state disagree about the button's place";
    // Tapping the bare point, not the name, shows that taps use the same pixels as the state and
    // the picture.
    player.Tap(at).WaitGone("ExitGameView");
}

TEST(Driver, ACoveredControlIsNotReached) {
    Player player;
    player.Wait(kFirstScreenSeconds).Open("ExitGameView").Open("LoadingCircleView");
    EXPECT_EQ(player.State().TopWindow(), "LoadingCircleView");
    // A covered control is still listed, with its place, but marked as out of reach.
    EXPECT_FALSE(player.State().FindControl("ExitGameView.no").value().reachable);
    // The tap is carried out and answered, and `reached` tells that something else lay on top. The
    // window that is still open a second later shows that the button did not get it.
    EXPECT_FALSE(player.Send("tap ExitGameView.no")["reached"].AsBool());
    EXPECT_TRUE(player.Wait(1).State().IsOpen("ExitGameView"));
}

TEST(Driver, KeepsTheSavesAndTheClockOverARestart) {
    Player player({.now = "2026-03-07T23:00:00", .timeZone = "Asia/Tokyo"});
    // One hour by the clock command and one minute of play take 23:00 to 00:01 on the next day.
    // The restart has to keep both, or the time falls back towards the start.
    player.Console("AddCoins 70").Clock(3600).Wait(60).Kill().Restart();
    EXPECT_EQ(player.State().coins, 70);
    // The last digit of the seconds is left open, for the time that the restart itself takes.
    EXPECT_THAT(player.State().json["now"].AsString(), HasSubstr("2026-03-08T00:01:0"));
}

TEST(Driver, DealsALayoutThatTheSolverClears) {
    Player player;
    Value::List layers;
    // Four square layers of 64, 36, 16 and 4 stones make 120 tiles.
    for (int side : {8, 6, 4, 2}) {
        Value::List stones;
        for (int i = 0; i < side * side; ++i) {
            // Subtracting half the side centres each layer over the one below. With side 8, stone
            // 10 lies at x = 10 % 8 - 4 = -2 and y = 10 / 8 - 4 = -3.
            stones.push_back(Value::Map{{"x", std::to_string(i % side - side / 2)},
                                        {"y", std::to_string(i / side - side / 2)}});
        }
        layers.push_back(Value::Map{{"index", layers.size()}, {"stones", stones}});
    }
    const std::string file = player.DataFolder() + "/pyramid.json";
    ASSERT_TRUE(Files::Write(file, Value(Value::Map{{"layers", layers}}).ToJson()));
    // The same layout is dealt three times, and each deal must be solvable by itself.
    for (int round = 0; round < 3; ++round) {
        const Value deal = player.Send("deal " + file);
        ASSERT_EQ(deal["status"].AsInt(), 1);
        std::vector<support::BoardTile> tiles;
        for (const Value& tile : deal["tiles"].AsList()) {
            tiles.push_back(
                {tile["layer"].AsInt(), tile["x"].AsFloat(), tile["y"].AsFloat(), tile["kind"].AsInt()});
        }
        // Each step of the order takes a pair, so clearing all 120 tiles takes 60 steps.
        EXPECT_EQ(support::FindClearingOrder(tiles).value().size(), 60u);
    }
}

// Row binds `buy` but has no field for the `info` button beside it, so the test meets both kinds
// of name: by field, and by path.
struct Row : Component {
    Ref<Button> buy;
    void Bind(Fields& fields) override { fields(FIELD(buy)); }
};

struct Shelf : Component {
    std::vector<Ref<Row>> rows;
    void Bind(Fields& fields) override { fields(FIELD(rows)); }
};

TEST(Driver, NamesControlsAndScrollsToThoseOutOfView) {
    // The YAML names components by their registered names, so all of them must be known before the
    // template is instantiated.
    RegisterGraphicComponents();
    RegisterControlComponents();
    ComponentRegistry::Add<Row>("Row");
    ComponentRegistry::Add<Shelf>("Shelf");
    std::string rows;
    for (int i = 0; i < 12; ++i) {
        // Each row is 500 high in a list of 600, so below the first row just the top 100 of the
        // second shows, which does not reach its buttons.
        rows +=
            "{name: rows, size: [600, 500], Row: {}, children: [{name: buy, size: [99, 99], Button: {}},"
            " {name: info, pos: [200, 0], size: [99, 99], Button: {}}]},";
    }
    const std::string yaml =
        "{Canvas: {}, CanvasScaler: {}, Shelf: {}, children: [{name: list, size: [600, 600], ScrollView: {},"
        " children: [{name: content, size: [600, 0], VerticalLayout: {fitHeight: true}, children: [" +
        rows + "]}]}]}";
    SceneObject& root = ObjectTemplate(Value::FromYaml(yaml, "test")).Instantiate();
    // The content starts with height 0, and a frame gives the layout its turn to place the rows
    // before anything asks what is visible.
    Frame::Step(Frame::kFixedStep);
    const drive::Names names({{"Shop", &root}});
    std::vector<std::string> ids;
    for (const drive::Control& control : drive::VisibleControls()) ids.push_back(names.Of(*control.object));
    // A control that a component's field refers to is named by the fields, with dots. Any other
    // gets its path through the object names, with slashes.
    EXPECT_THAT(ids, ElementsAre("Shop.rows[0].buy", "Shop/list/content/rows[0]/info"));

    // Row 11 needs a scroll down to the end of the list, and row 4 then one back up, so both
    // directions are covered.
    for (const char* id : {"Shop.rows[11].buy", "Shop/list/content/rows[4]/info"}) {
        SceneObject& button = *Ref<SceneObject>(names.Find(id));
        EXPECT_TRUE(drive::IsScrolledAway(button));
        drive::ScrollIntoView(button);
        EXPECT_TRUE(drive::VisibleControl(button).value().Reachable()) << id;
    }
}

/// What the program prints, followed by its exit code.
std::string RunProgram(const std::string& program, const std::string& before, const std::string& arguments) {
    // The shell lets `before` set or unset environment variables. Neither it nor `arguments` is
    // quoted, so a path in them must have no spaces.
    ChildProcess shell({"/bin/sh"});
    const std::string command = before + " '" + ProgramPath(program) + "' " + arguments + " </dev/null";
    // The exit code is printed inside the parentheses, since after the pipe it would be that of
    // tr. Newlines turn into bars and the last echo ends the line, so one Ask reads it all: a
    // message and code 1 come back as "message|1|".
    return shell.Ask("(" + command + " 2>&1; echo $?) | tr '\\n' '|'; echo").value();
}

TEST(Driver, RefusesAnEmptyDataFolderRatherThanPlayOnThePlayersOwn) {
    const support::TempFolder folder;
    EXPECT_THAT(RunProgram("tessaly-drive", "env XDG_DATA_HOME= HOME=" + folder / "home", "--data-dir ''"),
                testing::MatchesRegex("tessaly-drive: --data-dir needs the name of a folder\\|1\\|"));
    // With XDG_DATA_HOME empty, the default data folder would lie under HOME. That this folder was
    // not even created shows that the program did not fall back on it.
    EXPECT_FALSE(Files::Exists(folder / "home"));
}

TEST(DesktopProgram, ExplainsInOneLineWhyItCannotStart) {
    // This player stays alive through all the cases, because its running program is what makes its
    // data folder taken in the "another copy" case.
    Player other;
    const std::string folder = other.DataFolder() + "/second";
    ASSERT_TRUE(Files::Write(folder + "/bad.yaml", "ads: [unclosed"));
    const struct {
        std::string before, arguments, reason;
    } cases[] = {
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--data-dir " + folder, "no display"},
        {"", "--data-dir " + folder + " --settings " + folder + "/bad.yaml", "bad.yaml"},
        {"", "--data-dir " + folder + " --lang tlh", "unknown language"},
        {"", "--data-dir " + folder + " --size big", "--size"},
        {"", "--data-dir " + other.DataFolder(), "another copy"},
        {"env XDG_DATA_HOME= HOME=" + folder + "/home", "--data-dir ''", "--data-dir needs the name"},
    };
    for (const auto& [before, arguments, reason] : cases) {
        // The regex has to match the whole output. No bar may stand before the one that ends the
        // message, so a second line of explanation fails the test, as does any exit code but 1.
        EXPECT_THAT(RunProgram("tessaly", before, arguments),
                    testing::MatchesRegex("tessaly: [^|]*" + reason + "[^|]*\\|1\\|"));
    }
    EXPECT_FALSE(Files::Exists(folder + "/home"));
}

}  // namespace
}  // namespace scenario
