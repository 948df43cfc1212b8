/// Plays the real game through tessaly-drive, in a data folder of its own:
///
///     Player player({.language = "de"});
///     player.Tap("HomePageUI.settingButton").WaitFor("SettingViewUI").Back().WaitGone("SettingViewUI");
///     EXPECT_EQ(player.State().coins, 0);
///     player.ExpectClean();
///
/// A step that cannot be taken throws, which fails the test with the steps so far and what was on screen.
/// All seconds are simulated.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "scenarios/support/ChildProcess.h"
#include "scenarios/support/State.h"

namespace scenario {

struct Setup {
    std::string language = "en";
    std::string size = "540x960";
    std::string now = "2026-03-04T12:00:00";  ///< A Wednesday.
    int seed = 1;
    std::string settings;  ///< YAML text, laid over the default settings.
    std::string timeZone = "UTC";
};

class Player {
public:
    static constexpr float kPatience = 20.0f;
    using Condition = std::function<bool(const scenario::State&)>;

    explicit Player(Setup setup = {});
    /// Quits the game, and fails the test if that goes wrong.
    ~Player();

    /// Any command; one that the driver refuses throws.
    engine::Value Send(const std::string& command);
    /// The same, but a refusal comes back as `ok` false.
    engine::Value Try(const std::string& command);

    /// Waits until the control is at rest within reach, scrolling to it if it is in a list, and taps it.
    Player& Tap(const std::string& id);
    Player& Tap(Point at);
    /// Taps where the control is, covered or not.
    Player& TapNow(const std::string& id) { return Do("tap " + id); }
    Player& Drag(Point from, Point to);
    Player& Scroll(const std::string& id) { return Do("scroll " + id); }
    Player& Back() { return Do("back"); }
    Player& Type(const std::string& text) { return Do("type " + text); }
    Player& Key(const std::string& name, int times = 1);
    Player& Solve() { return Do("solve"); }
    Player& Open(const std::string& window) { return Do("open " + window); }
    Player& PopUp(const std::string& windowAndTexts) { return Do("popup " + windowAndTexts); }
    Player& Console(const std::string& line) { return Do("console " + line); }
    Player& Pause() { return Do("pause"); }
    Player& Resume() { return Do("resume"); }
    /// Moves the device's clock, forwards or back, without running frames.
    Player& Clock(double seconds);

    Player& Wait(float seconds);
    Player& WaitFor(const std::string& window, float patience = kPatience);
    Player& WaitGone(const std::string& window, float patience = kPatience);
    /// `what` is for the failure's message.
    Player& WaitUntil(const std::string& what, const Condition& condition, float patience = kPatience);

    scenario::State State() { return scenario::State(Send("state")); }
    /// What `tree` tells of one object, control or not: `active`, `rect`, `text`, `sprite`, `fill`, `on`.
    engine::Value Node(const std::string& id) { return Send("tree " + id)["tree"].AsList().at(0); }
    bool IsActive(const std::string& id) { return Node(id)["active"].AsBool(); }
    std::string TextOf(const std::string& id) { return Node(id)["text"].AsString(); }

    /// The normal quit. `Restart` starts the game again.
    Player& Quit();
    /// Ends the game with no chance to save, like a crash.
    Player& Kill();
    /// Quits if need be and starts again on the same data, at the time the clock had reached or at `now`.
    Player& Restart(const std::string& now = "");
    /// For the next `Restart`.
    Setup& NextSetup() { return mSetup; }
    std::string DataFolder() const { return mFolder + "/data"; }

    /// Writes NAME.png into the folder that TESSALY_SHOTS names; without that it draws nothing.
    Player& Shot(const std::string& name);
    /// Expects no problems so far, and every visible label to fit.
    Player& ExpectClean();
    /// Throws, with the last steps and what is on screen.
    [[noreturn]] void Fail(const std::string& reason);

private:
    Player& Do(const std::string& command);
    void Start();
    void NoteClock();

    Setup mSetup;
    std::string mFolder;
    std::unique_ptr<ChildProcess> mGame;
    std::vector<std::string> mSteps;
};

}  // namespace scenario
