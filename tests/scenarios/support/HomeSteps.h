/// The starting point of most scenarios: a player at rest on the home page.
///
///     Player player;
///     GoHome(player, {.level = 30, .coins = 299}).Tap("HomePageUI.taskEntry");
#pragma once

#include "scenarios/support/Player.h"

namespace scenario {

struct Progress {
    int level = 1;
    int coins = 0;
};

/// From anywhere to the home page alone, by way of a restart. From level 25 the pass has been announced and
/// the starter coins are spent; from level 40 a golden rush is running. Only what is saved at once is kept,
/// so there is no unfinished board.
Player& GoHome(Player& player, Progress progress = {});

Player& SetCoins(Player& player, int coins);

/// A weekly task: its id, its kind and how many it asks for.
struct Task {
    int id, type, target;
    const char* name;
};

struct Unfinished {
    Task task;
    int left;
};

/// To the home page, with these tasks in place of the week's draw.
Player& GiveTasks(Player& player, std::initializer_list<Unfinished> tasks);

/// From the home page to the pass window, at rest.
Player& OpenPass(Player& player);
/// From the pass window, and back to it.
Player& BuyPass(Player& player);

}  // namespace scenario
