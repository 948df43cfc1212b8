/*
 * Drives the ad rules, the mediation between networks and the single network adapters against
 * simulated networks. Tests set a network's behaviour with `StandIn`, start the ads, then move
 * time with `Frame::Run` or the clock. What happened is read from the stage that shows the ad,
 * from the journal of calls each network received, and from the events and notifications the
 * fixture collects. Settings that concern the start or the first load must be made before the ads
 * are started.
 */
#include <cmath>

#include "engine/reactive/MainThread.h"
#include "engine/reactive/Timers.h"
#include "engine/ui/Text.h"
#include "framework/i18n/I18N.h"
#include "platform/ads/AdStage.h"
#include "platform/ads/AdUnit.h"
#include "platform/sdk/SdkThread.h"
#include "screens/game/tips/CommonFloatTipsUI.h"
#include "services/ServicesFixture.h"
#include "services/ads/AdsManager.h"
#include "services/ads/GameAdsManager.h"
#include "services/ads/chartboost/ChartboostAdsManager.h"
#include "services/analytics/AdjustManager.h"

namespace TileGame::Scripts {
namespace {

using platform::AdFormat;
using platform::AdStage;
using platform::Journal;
using namespace testing;
using engine::Value;

// Adds shorthand for the steps the tests share: start the ads, show one, watch it, and read the
// journals. The network switches and the player's level carry over from step to step within a
// test.
class Ads : public ServicesFixture {
protected:
    static constexpr float kLoadSeconds = 4.0f;  // Enough for every waterfall to fill.
    static constexpr const char* kDoubling = "twice.reward.in.reward";

    static GameAdsManager& Rules() { return GameAdsManager::Instance(); }
    static AdStage& Stage() { return AdStage::Instance(); }

    // The level is set before the first frame, and the run is long enough for the networks to
    // start and load. A test that returns from here can expect ads to be ready, unless it has told
    // the networks otherwise.
    static void StartAds(int level) {
        Player().SetCurLevel(level);
        AdjustManager::Instance().Init();
        Frame::Run(kLoadSeconds);
    }

    // Works by switching the other network off, so it has to come before `StartAds`: the networks
    // start within the first few frames.
    static void UseOnly(const std::string& network) {
        StandIn(network == "max" ? "mintegral.starts" : "max.starts", false);
    }

    /// Closes the ad after that many seconds, and lets the game resume and load again.
    static void Watch(float seconds) {
        // The length decides about the reward of a video: in these tests 4.9 seconds are too short
        // and 6 are enough.
        Frame::Run(seconds);
        Stage().Close();
        Frame::Run(kLoadSeconds);
    }

    // Reads the stage after the request, so an interstitial left open from before would also count
    // as shown. Close it with `Watch` before asking again.
    static bool ShowsInterstitial(std::string_view pos = "gamestart") {
        Rules().ShowInterAds(pos);
        return Stage().Showing() == AdFormat::Interstitial;
    }

    /// The network's "load" calls for one format.
    static std::vector<Journal::Entry> Loads(std::string_view network, AdFormat format) {
        std::vector<Journal::Entry> loads = Noted(network, "load");
        std::erase_if(loads,
                      [&](const auto& load) { return load.fields["format"] != Value(NameOf(format)); });
        return loads;
    }

    // Keeps the order of the calls and any repeats, so a list shows the path through the
    // waterfall.
    static Texts LoadedUnits(std::string_view network, AdFormat format) {
        Texts units;
        for (const auto& load : Loads(network, format)) units.push_back(load.fields["unit"].AsString());
        return units;
    }

    /// The whole seconds between each pass over `units` interstitial units and the next.
    static std::vector<long> WaitsBetweenPasses(std::string_view network, size_t units) {
        const std::vector<Journal::Entry> loads = Loads(network, AdFormat::Interstitial);
        std::vector<long> waits;
        // Each wait runs from the last load of one pass to the first load of the next. With 17
        // units the first is entry 17 less entry 16. Rounding removes the fraction that the frame
        // steps add.
        for (size_t i = units; i < loads.size(); i += units)
            waits.push_back(std::lround(loads[i].time - loads[i - 1].time));
        return waits;
    }

    static int TipsShowing() {
        int tips = 0;
        for (const Transform* root : Scene::Instance().Roots()) {
            for (const auto* tip : root->object().GetComponentsInChildren<UI::CommonFloatTipsUI>()) {
                // A tip that has faded out may still be in the scene, so only those with some
                // opacity count.
                if (tip->msgText->color->a > 0.0f && tip->msgText->text == I18N::T("UI_COMMON_ADFAIL"))
                    ++tips;
            }
        }
        return tips;
    }
};

// The rules.

TEST_F(Ads, InterstitialsBeginWithAGameStartAtLevelEleven) {
    StartAds(10);
    EXPECT_FALSE(ShowsInterstitial());
    Player().SetCurLevel(11);
    // At the right level the placement still decides: before the first interstitial at a game
    // start, the calendar and the resume are refused.
    EXPECT_FALSE(ShowsInterstitial("calendar_game_start"));
    EXPECT_FALSE(ShowsInterstitial("resume"));
    EXPECT_FALSE(Player().CanInterAdsShow());
    // A refusal by the rules logs nothing, unlike a missing ad, which logs "NoAdsLoad_Inter".
    EXPECT_THAT(mEvents, IsEmpty());

    EXPECT_TRUE(ShowsInterstitial());
    EXPECT_TRUE(Player().CanInterAdsShow());
    EXPECT_EQ(Player().InterAdWatched(), 1);
    EXPECT_THAT(mEvents, ElementsAre("AdShow_Inter"));
}

TEST_F(Ads, InterstitialsKeepTheirDistanceFromTheLastCloseOrReward) {
    StartAds(49);
    // The gap is 120 seconds up to level 49 and 15 from level 50.
    for (const auto& [level, gap] : {std::pair{49, 120}, std::pair{50, 15}}) {
        Player().SetCurLevel(level);
        for (const auto& report : {&GameAdsManager::OnInterAdCompleted, &GameAdsManager::OnRvAdCompleted}) {
            // One second ahead of the clock, so the report is later than the close of the ad from
            // the round before.
            const int64_t then = Clock::UnixSeconds() + 1;
            Clock::Simulate(then);
            (Rules().*report)();
            // At level 50 this is 14 seconds after the report, which is still refused; at 15 the
            // ad shows.
            Clock::Simulate(then + gap - 1);
            EXPECT_FALSE(ShowsInterstitial()) << level;
            Clock::Simulate(then + gap);
            EXPECT_TRUE(ShowsInterstitial()) << level;
            // Closes the ad and gives the networks time to load the next one, which the following
            // round needs.
            Watch(1);
        }
    }
}

TEST_F(Ads, AnAdHaltsTheGameAndItsCloseComesBeforeTheResume) {
    StartAds(50);
    Texts order;
    Application::Instance().onPause.Subscribe(
        mScope, [&](bool paused) { order.push_back(paused ? "pause" : "resume"); });
    AdsManager::Instance().OnInterstitialAdsClosedForGame.Subscribe(mScope,
                                                                    [&] { order.push_back("close"); });
    Timers::After(mScope, 1.0f, [&] { order.push_back("timer"); });

    ASSERT_TRUE(ShowsInterstitial());
    // The pause is not announced within the call that shows the ad, but in a later frame.
    EXPECT_THAT(order, IsEmpty());
    Frame::Run(60);  // Far beyond the gap, so only the close can hold back a "resume" ad.
    Stage().Tap();
    Frame::Run(0.5f);
    EXPECT_THAT(order, ElementsAre("pause", "close", "resume"));
    Frame::Run(0.6f);
    // The timer was set for one second before the ad, yet did not run during its 60 seconds. It
    // fires after the close, once 0.5 and 0.6 seconds have passed.
    EXPECT_EQ(order.back(), "timer");
    EXPECT_FALSE(Stage().Showing());
    EXPECT_THAT(mEvents, ElementsAre("AdShow_Inter", "AdClick_Inter"));
}

TEST_F(Ads, OnlyTheResumeAfterAVideoGoesWithoutAnInterstitial) {
    // Normally the first interstitial at a game start sets this. Without it the resume would be
    // refused anyway and the test would prove nothing.
    Player().SetCanInterAdsShow(true);
    StartAds(50);
    ASSERT_TRUE(Rules().ShowRvAds(kDoubling));
    Watch(1);
    EXPECT_FALSE(Stage().Showing());

    // A second pause and resume, with no video before it, does bring the interstitial.
    Application::Instance().SetPaused(true);
    Application::Instance().SetPaused(false);
    EXPECT_EQ(Stage().Showing(), AdFormat::Interstitial);
}

TEST_F(Ads, ARewardFromAnotherThreadPaysOnceOnTheMainThread) {
    StartAds(1);
    Listen({NotiName::JUST_RECEIVE_BY_CHAP_REWARD});
    std::vector<bool> paidOnMain;
    Rules().OnRvAdCompletedCallback.Subscribe(mScope, [&] { paidOnMain.push_back(MainThread::IsCurrent()); });

    ASSERT_TRUE(Rules().ShowRvAds(kDoubling));
    Watch(4.9f);
    EXPECT_THAT(mHeard, IsEmpty()) << "closed too early";

    ASSERT_TRUE(Rules().ShowRvAds(kDoubling));
    Watch(12);
    // Twelve seconds are far beyond the time needed, so a reward that was paid repeatedly would be
    // heard more than once.
    EXPECT_THAT(mHeard, SizeIs(1));
    EXPECT_THAT(paidOnMain, ElementsAre(true));
    // Two videos were shown, but the one closed early is not counted.
    EXPECT_EQ(Player().RvAdWatched(), 1);
}

TEST_F(Ads, AStandInAnswersOnAnotherThreadInAFixedFrame) {
    StandIn("max.loadDelay", 0.5);
    const auto unit = std::make_shared<platform::AdUnit>("max", AdFormat::Rewarded, "unit");
    std::vector<bool> answeredOnMain;
    unit->SetListener([&](platform::AdEvent, double) { answeredOnMain.push_back(MainThread::IsCurrent()); });
    unit->Load();
    // The delay of 0.5 seconds is not yet over after 29 steps; the answer comes in the 30th, and
    // on a thread other than the main one.
    Frame::Run(29 * Frame::kFixedStep);
    EXPECT_THAT(answeredOnMain, IsEmpty());
    Frame::Step(Frame::kFixedStep);
    EXPECT_THAT(answeredOnMain, ElementsAre(false));
}

TEST_F(Ads, EachPlacementHasItsOwnReward) {
    StartAds(1);
    Listen({NotiName::REVIVE_RV_ADS, NotiName::JUST_RECEIVE_BY_CHAP_REWARD,
            NotiName::WATCH_RV_COMPLETE_TO_CALENDAR, NotiName::FREE_SPIN_RV, NotiName::FLASH_LIGHT_EFFECT,
            NotiName::RESET_LIGHT_BAR_STATE});
    // Placement names are matched exactly: "gamelose" revives, while "Gamelose" shows a video that
    // notifies nobody. One placement may send several notifications, and their order is checked.
    const std::pair<const char*, Texts> routes[] = {
        {"gamelose", {"revive.rv.ads"}},
        {"DT_passDate", {"watch.rv.complete.to.caledar"}},
        {"spin_wheel_rv", {"free.spin.rv"}},
        {"use_flashlight", {"flash.light.effect", "reset.light.bar.state"}},
        {"Gamelose", {}},
    };
    for (const auto& [placement, notifications] : routes) {
        ASSERT_TRUE(Rules().ShowRvAds(placement));
        Watch(6);
        // The exchange also empties the list, so each placement is compared with its own
        // notifications.
        EXPECT_EQ(std::exchange(mHeard, {}), notifications) << placement;
    }
}

TEST_F(Ads, AVideoForCoinsPaysThirtyThroughTheRewardPopup) {
    StartAds(1);
    for (const char* placement : {"free_coins", "shop_get_coins"}) {
        const int before = Player().Coins();
        ASSERT_TRUE(Rules().ShowRvAds(placement));
        Watch(6);
        EXPECT_EQ(Player().Coins(), before + 30) << placement;
        // Both placements are logged under the same position, whichever of them was asked for.
        EXPECT_EQ(mLastParameters["pos"], "free_coins");
        ASSERT_TRUE(UI::Windows().GetUI(UI::WindowKeys::ChapRewardUI));
        // Closed here so that the second placement has to open the popup itself.
        UI::Windows().CloseUIWindow(UI::WindowKeys::ChapRewardUI, false);
    }
}

TEST_F(Ads, WithoutAVideoThePlayerIsToldEveryTimeAndTheLogOnceAMinute) {
    // The ads were never started, so no video can be ready.
    EXPECT_FALSE(Rules().ShowRvAds(kDoubling));
    EXPECT_EQ(TipsShowing(), 1);
    const int64_t first = Clock::UnixSeconds();
    Frame::Run(5);
    ASSERT_EQ(TipsShowing(), 0);

    // Exactly 60 seconds after the first entry the log still stays silent while the tip shows
    // again; the second entry needs the 61st second.
    Clock::Simulate(first + 60);
    EXPECT_FALSE(Rules().ShowRvAds(kDoubling));
    EXPECT_EQ(TipsShowing(), 1);
    EXPECT_THAT(mEvents, ElementsAre("NoAdsLoad_Rv"));
    Clock::Simulate(first + 61);
    Rules().ShowRvAds(kDoubling);
    EXPECT_THAT(mEvents, SizeIs(2));
}

TEST_F(Ads, AdRemovalStopsBannersAndInterstitialsButNotVideos) {
    StartAds(11);
    Listen({NotiName::UPDATE_NOADS_ENTRY, NotiName::JUST_RECEIVE_BY_CHAP_REWARD});
    Rules().ShowBanner();
    ASSERT_TRUE(Stage().BannerVisible());

    Rules().PurchaseRemoveAds();
    EXPECT_FALSE(Stage().BannerVisible());
    // Asking for the banner again must not bring it back once removal is bought.
    Rules().ShowBanner();
    EXPECT_FALSE(Stage().BannerVisible());
    EXPECT_FALSE(ShowsInterstitial());
    ASSERT_TRUE(Rules().ShowRvAds(kDoubling));
    Watch(6);
    // The purchase and the one video are all that was heard, in that order.
    EXPECT_THAT(mHeard, ElementsAre(NotiName::UPDATE_NOADS_ENTRY, NotiName::JUST_RECEIVE_BY_CHAP_REWARD));
}

TEST_F(Ads, TheBannerNeedsLevelSixAndATallScreenOrATablet) {
    StartAds(5);
    // Height over width decides on phones: 1920 / 1080 is about 1.78 and shows the banner, 1600 /
    // 1000 is 1.6 and does not. The tablet shows it even at 1.33, and level 5 is too early on any
    // screen.
    const std::tuple<int, Vec2, bool, bool> cases[] = {
        {5, {1080, 1920}, false, false},
        {6, {1080, 1920}, false, true},
        {6, {1000, 1600}, false, false},
        {6, {1200, 1600}, true, true},
    };
    for (const auto& [level, screen, tablet, shows] : cases) {
        Player().SetCurLevel(level);
        Application::Instance().SetScreenSize(screen);
        StandIn("max.tablet", tablet);
        Rules().ShowBanner();
        EXPECT_EQ(Stage().BannerVisible(), shows) << level << ", " << screen.x;
        // Hidden after each case, so that a banner cannot be left over from the one before.
        Rules().HideBanner();
    }
}

TEST_F(Ads, ThePlaceholdersFitTheirWordsInEveryLanguage) {
    const auto expectAllFit = [](const char* rootName) {
        for (const Text* label : Scene::Instance().FindRoot(rootName)->GetComponentsInChildren<Text>()) {
            EXPECT_TRUE(label->Fits()) << label->text;
        }
    };
    // Goes through the enum by number up to Portuguese, so a language added after it would not be
    // covered.
    for (int language = 0; language <= static_cast<int>(SystemLanguage::Portuguese); ++language) {
        // A process for each language keeps its texts, ads and player apart from those of the
        // others.
        support::InOwnProcess([&] {
            Application::Instance().systemLanguage = static_cast<SystemLanguage>(language);
            I18N::Init();
            StartAds(11);
            Rules().ShowBanner();
            expectAllFit("AdBanner");
            ASSERT_TRUE(ShowsInterstitial());
            expectAllFit("Ad");
            Watch(1);
            ASSERT_TRUE(Rules().ShowRvAds(kDoubling));
            expectAllFit("Ad");
            // The placeholder is checked again once the video has run long enough for its reward,
            // in case its words have changed by then.
            Frame::Run(6);
            expectAllFit("Ad");
        });
    }
}

TEST_F(Ads, RevenueIsReportedOnceItReachesACent) {
    // 0.006 is below a cent and is only saved up. The second call brings the sum to 0.012, which
    // is reported whole, and the saved amount returns to zero.
    Rules().OnDuvedaAdRevenueCallback(0.006);
    Frame::Run(0);
    EXPECT_THAT(Noted("firebase", "event"), IsEmpty());
    Rules().OnDuvedaAdRevenueCallback(0.006);
    Frame::Run(0);
    ASSERT_THAT(Noted("firebase", "event", "name"), ElementsAre("Total_Ads_Revenue_001"));
    EXPECT_NEAR(Noted("firebase", "event")[0].fields["parameters"]["value"].AsDouble(), 0.012, 1e-6);
    EXPECT_EQ(Player().DuvedaAdsRevenue(), 0.0f);
}

// The mediation.

TEST_F(Ads, TheNetworksStartOnTheFirstAndTheFourthFrame) {
    AdjustManager::Instance().Init();
    std::vector<std::pair<size_t, size_t>> starts;
    for (int frame = 0; frame < 6; ++frame) {
        Frame::Step(Frame::kFixedStep);
        // The counts are running totals after each frame. The second network's first appears in
        // the fourth pair, and neither network starts twice.
        starts.emplace_back(Noted("max", "start").size(), Noted("mintegral", "start").size());
    }
    EXPECT_THAT(starts, ElementsAre(Pair(1, 0), Pair(1, 0), Pair(1, 0), Pair(1, 1), Pair(1, 1), Pair(1, 1)));
    EXPECT_THAT(Noted("chartboost", "start"), IsEmpty());
}

TEST_F(Ads, TheHigherPriceWinsAndTheEarlierOfEquals) {
    LoadedAdsCache cache;
    // A negative price does not exclude an ad; it is merely taken last.
    cache.Add(AdsNetwork::Max, -1.0f, "negative");
    cache.Add(AdsNetwork::Max, 5.0f, "earlier");
    cache.Add(AdsNetwork::Mintegral, 5.0f, "later");
    cache.Add(AdsNetwork::Mintegral, 5.1f, "best");
    Texts order;
    while (const auto ad = cache.TakeBest()) order.push_back(ad->AdUnitId);
    EXPECT_THAT(order, ElementsAre("best", "earlier", "later", "negative"));
}

TEST_F(Ads, TheBestPayingNetworkShowsAndItsRevenueIsRecorded) {
    // Prices are per thousand views, so 4.5 is recorded as 0.0045. For videos the other network's
    // 0.02, or 20 per thousand, beats 19.
    StandIn("max.interstitialEcpm", 4.5);
    StandIn("mintegral.interstitialEcpm", 4.4);  // Fills at the floor of 4.
    StandIn("max.rewardedEcpm", 19.0);
    StartAds(11);
    ASSERT_TRUE(ShowsInterstitial());
    Watch(1);
    ASSERT_TRUE(Rules().ShowRvAds(kDoubling));
    Watch(1);

    const auto records = Noted("adjust", "adRevenue");
    ASSERT_THAT(Noted("adjust", "adRevenue", "source"), ElementsAre("applovin_max_sdk", "mintegral_sdk"));
    EXPECT_DOUBLE_EQ(records[0].fields["revenue"].AsDouble(), 0.0045);
    EXPECT_EQ(records[1].fields.ToJson(),
              R"({"source":"mintegral_sdk","revenue":0.02,"currency":"USD","network":"Mintegral",)"
              R"("unit":"4260204","placement":"Rewarded"})");
    EXPECT_EQ(Player().RvAdWatched(), 1) << "every close of this network's video counts";
}

TEST_F(Ads, AnAdShowsAt1800SecondsAndIsReloadedUncountedAt1801) {
    UseOnly("max");
    const int64_t loaded = Clock::UnixSeconds();
    StartAds(11);
    // At exactly 1800 seconds a loaded ad is still good; one second later it counts as expired.
    Clock::Simulate(loaded + 1800);
    EXPECT_TRUE(Rules().ShowRvAds(kDoubling));
    Watch(1);

    mEvents.clear();
    Clock::Simulate(loaded + 1801);
    // The expired ad is dropped and not shown. The attempt is logged as a missing ad, does not
    // raise the count and starts a reload.
    EXPECT_FALSE(ShowsInterstitial());
    EXPECT_EQ(Player().InterAdWatched(), 0);
    EXPECT_THAT(mEvents, ElementsAre("NoAdsLoad_Inter"));
    Frame::Run(1);
    EXPECT_TRUE(ShowsInterstitial()) << "reloaded, and not held back by the ad that never showed";
    Watch(1);

    Clock::Advance(1801);
    EXPECT_FALSE(Rules().ShowRvAds(kDoubling));
}

TEST_F(Ads, ANetworkIsAskedOnceToReplaceAllItsExpiredAds) {
    LoadedAdsCache cache;
    for (const AdsNetwork network : {AdsNetwork::Max, AdsNetwork::Max, AdsNetwork::Mintegral})
        cache.Add(network, 1, "old");
    Clock::Advance(1);
    cache.Add(AdsNetwork::Max, 1, "young");
    // The old ads are now 1801 seconds old and the young one 1800, so it alone survives.
    Clock::Advance(1800);
    // Two of the dropped ads belong to Max, but it is named once, so it gets one request to load.
    EXPECT_THAT(cache.DropExpired(), ElementsAre(AdsNetwork::Mintegral, AdsNetwork::Max));
    EXPECT_EQ(cache.TakeBest()->AdUnitId, "young");
}

TEST_F(Ads, ARefusedVideoTakesTheNotReadyPath) {
    StartAds(11);
    StandIn("max.refusesShow", true);
    EXPECT_FALSE(Rules().ShowRvAds(kDoubling));
    // The refusal comes after the attempt has begun, so the marks for a played video and a paused
    // game must both be clear again.
    EXPECT_FALSE(Rules().IsRvPlayed());
    EXPECT_FALSE(AdsManager::Instance().IsShowAdPausedGame());
    EXPECT_THAT(mEvents, ElementsAre("NoAdsLoad_Rv"));
    EXPECT_EQ(TipsShowing(), 1);
}

// The adapters.

/// A network of the mediation, and the number of its interstitial units.
class EachNetwork : public Ads, public WithParamInterface<std::pair<std::string, size_t>> {
protected:
    // The member initialisers below run before this body, so `mNetwork` is already set, and the
    // choice is made before a test starts the ads.
    EachNetwork() { UseOnly(mNetwork); }

    const std::string mNetwork = GetParam().first;
    const size_t mUnits = GetParam().second;
};

// The number is the length of one pass over the interstitial units, which `WaitsBetweenPasses`
// needs to find where a pass ends. The last argument names each test after its network.
INSTANTIATE_TEST_SUITE_P(Ads, EachNetwork, Values(std::pair{"max", 1}, std::pair{"mintegral", 17}),
                         [](const auto& test) { return test.param.first; });

TEST_P(EachNetwork, RetriesWaitTwiceAsLongUpTo64SecondsAndAFillStartsAgain) {
    StandIn(mNetwork + ".fills", false);
    StartAds(11);
    // The seven waits add up to 190 seconds. Another 64 would make 254, so 225 leaves time for the
    // passes themselves without an eighth wait.
    Frame::Run(225);
    EXPECT_THAT(WaitsBetweenPasses(mNetwork, mUnits), ElementsAre(2, 4, 8, 16, 32, 64, 64));

    StandIn(mNetwork + ".fills", true);
    // Longer than the longest wait of 64 seconds, so one more try is certain to fall into this run
    // and be filled.
    Frame::Run(70);
    ASSERT_TRUE(ShowsInterstitial());
    StandIn(mNetwork + ".fills", false);
    // Drops the earlier loads, so the only waits measured are those after the fill. The first is 2
    // seconds again.
    Journal::Of(mNetwork).Clear();
    Watch(1);
    Frame::Run(2);
    EXPECT_THAT(WaitsBetweenPasses(mNetwork, mUnits), ElementsAre(2));
}

TEST_P(EachNetwork, ARefusedInterstitialIsNotCountedAndTheNetworkLoadsAgain) {
    StartAds(11);
    StandIn(mNetwork + ".refusesShow", true);
    EXPECT_FALSE(ShowsInterstitial());
    // The network turned the ad down when asked, so the player is not counted as having watched
    // one.
    EXPECT_EQ(Player().InterAdWatched(), 0);
    EXPECT_THAT(mEvents, ElementsAre("NoAdsLoad_Inter"));

    StandIn(mNetwork + ".refusesShow", false);
    Frame::Run(kLoadSeconds);
    EXPECT_TRUE(ShowsInterstitial());
}

TEST_P(EachNetwork, AVideoThatFailsToShowPaysNothingAndTheNetworkLoadsAgain) {
    StartAds(11);
    StandIn(mNetwork + ".failsToShow", true);
    // The result is not checked, because here the show is accepted first and its failure is
    // reported afterwards.
    Rules().ShowRvAds(kDoubling);
    Frame::Run(10);
    EXPECT_EQ(Player().RvAdWatched(), 0);

    StandIn(mNetwork + ".failsToShow", false);
    EXPECT_TRUE(Rules().ShowRvAds(kDoubling));
    EXPECT_EQ(Stage().Showing(), AdFormat::Rewarded);
}

TEST_F(Ads, OnlyTheFirstLoadOfEachFormatWaitsForABidWhichMayFail) {
    StandIn("amazon.fills", false);
    StartAds(11);
    ASSERT_TRUE(ShowsInterstitial());
    Watch(1);
    // Two interstitial loads but three bids in total: one for the banner and one for the first
    // load of each video format. The second load goes out without asking again.
    EXPECT_THAT(Loads("max", AdFormat::Interstitial), SizeIs(2));
    EXPECT_THAT(Noted("amazon", "bid", "kind"), ElementsAre("banner", "video", "video"));
    // Each failed bid is passed on to the network as an error, and the load follows all the same.
    EXPECT_THAT(Noted("max", "extra", "key"), AllOf(SizeIs(3), Each("amazon_ad_error")));
}

TEST_F(Ads, AWaterfallDescendsToItsFirstFillAndAFailedShowMovesItToTheSecondUnit) {
    UseOnly("mintegral");
    StandIn("mintegral.rewardedEcpm", 100.0);
    StartAds(11);
    Frame::Run(60);
    // The third unit is the first to fill at this price. A minute later there are no further
    // loads, so a filled waterfall rests.
    EXPECT_THAT(LoadedUnits("mintegral", AdFormat::Rewarded), ElementsAre("4260201", "4260202", "4260203"));

    Journal::Of("mintegral").Clear();
    StandIn("mintegral.failsToShow", true);
    Rules().ShowRvAds(kDoubling);
    Frame::Run(kLoadSeconds);
    // After the failed show the descent starts at the second unit and skips 4260201.
    EXPECT_THAT(LoadedUnits("mintegral", AdFormat::Rewarded), ElementsAre("4260202", "4260203"));
}

TEST_F(Ads, EachStepOfABridgedWaterfallWritesItsOwnLine) {
    UseOnly("mintegral");
    StandIn("mintegral.rewardedEcpm", 100.0);
    // With the failure set from the start, one show covers both the show lines and the failure
    // line.
    StandIn("mintegral.failsToShow", true);
    CaptureLog();
    StartAds(11);
    Frame::Run(60);
    Rules().ShowRvAds(kDoubling);
    Frame::Run(kLoadSeconds);
    // Further lines and a different order are accepted; what matters is that each of these is
    // written at least once.
    EXPECT_THAT(mLog, IsSupersetOf({
                          "AdInfoLog: Mintegral constructor!",
                          "AdInfoLog: Mintegral InitAdsSDK",
                          "AdInfoLog: Mintegral InitAdsSDK Success",
                          "AdInfoLog: Mintegral InitInterstitialAds: ",
                          "AdInfoLog: Mintegral InitRewardedAds: ",
                          "AdInfoLog: Mintegral LoadInterstitialAds: ",
                          "AdInfoLog: Mintegral LoadAd",
                          "AdInfoLog: Mintegral Real LoadAd",
                          "AdInfoLog: Mintegral OnResourceLoadFail: 4260101,no fill,1830100/4260101",
                          "AdInfoLog: Mintegral OnLoadCampaignSuccess: ",
                          "AdInfoLog: Mintegral OnResourceLoadSuccess: 4260113",
                          "AdInfoLog: Mintegral LoadRewardedAds: ",
                          "AdInfoLog: Mintegral Rewarded LoadAd",
                          "AdInfoLog: Mintegral Rewarded Real LoadAd",
                          "AdInfoLog: Mintegral OnRewardedLoadSuccess: 4260203",
                          "AdInfoLog: Mintegral OnRewardedVideoLoadSuccess: 4260203",
                          "AdInfoLog: Mintegral Start ShowRewardedAd: 4260203",
                          "AdInfoLog: Mintegral ShowRewardedAd: 4260203",
                          "AdInfoLog: Mintegral Rewarded ShowAd",
                          "AdInfoLog: Mintegral Rewarded Real ShowAd",
                          "AdInfoLog: Mintegral OnRewardedShowFail: 4260203",
                      }));
}

TEST_F(Ads, WithoutAnActivityTheBridgedNetworkStaysInert) {
    StandIn("android.hasActivity", false);
    StartAds(11);
    EXPECT_THAT(Noted("mintegral", "start"), IsEmpty());
    // The other network is unaffected and still supplies the interstitial.
    EXPECT_TRUE(ShowsInterstitial());
}

TEST_F(Ads, TheDiagnosticsNameNoKey) {
    CaptureLog();
    StartAds(11);
    // Makes sure that the diagnostics were written at all; the two checks below would also pass on
    // an empty log.
    EXPECT_THAT(mLog, Contains("AdInfoLog: MapInfo: "));
    EXPECT_THAT(mLog, Each(Not(HasSubstr(Settings::Text("ads.mintegral.appKey")))));
    EXPECT_THAT(mLog, Each(Not(HasSubstr(Settings::Text("ads.max.sdkKey")))));
}

// Works on the adapter directly, because the mediation does not start this network. Its tests
// initialise it themselves instead of calling `StartAds`.
class Chartboost : public Ads {
protected:
    static ChartboostAdsManager& Adapter() { return ChartboostAdsManager::Instance(); }
};

TEST_F(Chartboost, AllThirtyLocationsAreTriedBeforeEachWait) {
    StandIn("chartboost.fills", false);
    Adapter().InitAdsSDK();
    // The three waits take 14 seconds and the next one would last 16, so 25 seconds end within the
    // fourth wait.
    Frame::Run(25);
    const Texts locations = LoadedUnits("chartboost", AdFormat::Interstitial);
    EXPECT_EQ(locations.at(0), "KARVO_Inter_Self_B_300");
    // The thirtieth load is the last of the first pass; the first wait follows it.
    EXPECT_EQ(locations.at(29), "KARVO_Inter_Self_B_1");
    EXPECT_THAT(WaitsBetweenPasses("chartboost", 30), ElementsAre(2, 4, 8));
}

TEST_F(Chartboost, HoweverAShowEndsExactlyOneMoreAdIsLoaded) {
    std::vector<float> fills;
    std::string location;
    int rewards = 0;
    const auto onFill = [&](AdsNetwork, float ecpm, const std::string& filled) {
        fills.push_back(ecpm);
        // Remembers where the latest fill came from, since a video has to be shown by its
        // location.
        location = filled;
    };
    Adapter().OnRewardedAdsLoadedCallback.Subscribe(mScope, onFill);
    Adapter().OnRewardedAdsCompletedCallback.Subscribe(mScope, [&](AdsNetwork) { ++rewards; });
    Adapter().InitAdsSDK();
    Frame::Run(kLoadSeconds);

    // Each ending is whether the show fails, the seconds watched and the rewards earned: watched
    // to the end, closed early, and failed.
    const std::tuple<bool, float, int> endings[] = {{false, 6, 1}, {false, 1, 0}, {true, 6, 0}};
    for (const auto& [fails, seconds, earns] : endings) {
        fills.clear();
        StandIn("chartboost.failsToShow", fails);
        ASSERT_TRUE(Adapter().ShowRewardedAd(location));
        Watch(seconds);
        // Cleared before the show, the list now holds the one ad loaded to replace it: an empty
        // list would mean no reload, two entries one too many.
        EXPECT_THAT(fills, ElementsAre(18.0f)) << fails << ", " << seconds;
        EXPECT_EQ(std::exchange(rewards, 0), earns);
    }

    // Subscribed only now, so the interstitials filled at the start did not mix with the videos'
    // fills above.
    Adapter().OnInterstitialAdsLoadedCallback.Subscribe(mScope, onFill);
    for (const bool fails : {true, false}) {
        fills.clear();
        StandIn("chartboost.failsToShow", fails);
        ASSERT_TRUE(Adapter().ShowInterstitialAd("KARVO_Inter_Self_B_8"));
        Watch(1);
        EXPECT_THAT(fills, ElementsAre(8.0f)) << fails;
    }
}

}  // namespace
}  // namespace TileGame::Scripts
