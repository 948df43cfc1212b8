/*
 * Checks when ad removal is offered, what a sale leaves behind, and how a list scrolls to one of
 * its items. The shop tests go through the singletons on top of a started player and a clock they
 * set themselves. The scrolling test needs no player: it builds a small list by hand and runs
 * frames until the movement has ended.
 */
#include "engine/core/Frame.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/constants/ConstDefine.h"
#include "player/PlayerFixture.h"
#include "screens/home/pass/ScrollViewNavigation.h"
#include "screens/home/shop/NoAdsHandler.h"
#include "screens/home/shop/ShopManager.h"
#include "services/analytics/GameLogManager.h"

namespace TileGame::Scripts {
namespace {

using testing::ElementsAre;
using ShopRules = PlayerFixture;

// Asking is not a plain query: a yes starts the three-hour wait for the next level's offer, so the
// order of the calls in a test matters.
bool OffersNoAdsAt(int level) {
    Player().SetCurLevel(level);
    return NoAdsHandler::Instance().CheckOpenNoAds();
}

TEST_F(ShopRules, AdRemovalIsOfferedAtEveryFifthLevelThreeHoursApart) {
    Launch("2025-03-24 10:00:00", 1, [] {
        // Offers begin at 16 and come every five levels: 16, 21, 26. Level 11 fits the step but is
        // too early.
        for (const int level : {11, 15, 17, 20}) EXPECT_FALSE(OffersNoAdsAt(level)) << level;
        EXPECT_TRUE(OffersNoAdsAt(16));
        // The same level may be asked again within the three hours and keeps its offer.
        EXPECT_TRUE(OffersNoAdsAt(16));
    });
    // One second short of three hours after the offer at 10:00:00, which must have outlived the
    // first launch.
    Start("2025-03-24 12:59:59");
    NoAdsHandler::Instance().Init();
    EXPECT_FALSE(OffersNoAdsAt(21));
    SetClock("2025-03-24 13:00:00");
    EXPECT_TRUE(OffersNoAdsAt(21));
    // The offer at 21 has just started a new wait, so 26 is refused although its level fits.
    EXPECT_FALSE(OffersNoAdsAt(26));
    Player().SetHasPurchasedRemoveAds(true);
    EXPECT_FALSE(OffersNoAdsAt(16));
}

TEST_F(ShopRules, ASaleIsLoggedAndRecordedUnlessItsOfferIsUnknown) {
    Start();
    const Scope listening;
    std::vector<std::string> events;
    GameLogManager::Instance().onEventAssembled.Subscribe(
        listening, [&](const std::string& name, const EventParameters&) { events.push_back(name); });

    // A product the shop does not know leaves no event and no entry among the recent purchases.
    ShopManager::Instance().BuyItemSuccess({"com.tessaly.package7", "1"});
    EXPECT_THAT(events, testing::IsEmpty());
    EXPECT_THAT(Player().Recently3Consume(), testing::IsEmpty());

    ShopManager::Instance().Buy(ConstDefine::ANDROID_PASS);
    EXPECT_THAT(events, ElementsAre("PurchaseClick", "PurchaseSuccess", "Payment"));
    EXPECT_THAT(Player().Recently3Consume(), ElementsAre(9.99f));
    EXPECT_TRUE(Player().HasUnlockPass());
}

TEST(ScrollViewNavigation, CentresAnItemOfAListThatScrollsOneWayOnly) {
    const auto add = [](const char* name, Transform* parent, Vec2 size) -> Transform& {
        Transform& node = SceneObject::Create(name, parent).transform();
        node.SetSize(size);
        return node;
    };
    Transform& list = add("list", nullptr, {100, 200});
    // The list stays inactive until the content and the viewport are assigned, so the components
    // do not become active half set up.
    list.SetActive(false);
    Transform& viewport = add("Viewport", &list, {100, 200});
    Transform& content = add("Content", &viewport, {100, 1000});
    Transform& item = add("item", &content, {100, 100});
    item.SetPivot({0.5f, 1.0f});
    item.SetAnchoredPosition({0, -150});
    auto& scroll = list.object().AddComponent<ScrollView>();
    scroll.content = &content;
    scroll.viewport = &viewport;
    auto& navigation = list.object().AddComponent<UI::ScrollViewNavigation>();
    list.SetActive(true);
    Frame::Run(0.1f);

    bool arrived = false;
    navigation.Navigate(item, [&] { arrived = true; });
    Frame::Run(0.7f);
    EXPECT_FALSE(arrived);
    Frame::Run(0.2f);
    EXPECT_TRUE(arrived);
    // The item is 100 high and should end centred on the viewport's middle at 0, so its lower edge
    // lies at -50.
    EXPECT_NEAR(item.WorldRect().min.y, -50.0f, 0.1f);
    EXPECT_EQ(scroll.HorizontalNormalizedPosition(), 0.0f);
}

}  // namespace
}  // namespace TileGame::Scripts
