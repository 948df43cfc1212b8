#include "scenarios/support/HomeSteps.h"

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
    return player.Console("AddCoins " + std::to_string(coins - player.State().coins));
}

Player& OpenPass(Player& player) {
    return player.Tap("HomePageUI.passEntryBtn").WaitFor("PassMainView").Wait(0.1f);
}

Player& BuyPass(Player& player) {
    return player.Tap("PassMainView.activateBtn").Tap("PassBuyView.buyPass").WaitGone("PassBuyView");
}

}  // namespace scenario
