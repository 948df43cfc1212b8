/*
 * Puts a player into a known state by console commands, restarts and an edit of saved data, and
 * leads on to the pass windows. The other steps build on `GoHome`, which leaves the home page as
 * the only window.
 */
#include "scenarios/support/HomeSteps.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/Files.h"

namespace scenario {

Player& GoHome(Player& player, Progress progress) {
    player.Console("EnterLevel " + std::to_string(progress.level)).Kill().Restart();
    // Announcements are shown once, so a second start is rid of them.
    if (player.State().TopWindow() != "HomePageUI") player.Kill().Restart();
    player.WaitUntil("the home page alone", [](const State& state) {
        return state.windows.size() == 1 && state.CanTap("HomePageUI.startGameButton");
    });
    return SetCoins(player, progress.coins);
}

Player& SetCoins(Player& player, int coins) {
    // The console adds, so the difference is sent: from 120 to 299 coins it is 179, and it is
    // negative on the way down.
    return player.Console("AddCoins " + std::to_string(coins - player.State().coins));
}

Player& GiveTasks(Player& player, std::initializer_list<Unfinished> tasks) {
    // The game is down while its file is rewritten, so it cannot save over the edit.
    GoHome(player, {.level = 30}).Quit();
    std::string list;
    for (const auto& [task, left] : tasks) {
        // A target of 10 with 3 left is written as 7 completed.
        list += fmt::format(R"({}{{"taskId":{},"taskTypeId":{},"taskCount":{},"completedNum":{}}})",
                            list.empty() ? "" : ",", task.id, task.type, task.target, task.target - left);
    }
    const std::string path = player.DataFolder() + "/TaskData";
    std::string saved = engine::Files::Read(path).value();
    // Swaps what lies between the first brackets, so the tasks must be the file's first list and
    // hold no list themselves.
    const size_t first = saved.find('[') + 1;
    EXPECT_TRUE(engine::Files::Write(path, saved.replace(first, saved.find(']') - first, list)));
    return player.Restart().WaitFor("HomePageUI");
}

Player& OpenPass(Player& player) {
    return player.Tap("HomePageUI.passEntryBtn").WaitFor("PassMainView").Wait(0.1f);
}

Player& BuyPass(Player& player) {
    return player.Tap("PassMainView.activateBtn").Tap("PassBuyView.buyPass").WaitGone("PassBuyView");
}

}  // namespace scenario
