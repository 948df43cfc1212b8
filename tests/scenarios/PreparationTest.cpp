// The windows that the game makes ahead, with their textures decoded and sent to the GPU ahead, look as they
// would have without, however far that has got when they open.

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/render/Bitmap.h"
#include "scenarios/support/HomeSteps.h"

namespace scenario {
namespace {

/// The window's first picture, opened after `prepare` with those arguments, or none.
std::string FirstPicture(const std::string& window, const std::optional<std::string>& prepare) {
    Player player;
    GoHome(player, {.level = 30});
    if (prepare) player.Send("prepare " + *prepare);
    const std::string file = player.DataFolder() + "/shot.png";
    player.Open(window).Send("shot " + file);
    player.ExpectClean();
    return engine::Bitmap::Decode(engine::Files::Read(file).value()).value().pixels;
}

TEST(Preparation, AWindowLooksTheSameHoweverFarItsPreparationHasGot) {
    // The shop is made first, and the pass draws on its pictures: "1" opens either while they are still
    // being decoded or not yet begun, "2" while they may be partly written.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"ShopView", {"1", "2", ""}},
        {"PassMainView", {"1", "2", ""}},
    };
    for (const auto& [window, preparations] : cases) {
        const std::string unprepared = FirstPicture(window, std::nullopt);
        for (const std::string& prepare : preparations) {
            EXPECT_TRUE(FirstPicture(window, prepare) == unprepared)
                << window << " after prepare " << prepare;
        }
    }
}

}  // namespace
}  // namespace scenario
