/*
 * Turns test steps into command lines for the driver program and its JSON answers into values.
 * Steps go through `Try`, which logs them and throws once the game has ended; `Send` also throws
 * on a refusal, and `Do` makes the step chainable. Waiting is polling: look at the state, then let
 * a tenth of a simulated second pass. `mGame` is empty while no game runs, and `mSetup` carries
 * the clock from one run to the next.
 */
#include "scenarios/support/Player.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Files.h"

namespace scenario {
namespace {

using engine::Value;

constexpr float kGlance = 0.1f;              // Seconds between two looks at the screen.
constexpr int kGlancesAtMovingControl = 10;  // Some never come to rest.
constexpr size_t kStepsInFailure = 12;

std::string MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "tessaly-scenario-XXXXXX";
    // `mkdtemp` fills in the six X in place, so `path` then holds the real name.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    return path;
}

std::string Describe(const State& state) {
    std::string text = "\nwindows: " + state.json["windows"].ToJson() + "\ncontrols:";
    for (const State::Control& control : state.controls) {
        text += " " + control.id + (control.reachable ? "" : "(unreachable)");
    }
    return text + fmt::format("\ngame: {}, touch locks: {}, ad: {}\nproblems: {}", state.gameState,
                              state.touchLocks, state.json["ad"].ToJson(), state.json["problems"].ToJson());
}

}  // namespace

Player::Player(Setup setup) : mSetup(std::move(setup)), mFolder(MakeTemporaryFolder()) {
    Start();
}

Player::~Player() {
    // Uses an expectation, not `Quit`, which can throw and must not do so from a destructor.
    if (mGame) {
        EXPECT_EQ(mGame->Finish(), 0) << "the game did not quit cleanly";
    }
    std::error_code ignored;
    std::filesystem::remove_all(mFolder, ignored);
}

void Player::Start() {
    const std::string settings = mFolder + "/settings.yaml";
    if (!engine::Files::Write(settings, mSetup.settings)) Fail("cannot write " + settings);
    // Set before the spawn, because the child gets its environment from this process.
    setenv("TZ", mSetup.timeZone.c_str(), 1);
    mGame = std::make_unique<ChildProcess>(std::vector<std::string>{
        ProgramPath("tessaly-drive"), "--data-dir", DataFolder(), "--lang", mSetup.language, "--size",
        mSetup.size, "--now", mSetup.now, "--seed", std::to_string(mSetup.seed), "--settings", settings});
    mSteps.emplace_back("(start)");
    // The first answer comes when the game is up.
    Send("wait 0");
}

void Player::Fail(const std::string& reason) {
    std::string message = reason + "\nafter:";
    // Starts at the last 12 steps: at 18 of 30, but at 0 of 5, where a plain subtraction would
    // wrap around.
    for (size_t i = mSteps.size() - std::min(mSteps.size(), kStepsInFailure); i < mSteps.size(); ++i) {
        message += " " + mSteps[i] + ";";
    }
    // Asks the process itself, since `State` would come back to `Fail` if the game had died.
    if (const std::optional<std::string> answer = mGame ? mGame->Ask("state") : std::nullopt) {
        message += Describe(scenario::State(Value::FromJson(*answer)));
    }
    throw std::runtime_error(message);
}

Value Player::Try(const std::string& command) {
    if (!mGame) Fail(command + ": the game is not running");
    const bool onlyLooks = command == "state" || command == "glance" || command.starts_with("tree") ||
                           command.starts_with("wait");
    if (!onlyLooks) mSteps.push_back(command);
    const std::optional<std::string> line = mGame->Ask(command);
    // The exchange empties `mGame` before `Fail` runs, so `Fail` asks nothing of the ended game
    // and the destructor does not check it again.
    if (!line)
        Fail(fmt::format("{}: the game ended with code {}", command, std::exchange(mGame, {})->Finish()));
    return Value::FromJson(*line);
}

Value Player::Send(const std::string& command) {
    Value answer = Try(command);
    if (!answer["ok"].AsBool()) Fail(command + ": " + answer["error"].AsString());
    return answer;
}

Player& Player::Do(const std::string& command) {
    Send(command);
    return *this;
}

Player& Player::Tap(const std::string& id) {
    // A control is tapped when two looks in a row find it at the same place and it is in reach at
    // the second. One that keeps moving is tapped at its eleventh look within reach.
    Value lastSeenAt;
    int glancesInReach = 0;
    for (float waited = 0.0f; waited < kPatience; waited += kGlance) {
        const Value place = Try("find " + id);
        // `find` is logged by `Try`; left in, the polling would push the real steps out of the
        // failure's message.
        mSteps.pop_back();
        // A control that is still flying in would leave the finger between press and release.
        if (place["reachable"] == Value(true) &&
            (place["at"] == lastSeenAt || ++glancesInReach > kGlancesAtMovingControl)) {
            return TapNow(id);
        }
        lastSeenAt = place["at"];
        // `Try` and not `Send`, so a refused scroll costs one glance and does not end the wait.
        if (place["scrolledAway"] == Value(true)) Try("scroll " + id);
        Wait(kGlance);
    }
    Fail(id + " never came within reach");
}

Player& Player::Tap(Point at) {
    return Do(fmt::format("tap {} {}", at.x, at.y));
}

Player& Player::Drag(Point from, Point to) {
    return Do(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
}

Player& Player::Key(const std::string& name, int times) {
    for (int i = 0; i < times; ++i) Send("key " + name);
    return *this;
}

Player& Player::Clock(double seconds) {
    return Do(fmt::format("clock {}", seconds));
}

Player& Player::Wait(float seconds) {
    return Do(fmt::format("wait {}", seconds));
}

Player& Player::WaitFor(const std::string& window, float patience) {
    return WaitUntil(
        window + " to open", [&](const auto& state) { return state.IsOpen(window); }, patience);
}

Player& Player::WaitGone(const std::string& window, float patience) {
    return WaitUntil(
        window + " to close", [&](const auto& state) { return !state.IsOpen(window); }, patience);
}

Player& Player::WaitUntil(const std::string& what, const Condition& condition, float patience) {
    // The condition is tested before time passes, so one that already holds costs no simulated
    // time. It sees a fresh state at each look and may itself send commands.
    for (float waited = 0.0f; !condition(State()); waited += kGlance) {
        if (waited >= patience) Fail(fmt::format("waited {} s in vain for {}", patience, what));
        Wait(kGlance);
    }
    return *this;
}

void Player::NoteClock() {
    // The game may have quit by itself.
    const std::optional<std::string> line = mGame->Ask("state");
    // Without an answer the time noted earlier stays. Callers must make sure that `mGame` is set.
    if (line) mSetup.now = Value::FromJson(*line)["now"].AsString();
}

Player& Player::Quit() {
    if (!mGame) return *this;
    NoteClock();
    // Emptied first, so that a bad exit code is reported here and not once more by the destructor.
    const int code = std::exchange(mGame, {})->Finish();
    if (code != 0) Fail(fmt::format("the game quit with code {}", code));
    return *this;
}

Player& Player::Kill() {
    if (mGame) NoteClock();
    // Destroying the `ChildProcess` sends SIGKILL. A `Restart` after this finds no game to quit
    // and goes straight to the start.
    mGame.reset();
    return *this;
}

Player& Player::Restart(const std::string& now) {
    Quit();
    // Comes after `Quit`, which notes the game's own clock and would overwrite the wish.
    if (!now.empty()) mSetup.now = now;
    Start();
    return *this;
}

Player& Player::Shot(const std::string& name) {
    const char* folder = std::getenv("TESSALY_SHOTS");
    return folder ? Do(fmt::format("shot {}/{}.png", folder, name)) : *this;
}

Player& Player::ExpectClean() {
    const scenario::State state = State();
    // These failures do not throw, so the remaining problems and labels are still reported.
    // `mSteps` has at least its "(start)" entry here.
    for (const std::string& problem : state.problems)
        ADD_FAILURE() << problem << "\nseen after " << mSteps.back();
    for (const scenario::State::Label& label : state.texts) {
        EXPECT_TRUE(label.fits) << label.id << " cannot show \"" << label.text << "\" in " << mSetup.language;
    }
    return *this;
}

}  // namespace scenario
