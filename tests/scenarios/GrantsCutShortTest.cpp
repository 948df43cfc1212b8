// A grant that an exception cuts short at any of its points: nothing of it is saved, and the record in memory
// is as it was before, so that memory and disk agree.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <functional>

#include "engine/core/Files.h"
#include "engine/core/Problems.h"
#include "engine/store/SaveStore.h"
#include "framework/ui/UIManager.h"
#include "player/UserProxy.h"
#include "scenarios/support/BoardFixture.h"
#include "screens/game/rewards/ChapRewardUI.h"

namespace scenario {
namespace {

using namespace UI;

struct Failure {
    const char* name;
    /// Breaks the part of the reward popup that the point uses; it is destroyed at the end of the frame.
    std::function<void(ChapRewardUI&)> breakPopup;
};

const Failure kFailures[] = {
    {"before the popup grants", [](ChapRewardUI& popup) { popup.twiceRewardTips->object().Destroy(); }},
    {"after the popup has granted", [](ChapRewardUI& popup) { popup.coinText->object().Destroy(); }},
};

/// The player's saved record, as the disk has it.
std::string SavedRecord(const support::TempFolder& folder) {
    engine::SaveStore::Wait();  // The saves made so far are on the disk.
    const std::string bytes = engine::Files::Read(folder / "SaveFile").value_or("{}");
    return engine::Value::FromJson(bytes)[UserProxy::USER_DATA_SAVE_KEY].ToJson();
}

/// What the grants change, in memory.
std::string Record() {
    const UserProxy& player = Player();
    return fmt::format("coins {}, bombs {}, box {}, login day {} at {}, starter coins {}", player.Coins(),
                       player.BombItemNum(), player.BoxOpenCount(), player.CurDayLoginIndex(),
                       player.LastOpenDayLoginTime(), player.IsAddInitCoins());
}

class GrantsCutShort : public BoardFixture {
protected:
    /// A command of the driver, and a second for what it sets off.
    void Do(const std::string& command) {
        const engine::Value answer = driver.Execute(command);
        ASSERT_TRUE(answer["ok"].AsBool()) << command << ": " << answer.ToJson();
        Wait(1);
    }
};

TEST_F(GrantsCutShort, SaveNothingAndLeaveTheRecordAsItWasWhereverThePopupFails) {
    struct Grant {
        const char* name;
        /// Makes the grant, from the home page or a board of level 20.
        Action make;
        /// What comes before it.
        Action approach = {};
    };
    const Grant grants[] = {
        {"a level box emptied before its popup", [] { Wait(8); },
         [this] {
             Player().SetBoxOpenCount(4);
             Lay(Apart({1, 1}));
             Tap({&At(0), &At(1.5f)});
             for (int frame = 0; frame < 600 && !IsOpen(WindowKeys::GameWinUI); ++frame) Wait(1.0f / 60);
         }},
        {"a booster paid for before its popup",
         [this] {
             Do("scroll ShopView.bombBtn");
             Do("tap ShopView.bombBtn");
         },
         [this] {
             Player().SetCoins(300);
             Do("open ShopView");
             Do("tap ShopView.moreBtn");
         }},
        {"a login day marked after its popup", [this] { Do("tap DayLoginView.dateItems[0].itemBg"); },
         [this] { Do("open DayLoginView"); }},
        {"the starter coins marked after their popup", [this] { Do("tap InitCoinView.getCoinBtn"); },
         [this] { Do("popup InitCoinView"); }},
    };
    for (const Grant& grant : grants) {
        for (const Failure& point : kFailures) {
            SCOPED_TRACE(fmt::format("{}, failing {}", grant.name, point.name));
            // A popup made afresh, and broken where the point has it fail.
            if (ChapRewardUI* old = Windows().GetHideUI<ChapRewardUI>()) Windows().DestroyUI(*old);
            if (ChapRewardUI* old = Windows().GetUI<ChapRewardUI>()) Windows().DestroyUI(*old);
            Wait(0.1f);
            auto& popup = Windows().OpenUIWindow<ChapRewardUI>(kInstant);
            popup.Refresh({RewardDataWrapper(), "test"});  // Nothing to show, so it closes at once.
            point.breakPopup(popup);
            Wait(0.1f);

            if (grant.approach) grant.approach();
            const std::string before = Record();
            const std::string saved = SavedRecord(folder);
            ASSERT_TRUE(Problems::All().empty()) << Problems::All().front();
            grant.make();
            EXPECT_THAT(Problems::All(), testing::Not(testing::IsEmpty())) << "the popup did not fail";
            Problems::Clear();
            EXPECT_EQ(Record(), before);
            EXPECT_EQ(SavedRecord(folder), saved);
            // What was given up goes out with no later save of the record either.
            Player().SetFirstEnterGame(!Player().FirstEnterGame());
            Player().SetFirstEnterGame(!Player().FirstEnterGame());
            EXPECT_EQ(Record(), before);
            EXPECT_EQ(SavedRecord(folder), saved);
            Windows().DestroyAllActiveUI();
            game.ClearGameZone();
            Wait(0.1f);
        }
    }
}

}  // namespace
}  // namespace scenario
