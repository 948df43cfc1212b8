// A disk that fills while the player goes on: what cannot be saved is told, each time, and the quit says
// which files it gives up.

#include <gmock/gmock.h>

#include "engine/core/FileFaults.h"
#include "scenarios/support/HomeSteps.h"

namespace scenario {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

std::string FreeLane(int stage) {
    return "PassMainView.passItems[" + std::to_string(stage) + "].leftCollect";
}

TEST(FullDisk, AClaimThatCannotBeSavedIsToldAndTheQuitNamesTheFilesThatItGivesUp) {
    Player player;
    OpenPass(GoHome(player, {.level = 27}).Console("PassStage 0"));
    player.Tap(FreeLane(0)).Wait(1);
    player.Send("disk 1 " + std::to_string(engine::FileFaults::kUntilDisarmed));
    player.Tap(FreeLane(1)).Wait(1);
    EXPECT_THAT(player.State().problems, Contains(HasSubstr("Cannot write the save journal")));

    const engine::Value quit = player.Send("quit");
    ASSERT_TRUE(quit["quit"].AsBool());
    std::vector<std::string> problems;
    for (const engine::Value& problem : quit["problems"].AsList()) problems.push_back(problem.AsString());
    EXPECT_THAT(problems, Contains(AllOf(HasSubstr("Giving up the saves of"), HasSubstr("SaveFile"),
                                         HasSubstr("SenstiveData"))));

    EXPECT_EQ(player.Restart().State().json["record"]["claims"]["passFree"].AsInt(), 1);
}

}  // namespace
}  // namespace scenario
