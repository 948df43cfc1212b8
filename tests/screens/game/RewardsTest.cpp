// The reward popup, the floating rewards and the points of a win, without a game around them.

#include <set>

#include "engine/core/Frame.h"
#include "engine/core/Problems.h"
#include "framework/pool/PoolManager.h"
#include "game/play/WinPoints.h"
#include "player/PlayerFixture.h"
#include "screens/game/rewards/ChapRewardUI.h"
#include "screens/game/rewards/CommonFloatItems.h"
#include "support/StartScene.h"

namespace Corvane::UI {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each test gets a started player and an idle start scene. The destructor checks for reported
// problems, so that check also runs after a body that an ASSERT has cut short.
class Rewards : public PlayerFixture {
protected:
    Rewards() {
        Start();
        support::LoadIdleStartScene();
    }
    ~Rewards() override { EXPECT_THAT(Problems::All(), IsEmpty()); }

    // Opens the popup and hands it the bundle in one step. `mClosings` counts the calls of the
    // closing callback, which lets a test tell one closing from two.
    ChapRewardUI& Offer(const RewardDataWrapper& bundle) {
        auto& popup = Windows().OpenUIWindow<ChapRewardUI>(kAnimated);
        popup.Refresh({bundle, "daily_bonus", Action([this] { ++mClosings; })});
        return popup;
    }

    /// The counts that can be seen, from left to right and then the coin row's.
    static std::string Counts(const ChapRewardUI& popup) {
        std::string counts;
        for (const RewardSlot* slot : {popup.left, popup.middle, popup.middle1, popup.right}) {
            // A slot that is still fading or scaled to nothing reads as "-", so a test has to let
            // the opening animation finish before it compares counts.
            const bool whole = slot->group->alpha == 1.0f && slot->transform().LocalScale().x > 0.0f;
            counts += (slot->count->ActiveInHierarchy() && whole ? slot->count->text.Get() : "-") + " ";
        }
        return counts + (popup.coinText->ActiveInHierarchy() ? popup.coinText->text.Get() : "-");
    }

    int mClosings = 0;
};

// One cached popup shows them all, so each case also meets what the flights before it left behind.
TEST_F(Rewards, EveryBundleIsGrantedAtOnceLaidOutAndClosedOnce) {
    // The second to sixth fields are coins and four item counts. Coins take a slot behind the
    // items while one is free: 40 coins and one item give "X1 40" in the two middle slots. With
    // four items the coins move to their own row, as in "2,100". One reward uses the first middle
    // slot, and three leave the second middle slot empty.
    const std::pair<RewardDataWrapper, const char*> cases[] = {
        {{false, 2100, 1, 2, 3, 4, false}, "X1 X2 X3 X4 2,100"},
        {{false, 30, 0, 0, 0, 0, false}, "- 30 - - -"},
        {{false, 0, 0, 5, 0, 0, false}, "- X5 - - -"},
        {{false, 40, 1, 0, 0, 0, false}, "- X1 40 - -"},
        {{false, 0, 1, 2, 0, 3, false}, "X1 X2 - X3 -"},
        {{false, 50, 1, 2, 3, 0, false}, "X1 X2 X3 50 -"},
        {{false, 70000, 1, 1, 1, 1, false}, "X1 X1 X1 X1 70,000"},
    };
    for (const auto& [bundle, counts] : cases) {
        SCOPED_TRACE(counts);
        // Read before the offer, because the rewards are granted when the popup is filled and not
        // when they are collected.
        const int coins = Player().Coins();
        const int hints = Player().HintItemNum();
        mClosings = 0;
        ChapRewardUI& popup = Offer(bundle);
        EXPECT_EQ(Player().Coins(), coins + bundle.coinNum);
        EXPECT_EQ(Player().HintItemNum(), hints + bundle.hintNum);
        Frame::Run(2.0f);
        EXPECT_EQ(Counts(popup), counts);

        popup.PlayCollectAnim([&popup] { popup.Close(); });
        Frame::Run(0.9f);
        EXPECT_TRUE(Windows().GetUI<ChapRewardUI>());
        Frame::Run(2.0f);
        EXPECT_TRUE(Windows().GetHideUI<ChapRewardUI>());
        EXPECT_EQ(mClosings, 1);
        // The search includes inactive objects, so a flight that was merely hidden under the popup
        // instead of returned to the pool would be found.
        EXPECT_THAT(popup.object().GetComponentsInChildren<PoolObject>(true), IsEmpty());
    }
}

TEST_F(Rewards, AnEmptyBundleClosesThePopupAtOnce) {
    Offer({});
    EXPECT_TRUE(Windows().GetHideUI<ChapRewardUI>());
    // The closing is counted after two more seconds, so a second, delayed one would show up as
    // well.
    Frame::Run(2.0f);
    EXPECT_EQ(mClosings, 1);
}

TEST_F(Rewards, ABundleThatArrivesDuringACollectionIsNotClosedByIt) {
    ChapRewardUI& popup = Offer({ItemType::Coin, 30, false});
    Frame::Run(2.0f);
    popup.PlayCollectAnim([&popup] { popup.Close(); });
    Frame::Run(0.5f);
    // Arrives half a second into the first collection, whose callback is still to come. That
    // callback must not close the popup, which now shows the 80 coins.
    Offer({ItemType::Coin, 80, false});
    Frame::Run(3.0f);
    EXPECT_TRUE(Windows().GetUI<ChapRewardUI>());
    EXPECT_EQ(Counts(popup), "- 80 - - -");
    // The collection under way keeps its own number, 30, although the slots already show the new
    // bundle.
    EXPECT_EQ(popup.coinNumText->text, "30");
}

TEST_F(Rewards, FloatingRewardsAreGrantedUpToFiveAndReturnToThePool) {
    const auto idle = [] {
        return PoolManager::Instance()->GetCachedItemCount(Res::PREFAB_COMMON_FLOAT_REWARDS);
    };
    CommonFloatItems& floating = CommonFloatItems::Take();
    // Counted after `Take` has removed one from the pool, so its return makes the count exactly
    // one higher.
    const int idleWhileShown = idle();
    floating.ShowFloat(std::vector<GeneralReward>{{ItemType::Hint, 2}, {ItemType::Coin, 65536 + 25}}, {},
                       "task");
    EXPECT_EQ(Player().HintItemNum(), 5);
    // Counts keep their low 16 bits: 65536 + 25 leaves 25, both in the player's coins and in the
    // label.
    EXPECT_EQ(Player().Coins(), 25);
    EXPECT_EQ(floating.mItemList[0]->txtCount->text, "x2");
    EXPECT_EQ(floating.mItemList[1]->txtCount->text, "25");
    EXPECT_FALSE(floating.mItemList[2]->ActiveInHierarchy());
    Frame::Run(2.6f);
    EXPECT_EQ(idle(), idleWhileShown + 1);

    // Six rewards are over the limit. None is granted, and the object is back in the pool without
    // a frame having run.
    CommonFloatItems::Take().ShowFloat(CommonFloatItems::Pairs(6, {ItemType::Coin, 1}), {}, "task");
    EXPECT_EQ(Player().Coins(), 25);
    EXPECT_EQ(idle(), idleWhileShown + 1);
}

// Collects the distinct results of 500 draws. The set is sorted, so the tests can list the
// expected values in ascending order; 500 draws make it very unlikely that one of a handful of
// similarly likely values is missed.
std::set<int> Outcomes(const std::function<int()>& draw) {
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(draw());
    return seen;
}

TEST(WinPoints, FollowTheScoreWithALittleLuck) {
    // At levels 1 and 3 the points are fixed even with a score of 900. At level 4 the score counts
    // and luck spreads the result, for example from 8 to 12 for a score of 400.
    EXPECT_THAT(Outcomes([] { return WinPoints::ForLevel(1, 900); }), ElementsAre(2));
    EXPECT_THAT(Outcomes([] { return WinPoints::ForLevel(3, 900); }), ElementsAre(3));
    EXPECT_THAT(Outcomes([] { return WinPoints::ForLevel(4, 0); }), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(Outcomes([] { return WinPoints::ForLevel(4, 400); }), ElementsAre(8, 9, 10, 11, 12));
    EXPECT_THAT(Outcomes([] { return WinPoints::ForChallenge(1000); }), ElementsAre(35, 36, 37, 38, 39));
}

}  // namespace
}  // namespace Corvane::UI
