// The windows that the game makes ahead, with their textures decoded and sent to the GPU ahead, look as they
// would have without, however far that has got when they open.

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/render/Bitmap.h"
#include "scenarios/support/HomeSteps.h"
#include "scenarios/support/PlaySteps.h"
#include "support/Pictures.h"

namespace scenario {
namespace {

/// The window's first picture, opened after `prepare` with those arguments, or none; "board" prepares all,
/// plays a board a while and comes home, where what the board had given back is prepared again.
engine::Bitmap FirstPicture(const std::string& window, const std::optional<std::string>& prepare) {
    Player player;
    GoHome(player, {.level = 30});
    if (prepare == "board") {
        player.Send("prepare");
        AwaitBoard(player.Tap("HomePageUI.startGameButton"));
        player.Tap("GameViewUI.pauseButton").Tap("PauseViewUI.homeButton").WaitFor("HomePageUI");
        player.Send("prepare 1");
    } else if (prepare) {
        player.Send("prepare " + *prepare);
    }
    const std::string file = player.DataFolder() + "/shot.png";
    player.Open(window).Send("shot " + file);
    player.ExpectClean();
    return engine::Bitmap::Decode(engine::Files::Read(file).value()).value();
}

TEST(Preparation, AWindowLooksTheSameHoweverFarItsPreparationHasGot) {
    // The shop is made first, and the pass draws on its pictures: "1" opens either while they are still
    // being decoded or not yet begun, "2" while they may be partly written. The calendar's page is lent to
    // the home page, and given back on a board.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"ShopView", {"1", "2", ""}},
        {"PassMainView", {"1", "2", ""}},
        {"CalendarChallengeView", {"2", "3", ""}},
    };
    for (const auto& [window, preparations] : cases) {
        const std::string unprepared = FirstPicture(window, std::nullopt).pixels;
        for (const std::string& prepare : preparations) {
            EXPECT_TRUE(FirstPicture(window, prepare).pixels == unprepared)
                << window << " after prepare " << prepare;
        }
    }
    // After a board the glyphs lie elsewhere in their cache, and are rounded a little apart.
    EXPECT_LE(support::LargestDifference(FirstPicture("CalendarChallengeView", "board"),
                                         FirstPicture("CalendarChallengeView", std::nullopt)),
              support::kDriverRounding);
}

}  // namespace
}  // namespace scenario
