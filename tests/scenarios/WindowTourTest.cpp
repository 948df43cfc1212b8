// One playthrough that passes through every window, repeated in each language and screen shape.
// With TESSALY_SHOTS set it leaves a picture of each stop, named LANGUAGE_SIZE_STOP.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/core/Files.h"
#include "scenarios/support/PlaySteps.h"

namespace scenario {
namespace {

using engine::Value;

constexpr double kDay = 24 * 60 * 60;
constexpr float kGildingSeconds = 3.0f;  // Tiles turn golden after the board has entered.
// Every feature is open, and numbers are at their widest.
constexpr Progress kVeteran{.level = 5901, .coins = 128'450};

// The entries of kTour fill this in by position, so a stop with a variant has to spell out its
// settle time too, even where that is the default 1.5 s.
struct Stop {
    std::string window;
    /// Goes on from the stop before.
    std::function<void(Player&)> reach;
    float settleSeconds = 1.5f;
    std::string variant;  ///< Tells apart two stops at one window.
};

/// One of the week's tasks always asks for two to five daily gifts, and the first has been taken.
void CompleteATask(Player& player) {
    // Day 0 was taken at the ChapRewardUI stop, so items 1 to 4 remain, five gifts at most in all.
    // The bar is looked for before each round, and no further gift is taken once it shows.
    for (int day = 1; day < 5 && !player.State().IsOpen("TaskNotificationBar"); ++day) {
        player.Clock(kDay).Restart().Tap("HomePageUI.dailyEntry");
        player.Tap("DayLoginView.dateItems[" + std::to_string(day) + "].itemBg");
    }
}

int GoldenTiles(const State& state) {
    return static_cast<int>(std::ranges::count_if(state.tiles, &State::Tile::golden));
}

/// At least every third board has golden tiles.
void StartAGoldenBoard(Player& player) {
    StartLevel(player, kVeteran).Wait(kGildingSeconds);
    // The first deal and two redeals give three boards in a row, so one of them should be golden.
    // RestartWithGoldenTiles plays on this same board and needs golden tiles there to collect.
    for (int redeal = 0; redeal < 2 && GoldenTiles(player.State()) == 0; ++redeal) {
        RestartFromPause(player).Wait(kGildingSeconds);
    }
}

/// Only a player who has collected golden tiles is asked before a restart.
void RestartWithGoldenTiles(Player& player) {
    // Starts from the open pause menu. The count taken here is the mark to compare with: if 6
    // golden tiles are left, pairs are tapped for as long as there are still 6, and the first
    // golden tile collected ends the loop.
    const int dealt = GoldenTiles(player.Tap("PauseViewUI.continueButton").Wait(1).State());
    while (GoldenTiles(player.State()) == dealt) TapOpenPair(AwaitBoard(player)).Wait(1);
    player.Tap("GameViewUI.pauseButton").Tap("PauseViewUI.regameButton");
}

// The order matters: a stop often begins by closing what the one before left open, as
// SettingViewUI first answers ExitGameView, so moving or dropping a stop means adapting the next.
// A stop with an empty reach expects its window to come by itself, as GameWinUI does after the
// banner.
const std::vector<Stop> kTour = {
    {"HowToPlayView", [](Player&) {}},
    {"GuideInfoView", [](Player& p) { StartLevel(p, {.level = 4}); }},

    {"HomePageUI", [](Player& p) { GoHome(p, {.level = 12}).Tap("HomePageUI.challengeBtn"); }, 1.0f,
     "locked"},
    {"PassWelcomeView", [](Player& p) { p.Console("EnterLevel 25").Kill().Restart(); }},
    {"ActivityGoldenRushWelcomeView",
     [](Player& p) { GoHome(p, {.level = 39}).Console("EnterLevel 40").Open("HomePageUI"); }},
    {"HomePageUI",
     [](Player& p) {
         // The counterpart of the locked home page at level 12. The menu stops that follow, up to
         // TaskNotificationBar, set no progress of their own and live on what is set here.
         GoHome(p, kVeteran).Console("PassStage 700").Console("AddEventProgress 70").Restart();
     }},
    {"ExitGameView", [](Player& p) { p.Back(); }},
    {"SettingViewUI", [](Player& p) { p.Tap("ExitGameView.no").Tap("HomePageUI.settingButton"); }},
    {"ProfileView",
     [](Player& p) {
         // Back leaves the settings of the stop before. W is among the widest letters in most
         // fonts, so a name of twelve is a hard test for the labels that show it.
         p.Back()
             .Tap("HomePageUI.profileBtn")
             .Tap("ProfileView.editBtn")
             .Key("backspace", 10)
             .Type("WWWWWWWWWWWW")
             .Key("enter");
     }},
    {"ThemeView", [](Player& p) { p.Back().Tap("HomePageUI.themeBtn"); }},
    {"TaskView", [](Player& p) { p.Back().Tap("HomePageUI.taskEntry"); }},
    {"ActivityGoldenRushRewardView", [](Player& p) { p.Back().Tap("HomePageUI.goldenRushEntry"); }},
    {"ActivityGoldenRushHelpView", [](Player& p) { p.Tap("ActivityGoldenRushRewardView.help"); }, 3.0f},
    {"PassMainView", [](Player& p) { p.Restart().Tap("HomePageUI.passEntryBtn"); }},
    {"PassBuyView", [](Player& p) { p.Tap("PassMainView.activateBtn"); }},
    {"PassHelpView", [](Player& p) { p.Tap("PassBuyView.close").Tap("PassMainView.help"); }, 3.0f},
    {"ShopView", [](Player& p) { p.Restart().Tap("HomePageUI.barUI.addCoinBtn"); }},
    {"ShopView", [](Player& p) { p.Tap("ShopView.moreBtn"); }, 1.5f, "full"},
    {"WatchRvView", [](Player& p) { p.Tap("ShopView.close"); }},
    {"DayLoginView", [](Player& p) { p.Tap("WatchRvView.closeButton").Tap("HomePageUI.dailyEntry"); }},
    {"ChapRewardUI", [](Player& p) { p.Tap("DayLoginView.dateItems[0].itemBg"); }, 3.0f},
    {"TaskNotificationBar", CompleteATask, 1.0f},

    {"GameViewUI", StartAGoldenBoard},
    {"HelpView", [](Player& p) { p.Tap("GameViewUI.helpButton"); }},
    {"HelpView", [](Player& p) { p.Tap("HelpView.rightArrow"); }, 0.5f, "page2"},
    {"PauseViewUI", [](Player& p) { p.Tap("HelpView.close").Tap("GameViewUI.pauseButton"); }},
    {"ActivityGoldenRushRetryConfirmView", RestartWithGoldenTiles},
    {"GameShuffleLoadingView",
     [](Player& p) {
         // The windows come off one by one: closing the question leads back to the pause menu, and
         // continuing from there to the board with its shuffle button.
         p.Tap("ActivityGoldenRushRetryConfirmView.close")
             .Tap("PauseViewUI.continueButton")
             .Tap("GameViewUI.shuffleButton");
     },
     1.0f},
    {"NoMovesView", [](Player& p) { p.WaitGone("GameShuffleLoadingView").Open("NoMovesView"); }},
    {"GameWinBannerView", [](Player& p) { StartLevel(p, kVeteran).Console("WinLevel"); }, 1.0f},
    {"GameWinUI", [](Player&) {}, 6.0f},
    {"RateUsView", [](Player& p) { p.Open("RateUsView"); }},
    {"InitCoinView", [](Player& p) { p.Tap("RateUsView.closeBtn").Open("InitCoinView"); }},

    {"CalendarChallengGameWin",
     [](Player& p) { AwaitBoard(p.Restart().Tap("HomePageUI.challengeBtn")).Console("WinLevel"); }, 5.0f},
    {"CalendarChallengeView", [](Player& p) { p.Tap("CalendarChallengGameWin.nextLevelBtn"); }, 6.0f},
    {"CalendarCollectionView", [](Player& p) { p.Tap("CalendarChallengeView.collectionBtn"); }},
    {"ActivityGoldenRushEndView", [](Player& p) { p.Restart("2026-03-10T12:00:00"); }},

    // Nothing in the game opens these.
    {"CustomSettingUI", [](Player& p) { p.Restart().Open("CustomSettingUI"); }},
    {"NoAdsViewUI", [](Player& p) { p.Back().Open("NoAdsViewUI"); }},
    {"CommonTipsDialog",
     [](Player& p) { p.Back().PopUp("CommonTipsDialog Tessaly|Match two free tiles to clear them."); }},
    {"LoadingCircleView", [](Player& p) { p.Back().Open("LoadingCircleView"); }, 0.5f},
    {"PauseVertBar", [](Player& p) { StartLevel(p, kVeteran).PopUp("PauseVertBar"); }},
    {"ScreenTransitionUI", [](Player& p) { p.Open("ScreenTransitionUI"); }, 1.3f},
    {"ScreenTransitionCircle",
     [](Player& p) { p.WaitGone("ScreenTransitionUI").PopUp("ScreenTransitionCircle"); }, 0.1f},
};

/// Unlike `ExpectClean`, this also reaches the labels that are scrolled out of view.
void ExpectLabelsFit(const Value& node, const std::string& path) {
    // A node without `fits` is passed over, and one without `children` ends its branch. These are
    // expectations and not assertions, so a single run reports every label under the window that
    // does not fit.
    if (const Value* fits = node.Find("fits")) {
        EXPECT_TRUE(fits->AsBool()) << path << " cannot show \"" << node["text"].AsString() << '"';
    }
    if (const Value* children = node.Find("children")) {
        for (const Value& child : children->AsList())
            ExpectLabelsFit(child, path + "/" + child["name"].AsString());
    }
}

class WindowTour : public testing::TestWithParam<std::tuple<std::string, std::string>> {};

TEST_P(WindowTour, EveryWindowOpensWithItsLabelsFitting) {
    const auto& [language, size] = GetParam();
    Player player({.language = language, .size = size});
    for (const Stop& stop : kTour) {
        // ShopView with the variant "full" becomes "ShopView_full", and its picture
        // "de_540x960_ShopView_full". Two stops at one window need different names here, or they
        // would share one picture name.
        const std::string name = stop.window + (stop.variant.empty() ? "" : "_" + stop.variant);
        SCOPED_TRACE(name);
        stop.reach(player);
        player.WaitFor(stop.window).Wait(stop.settleSeconds);
        // An ad may have come up over the window. It has to go before the picture and the checks,
        // and the window then gets its settle time again.
        if (!player.State().ad.empty()) player.Tap("Ad.close").Wait(stop.settleSeconds);
        player.Shot(fmt::format("{}_{}_{}", language, size, name)).ExpectClean();
        ExpectLabelsFit(player.Node(stop.window), stop.window);
    }
}

INSTANTIATE_TEST_SUITE_P(Everywhere, WindowTour,
                         testing::Combine(testing::Values("en", "de", "fr", "ja", "es", "pt"),
                                          testing::Values("540x960", "540x1200", "720x960")),
                         [](const auto& test) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // wants each name to be unique, which "en_540x960" and its like
                             // fulfil.
                             return std::get<0>(test.param) + "_" + std::get<1>(test.param);
                         });

// Compares names only and starts no player. It fails in both directions: for a listed window
// without a stop, and for a stop whose window is not listed. As these are sets, the two stops at
// ShopView count once.
TEST(WindowTourRoute, LeavesOutNoWindow) {
    std::set<std::string> visited, listed;
    for (const Stop& stop : kTour) visited.insert("Corvane.UI." + stop.window);
    const Value windows = Value::FromYaml(engine::Files::Read(TESSALY_WINDOWS_FILE).value(), "windows.yaml");
    for (const auto& [window, file] : windows.AsMap()) listed.insert(window);
    EXPECT_THAT(visited, testing::ContainerEq(listed));
}

}  // namespace
}  // namespace scenario
