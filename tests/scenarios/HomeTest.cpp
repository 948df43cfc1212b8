/*
 * Drives the home page and the windows reached from it through a Player, then compares the texts,
 * sprites, windows, coins and links it reports with fixed expectations. A test builds its own
 * Player, usually brings it to the home page with GoHome at a chosen level, and chains taps, waits
 * and restarts on it. The calls return the same Player, so a chain runs from left to right and its
 * waits decide which moment State() sees. Where something must outlast the game, the test restarts
 * it and reads the page again. Tables of cases hold the values on either side of a limit.
 */
#include <gmock/gmock.h>

#include "scenarios/support/HomeSteps.h"

namespace scenario {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

std::string SpriteOf(Player& player, const std::string& id) {
    return player.Node(id)["sprite"].AsString();
}

// Needs the window to be opening or open already, since it first waits for it. The pause before
// the key lets the window settle, and the one after WaitGone leaves time for changes that the page
// below makes only once the window has gone.
Player& CloseByBackKey(Player& player, const std::string& window) {
    return player.WaitFor(window).Wait(1).Back().WaitGone(window).Wait(1);
}

TEST(Home, EachEntryAppearsAtItsLevel) {
    const std::pair<std::string, int> entries[] = {
        {"dailyEntry", 1},    {"calendarFlag", 24}, {"challengeTips", 24},
        {"passEntryBtn", 25}, {"taskEntry", 30},    {"goldenRushEntry", 40},
    };
    Player player;
    // Levels lie on both sides of each threshold above 1: 23 and 24, 24 and 25, 29 and 30, 39 and
    // 40. At 23 only dailyEntry may show, along with the locker; at 24 the locker goes and two
    // more entries come. A new entry in the table needs its own pair here.
    for (const int level : {23, 24, 25, 29, 30, 39, 40}) {
        GoHome(player, {.level = level});
        for (const auto& [entry, from] : entries) {
            EXPECT_EQ(player.IsActive("HomePageUI." + entry), level >= from) << entry << " at " << level;
        }
        EXPECT_EQ(player.IsActive("HomePageUI.calendarLocker"), level < 24) << level;
        EXPECT_EQ(player.TextOf("HomePageUI.levelText"), "Level " + std::to_string(level));
        player.ExpectClean();
    }
    // Level 6000 is the last to be shown by number; from 6001 the label is a word.
    EXPECT_EQ(GoHome(player, {.level = 6000}).TextOf("HomePageUI.levelText"), "Level 6000");
    EXPECT_EQ(GoHome(player, {.level = 6001}).TextOf("HomePageUI.levelText"), "Endless");
}

TEST(Home, TheLockedChallengeOnlySaysWhenItUnlocks) {
    Player player;
    // The two waits bracket how long the message stays: it must still show after 2.8 and be gone
    // after a further 0.4.
    GoHome(player, {.level = 23}).Tap("HomePageUI.challengeBtn").Wait(2.8f);
    EXPECT_TRUE(player.State().Shows("Unlocks at level 24"));
    EXPECT_FALSE(player.Wait(0.4f).State().Shows("Unlocks at level 24"));
    EXPECT_THAT(player.State().windows, ElementsAre("HomePageUI"));
    player.ExpectClean();
}

TEST(Home, TheTwoBigButtonsStartTheLevelAndTodaysChallenge) {
    const std::pair<std::string, std::string> starts[] = {{"startGameButton", "Normal"},
                                                          {"challengeBtn", "Calendar"}};
    Player player;
    for (const auto& [button, type] : starts) {
        GoHome(player, {.level = 27}).Tap("HomePageUI." + button);
        // The tap only begins the change of page, so the game type and windows are read once the
        // board is running.
        player.WaitUntil("the board", [](const State& state) { return state.gameState == "Running"; });
        EXPECT_EQ(player.State().gameType, type);
        EXPECT_THAT(player.State().windows, ElementsAre("GameViewUI"));
        player.ExpectClean();
    }
}

TEST(Home, TheBackKeyAsksToLeaveOnlyWhenThePageIsAlone) {
    Player player;
    // Had the key that closes the settings also reached the home page, ExitGameView would be in
    // the list checked next.
    CloseByBackKey(GoHome(player).Tap("HomePageUI.settingButton"), "SettingViewUI");
    EXPECT_THAT(player.State().windows, ElementsAre("HomePageUI"));
    player.Back().Tap("ExitGameView.no").WaitGone("ExitGameView").Wait(1);
    // The first press opens ExitGameView. The second must neither close it nor put another on top,
    // so the list holds it exactly once.
    player.Back().Wait(1).Back().Wait(1);
    EXPECT_THAT(player.State().windows, ElementsAre("HomePageUI", "ExitGameView"));
    EXPECT_TRUE(player.ExpectClean().Send("tap ExitGameView.yes")["quit"].AsBool());
}

TEST(Home, MissedStarterCoinsArePaidOnce) {
    struct Case {
        int level, coins;
        std::string registered;
        int coinsAtHome;
    };
    // The first row meets every condition and gains 1000: 999 + 1000 = 1999. Each other row misses
    // by one condition: registered a second too early, one coin too many, or one level too low.
    const Case cases[] = {
        {25, 999, "2023-10-13T00:00:01", 1999},
        {25, 999, "2023-10-13T00:00:00", 999},
        {25, 1000, "2026-03-04T12:00:00", 1000},
        {24, 999, "2026-03-04T12:00:00", 999},
    };
    for (const Case& test : cases) {
        Player player({.now = test.registered});
        // The coins and level are set first and the game is then started anew, because the payment
        // is looked for on arrival at the home page.
        SetCoins(player, test.coins).Console("EnterLevel " + std::to_string(test.level)).Kill().Restart();
        EXPECT_EQ(player.State().coins, test.coinsAtHome) << test.level << ", " << test.registered;
        // Rows that pay nothing end here. For the paid one, a balance of 0 would qualify again, so
        // staying at 0 after another restart shows that the payment is remembered.
        if (test.coinsAtHome == test.coins) continue;
        EXPECT_EQ(player.TextOf("HomePageUI.barUI.coinNum"), "1,999");
        EXPECT_EQ(SetCoins(player, 0).Kill().Restart().State().coins, 0);
    }
}

TEST(Home, CoinsAreGroupedAsTheLanguageWritesThem) {
    const std::pair<std::string, std::string> shown[] = {
        {"en", "1,234,567"}, {"ja", "1,234,567"},           {"de", "1.234.567"}, {"es", "1.234.567"},
        {"pt", "1.234.567"}, {"fr", "1\u00a0234\u00a0567"},  // The font has no narrow one.
    };
    // The language is given when the Player is built, hence a new one for each row.
    for (const auto& [language, coins] : shown) {
        Player player({.language = language});
        GoHome(player, {.level = 30, .coins = 1'234'567});
        EXPECT_EQ(player.TextOf("HomePageUI.barUI.coinNum"), coins) << language;
        player.Tap("HomePageUI.barUI.addCoinBtn").WaitFor("ShopView");
        EXPECT_EQ(player.TextOf("ShopView.coinText"), coins) << language;
        player.ExpectClean();
    }
}

/// The labels in view with four digits or more in a row: a number that is not grouped.
std::vector<std::string> Ungrouped(const State& state) {
    std::vector<std::string> found;
    for (const State::Label& label : state.texts) {
        // Value turns the matcher into a plain bool, so a label without a match records no
        // failure. "4800" is caught, while "4,800" has no run longer than three digits.
        if (testing::Value(label.text, testing::ContainsRegex("[0-9][0-9][0-9][0-9]")))
            found.push_back(label.text);
    }
    return found;
}

TEST(Home, EveryAmountIsGroupedAsTheLanguageWritesIt) {
    const std::pair<std::string, std::string> separators[] = {
        {"en", ","}, {"de", "."}, {"fr", "\u00a0"}, {"ja", ","}};
    for (const auto& [language, separator] : separators) {
        SCOPED_TRACE(language);
        // Builds the expected text from its two halves: in German, "4" and "800" give "4.800". The
        // capture gives the structured binding a name of its own, as not every compiler can
        // capture one directly.
        const auto grouped = [&separator = separator](const char* thousands, const char* rest) {
            return thousands + separator + rest;
        };
        Player player({.language = language});
        const State shop = GoHome(player, {.level = 11}).Open("ShopView").Wait(0.2f).State();
        EXPECT_TRUE(shop.Shows(grouped("4", "800")) && shop.Shows(grouped("2", "100")) && shop.Shows("300"));
        EXPECT_TRUE(shop.Shows("$9.99"));  // Prices are the store's own.
        // The checks above prove that the known amounts are there; this one catches any other
        // label left without a separator.
        EXPECT_THAT(Ungrouped(shop), testing::IsEmpty());
        const State offers = player.Tap("ShopView.moreBtn").Wait(0.2f).State();
        EXPECT_TRUE(offers.Shows(grouped("8", "000")));
        EXPECT_THAT(Ungrouped(offers), testing::IsEmpty());

        const State gift = player.Back().WaitGone("ShopView").Open("InitCoinView").Wait(0.5f).State();
        EXPECT_TRUE(gift.Shows(grouped("+1", "000")));
        const State reward = player.Tap("InitCoinView.getCoinBtn").WaitFor("ChapRewardUI").Wait(1).State();
        EXPECT_EQ(player.TextOf("ChapRewardUI.middle.count"), grouped("1", "000"));
        EXPECT_THAT(Ungrouped(reward), testing::IsEmpty());
        player.ExpectClean();
    }
}

TEST(Home, TheGiftWindowPaysOnceAndInPlaceOfTheHomePage) {
    Player player;
    // The back key must leave this window open, or the tap that follows would find no button.
    GoHome(player, {.level = 11}).Open("InitCoinView").Back().Tap("InitCoinView.getCoinBtn");
    // The game is killed while the reward window is still up, so the coins must be saved without
    // waiting for it to be closed.
    EXPECT_EQ(player.WaitFor("ChapRewardUI").ExpectClean().Kill().Restart().State().coins, 1000);
    SetCoins(player, 0).Open("InitCoinView").Tap("InitCoinView.getCoinBtn").WaitGone("InitCoinView");
    // Level 25 with no coins would earn the missed starter coins, as in
    // MissedStarterCoinsArePaidOnce. Staying at 0 shows that the gift already taken counts against
    // that payment too.
    EXPECT_EQ(player.Console("EnterLevel 25").Kill().Restart().State().coins, 0);
}

TEST(Home, OnlyTheUpVoteLeadsToTheStore) {
    Player player;
    GoHome(player);
    // upVoteBtn has to stay last. The check at the top of each pass covers the buttons tapped
    // before it, and would fail after the one that opens a link.
    for (const std::string button : {"closeBtn", "downVoteBtn", "upVoteBtn"}) {
        EXPECT_TRUE(player.State().links.empty());
        player.Open("RateUsView").Tap("RateUsView." + button).WaitGone("RateUsView").Wait(1);
    }
    EXPECT_THAT(player.ExpectClean().State().links, ElementsAre(HasSubstr("id=com.tessaly")));
}

// The order of names fixes the positions in the result, and the settings test relies on the same
// order. The settings window has to be open.
std::vector<bool> Switches(Player& player) {
    std::vector<bool> states;
    for (const std::string name : {"sound", "music", "autoShuffle", "noti"}) {
        states.push_back(player.Node("SettingViewUI." + name + "Toggle")["on"].AsBool());
    }
    return states;
}

TEST(Settings, EachSwitchSurvivesARestartAndMovesNoOther) {
    Player player;
    GoHome(player).Tap("HomePageUI.settingButton");
    // A new player has everything on but the music. The loop flips one position at a time and
    // leaves false, true, false, false.
    std::vector<bool> expected{true, false, true, true};
    size_t index = 0;
    for (const std::string name : {"sound", "music", "autoShuffle", "noti"}) {
        EXPECT_EQ(Switches(player), expected);
        expected[index++].flip();
        // Killing the game straight after the tap means that the switch must already have been
        // saved.
        player.Tap("SettingViewUI." + name + "Toggle").Kill().Restart().Tap("HomePageUI.settingButton");
    }
    EXPECT_EQ(Switches(player), expected);

    player.Open("CustomSettingUI");
    EXPECT_FALSE(player.Node("CustomSettingUI.autoTipsToggle")["on"].AsBool());
    player.Tap("CustomSettingUI.autoTipsToggle").ExpectClean().Restart().Tap("HomePageUI.settingButton");
    // autoShuffle, which the loop turned off, is expected on again after autoTips was switched on;
    // the other three keep their values from the loop.
    EXPECT_THAT(Switches(player), ElementsAre(false, true, true, false));
}

TEST(Settings, TheButtonsOpenTheirLinksExceptPrivacyWhereConsentIsAsked) {
    Player player;
    GoHome(player).Tap("HomePageUI.settingButton");
    for (const std::string name : {"rateUs", "support", "privacy", "term"}) {
        player.Tap("SettingViewUI." + name + "Button");
    }
    EXPECT_THAT(player.State().links, ElementsAre(HasSubstr("id=com.tessaly"), StartsWith("mailto:"),
                                                  EndsWith("/privacy"), EndsWith("/terms")));

    // The new settings apply from the next start, so they are set before Restart. The four links
    // opened earlier are not carried over, which lets the last check expect an empty list.
    player.NextSetup().settings = "standIns: {max: {gdprRegion: true}}";
    player.Restart().Wait(1).Tap("HomePageUI.settingButton").Tap("SettingViewUI.privacyButton");
    EXPECT_TRUE(player.ExpectClean().State().links.empty());
}

// Counts themes from 0, as the background sprites do: Tile(1, "bg") is the tile that brings
// "Bg/1".
std::string Tile(int theme, const std::string& part) {
    return "ThemeView.mThemeItems[" + std::to_string(theme) + "]." + part;
}

TEST(Themes, OnlyAnUnlockedThemeCanBeChosenAndItSurvivesARestart) {
    Player player;
    GoHome(player, {.level = 18});  // Theme 2 is for winning this level.
    // Neither the theme in use nor a locked one closes the window, so both can be tapped in one
    // chain.
    player.Tap("HomePageUI.themeBtn").Tap(Tile(0, "bg")).Tap(Tile(2, "bg")).Wait(1);
    EXPECT_EQ(player.State().TopWindow(), "ThemeView");
    EXPECT_EQ(player.TextOf(Tile(2, "unlockText")), "Level 18");
    EXPECT_TRUE(player.IsActive(Tile(38, "comingsoonNode")));

    player.Tap(Tile(1, "bg"));
    EXPECT_FALSE(player.State().IsOpen("ThemeView"));
    EXPECT_EQ(SpriteOf(player, "HomePageUI.bgMask"), "Bg/0") << "it changes when the window has gone";
    EXPECT_EQ(SpriteOf(player.Wait(1), "HomePageUI.bgMask"), "Bg/1");

    EXPECT_EQ(SpriteOf(player.ExpectClean().Kill().Restart(), "HomePageUI.bgMask"), "Bg/1");
    player.Tap("HomePageUI.themeBtn");
    EXPECT_FALSE(player.IsActive(Tile(0, "selectBorder")));
    EXPECT_TRUE(player.IsActive(Tile(1, "selectBorder")));
}

const std::string kName = "ProfileView.nickNameInputField.label";

TEST(Profile, NameAndAvatarSurviveARestart) {
    Player player;
    GoHome(player).Tap("HomePageUI.profileBtn");
    EXPECT_THAT(player.TextOf(kName), MatchesRegex("Player[0-9a-f]{4}"));
    // Ten presses clear the default name, "Player" and four hex digits. The avatar list counts
    // from 0 and the sprites from 1, so entry 4 shows as tex_profile_5.
    player.Tap("ProfileView.avatarList[4]").Tap("ProfileView.editBtn").Key("backspace", 10);
    player.Type("Zoë の Garden of Ten").Tap("ProfileView.saveBtn").ExpectClean().Kill().Restart();

    EXPECT_EQ(SpriteOf(player, "HomePageUI.profileImg"), "tex_profile_5");
    // The typed name is cut to 12 characters, not bytes: the accented and Japanese letters count
    // as one each. That is also why 12 presses empty the field below.
    EXPECT_EQ(player.Tap("HomePageUI.profileBtn").TextOf(kName), "Zoë の Garden");
    EXPECT_TRUE(player.IsActive("ProfileView.avatarBorderList[4]"));
    EXPECT_FALSE(player.IsActive("ProfileView.avatarBorderList[0]"));

    player.Tap("ProfileView.editBtn").Key("backspace", 12).Key("enter");
    EXPECT_EQ(player.TextOf(kName), "Zoë の Garden") << "an empty name is refused";
}

TEST(Profile, TheBackKeyLeavesTheNewAvatarOnTheHomePage) {
    Player player;
    // No save button is tapped here: choosing the avatar is enough, and leaving by the back key
    // must not undo it.
    GoHome(player).Tap("HomePageUI.profileBtn").Tap("ProfileView.avatarList[7]");
    EXPECT_EQ(SpriteOf(player, "ProfileView.curAvatar"), "tex_profile_8");
    EXPECT_EQ(SpriteOf(CloseByBackKey(player, "ProfileView"), "HomePageUI.profileImg"), "tex_profile_8");
    player.ExpectClean();
}

}  // namespace
}  // namespace scenario
