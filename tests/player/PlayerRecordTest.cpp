// The player record, reward bundles, A/B tests and the console commands.

#include <fmt/core.h>

#include "engine/console/Console.h"
#include "engine/core/Files.h"
#include "engine/store/SaveStore.h"
#include "framework/core/EventManager.h"
#include "game/GameEvents.h"
#include "game/play/GameManager.h"
#include "player/ABTestManager.h"
#include "player/GMCommand.h"
#include "player/LoginRespEntity.h"
#include "player/PlayerFixture.h"
#include "player/RewardDataWrapper.h"

namespace TileGame::Scripts {
namespace {

using support::InOwnProcess;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Goods = std::pair<ItemType, int>;

using PlayerRecord = PlayerFixture;

// The first process ends without the saves of a normal quit, so what the second start reads was
// written by the setters themselves.
TEST_F(PlayerRecord, EveryChangeOutlivesACrashAndOnlyTheFirstStartRegisters) {
    // No proxy exists until LoadRecord sends INIT_PROXIES, so Player() is usable only after that.
    EXPECT_EQ(GameFacade::Instance().UserProxy(), nullptr);
    InOwnProcess([] {
        LoadRecord();
        EXPECT_EQ(Player().CurLevel(), 1);
        EXPECT_EQ(Player().HintItemNum(), 3);
        EXPECT_NE(Player().UserId(), "");
        // Replaces the generated id with a known one, so that the next start can be seen to keep
        // it.
        Player().SetUserId("first id");
        Player().SetNickName("Wren");
        Player().SetCoins(120);
        Player().SetMusicOpened(true);
        Player().AddGuideLog("NewRegister");
        Player().AddGuideLog("NewRegister");
        Player().UpdateHasPayCollectedPassIndex(4);
        // Revenue is the exception to saving at once: 0.004 is written by SaveDuvedaData, while
        // the 5.0 added afterwards is lost with the process, as the file's text shows below.
        Player().AddDuvedaRevenue(0.004f);
        Player().SaveDuvedaData();
        Player().AddDuvedaRevenue(5.0f);
    });
    LoadRecord("2025-03-25 08:00:00");
    EXPECT_EQ(Player().RegTimeStamp(), At(kMonday));
    EXPECT_EQ(Player().LastLoginTimeStamp(), At("2025-03-25 08:00:00"));
    EXPECT_EQ(Player().UserId(), "first id");
    EXPECT_EQ(Player().NickName(), "Wren");
    EXPECT_EQ(Player().Coins(), 120);
    EXPECT_TRUE(Player().MusicOpened());
    EXPECT_THAT(Player().logData.guideLog, ElementsAre("NewRegister"));
    EXPECT_FALSE(Player().HasLoginLog("NewRegister"));
    EXPECT_THAT(Player().GetHasPayCollectedPassIndex(), ElementsAre(4));
    EXPECT_EQ(Files::Read(mFolder.Path("/NewDuvedaData")),
              R"({"new.duveda.data.save.key":{"revenue":"0.004"}})");
}

TEST_F(PlayerRecord, SettersCorrectOnlyWhatTheyShould) {
    LoadRecord();
    // Pairs a setter with its getter through member pointers, so that one loop can give a value
    // and read back what was kept.
    struct Case {
        void (UserProxy::*set)(int);
        int (UserProxy::*get)() const;
        int given, kept;
    };
    // Levels above 6001 are cut to it, yet 0 passes unchanged. Item counts stop at 0, and a login
    // index past 7 goes back to 1 instead of staying at 7.
    const Case kCases[] = {{&UserProxy::SetCurLevel, &UserProxy::CurLevel, 7000, 6001},
                           {&UserProxy::SetCurLevel, &UserProxy::CurLevel, 0, 0},
                           {&UserProxy::SetBombItemNum, &UserProxy::BombItemNum, -2, 0},
                           {&UserProxy::SetHintItemNum, &UserProxy::HintItemNum, -2, 0},
                           {&UserProxy::SetShuffleItemNum, &UserProxy::ShuffleItemNum, -2, 0},
                           {&UserProxy::SetLightItemNum, &UserProxy::LightItemNum, -2, 0},
                           {&UserProxy::SetCurDayLoginIndex, &UserProxy::CurDayLoginIndex, 7, 7},
                           {&UserProxy::SetCurDayLoginIndex, &UserProxy::CurDayLoginIndex, 8, 1}};
    for (const auto& [set, get, given, kept] : kCases) {
        (Player().*set)(given);
        EXPECT_EQ((Player().*get)(), kept) << given;
    }
    // The setter is given five entries; adding the sixth trims the list to the newest three, 4, 5
    // and 6.
    Player().SetRecently3Consume({1, 2, 3, 4, 5});
    Player().AddRecentlyConsume(6);
    EXPECT_THAT(Player().Recently3Consume(), ElementsAre(4, 5, 6));
    // A repeated theme is dropped and the first one keeps its place.
    Player().SetCurUnlockTileTheme({1, 2, 1, 3});
    EXPECT_THAT(Player().CurUnlockTileTheme(), ElementsAre(1, 2, 3));
}

TEST_F(PlayerRecord, DamagedAndOutdatedSavesNeverStopTheStart) {
    // Three kinds of damage in one file: a section with most fields absent, one with a text where
    // a number belongs, and one that is an array instead of an object.
    ASSERT_TRUE(Files::Write(mFolder.Path("/SaveFile"), R"({"user.data.save.key": {"curLevel": 44},
        "setting.data.save.key": {"soundOpened": false, "boxOpenCount": "three"}, "calendar.dc.save": [1]})"));
    ASSERT_TRUE(
        Files::Write(mFolder.Path("/NewDuvedaData"), R"({"new.duveda.data.save.key": {"revenue": "?"}})"));
    for (const char* file : {"/SenstiveData", "/TaskData", "/ActivityData"}) {
        ASSERT_TRUE(Files::Write(mFolder.Path(file), "neither JSON nor a ciphertext ##"));
    }
    Start();
    EXPECT_EQ(Player().CurLevel(), 44);
    EXPECT_EQ(Player().BombItemNum(), 3);
    // The saved false is not taken over: the bad boxOpenCount beside it costs the whole section,
    // which falls back to defaults. The level in the neighbouring section survives.
    EXPECT_TRUE(Player().SoundOpened());
    EXPECT_EQ(TaskManager::Instance().AdjustTasks().size(), 7u);
    EXPECT_TRUE(ActivityManager::Instance().IsActivityActive("golden_rush"));
    Player().AddDuvedaRevenue(1.0f);
    EXPECT_EQ(Player().DuvedaAdsRevenue(), 0.0f);
}

TEST_F(PlayerRecord, TheOpensslCommandDecryptsTheSensitiveFile) {
    LoadRecord();
    Player().SetCurPassScore(321);
    // Saves are finished in the background, and the shell below reads the file itself, so it must
    // be on the disk first.
    SaveStore::Wait();
    // The first 16 bytes of the file serve as both the PBKDF2 salt and the AES initialisation
    // vector, and the ciphertext starts at byte 17. `tr` strips the colons from the printed key,
    // since `openssl enc` takes plain hex. A change of the digest, the 100 iterations or this
    // layout breaks the command.
    const std::string json = support::ShellOutput(fmt::format(
        R"sh(iv=$(head -c16 '{0}' | od -An -v -tx1 | tr -d ' \n')
        key=$(openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt iter:100 -kdfopt 'pass:{1}' \
            -kdfopt hexsalt:$iv PBKDF2 | tr -d ':\n')
        tail -c+17 '{0}' | openssl enc -d -aes-128-cbc -K $key -iv $iv)sh",
        mFolder.Path("/SenstiveData"), Settings::Text("save.sensitivePassword")));
    EXPECT_EQ(Value::FromJson(json)["senstive.data.save.key"]["curPassScore"].AsInt(), 321);
}

TEST_F(PlayerRecord, AnEmptyPasswordIsRefusedRatherThanSavingInTheClear) {
    Settings::Set("save.sensitivePassword", "");
    // The constructor itself must throw, so the error shows at the start and not at the first
    // save.
    EXPECT_THROW(UserProxy(), DataError);
}

TEST(LoginResponse, IsFilledByName) {
    Server::LoginRespEntity response;
    FromValue(Value::FromJson(R"({"isNew": true, "servers": {"main": ["a"]},
        "user": {"curChallengeLevel": 9, "facebook": {"name": "Wren"}, "commands": {}}})"),
              response);
    EXPECT_TRUE(response.isNew);
    EXPECT_THAT(response.servers.main, ElementsAre("a"));
    EXPECT_EQ(response.user.facebook.name, "Wren");
}

TEST(RewardBundle, ListsItsPartsInAFixedOrderAndKeepsTheirWidths) {
    using enum ItemType;
    // Bomb is given twice and the later 3 replaces the 1 without adding to it. Box yields no
    // entry, and Coin comes last although it was given first.
    const RewardDataWrapper mixed({{Coin, 100}, {Bomb, 1}, {Box, 9}, {Hint, 2}, {Bomb, 3}}, true);
    EXPECT_THAT(mixed.GetRewardTupples(), ElementsAre(Goods(Bomb, 3), Goods(Hint, 2), Goods(Coin, 100)));
    EXPECT_THAT(RewardDataWrapper(false, -5, 0, 0, 0, 0, false).GetRewardTupples(), IsEmpty());
    // A coin amount from a reward list is narrowed to 16 bits: 65537 - 65536 = 1.
    EXPECT_EQ(RewardDataWrapper(std::vector<GeneralReward>{{Coin, 65537}}).coinNum, 1);

    // Doubling shows the two widths: the coins reach 80,000 whole, while the hints wrap at 16 bits
    // to 80,000 - 65,536 = 14,464. Bomb is 0 and is left out.
    RewardDataWrapper large(false, 40'000, 0, 40'000, 1, 2, true);
    large.TwiceRewards();
    EXPECT_THAT(large.GetRewardTupples(), ElementsAre(Goods(Hint, 80'000 - 65'536), Goods(Shuffle, 2),
                                                      Goods(Light, 4), Goods(Coin, 80'000)));

    RewardDataWrapper random;
    random.GenerateRandomItems(3, 2, 0, false);
    EXPECT_EQ(random.GetRewardTupples().size(), 3u);
    // There are four kinds of item to draw from, so asking for nine gives four.
    random.GenerateRandomItems(9, 2, 0, false);
    EXPECT_EQ(random.GetRewardTupples().size(), 4u);
}

using ABTests = PlayerFixture;

TEST_F(ABTests, TheHashPicksABucketAndTheRatesAGroup) {
    // MD5("abc") starts with 900150, which is 9437520.
    EXPECT_EQ(ABTestManager::GenerateGroupNumIn100("a", "bc"), 20);
    // The rates are laid end to end over the buckets: with {50, 50}, 0 to 49 fall to group 0 and
    // 50 to 99 to group 1. Bucket 75 lies beyond 30 + 30, and what no rate covers goes to group 0.
    EXPECT_EQ(ABTestManager::GenerateFinalGroupIdByGroupRate(49, {50, 50}), 0);
    EXPECT_EQ(ABTestManager::GenerateFinalGroupIdByGroupRate(50, {50, 50}), 1);
    EXPECT_EQ(ABTestManager::GenerateFinalGroupIdByGroupRate(75, {30, 30}), 0);
}

TEST_F(ABTests, TestsAreJoinedByPlatformAndRegistrationKeptAndDropped) {
    const char* kFrom = "2025-03-01 00:00:00";
    const char* kTo = "2025-03-26 00:00:00";
    CorvaneTable::Table tables;
    // For the user "bc" these rows give bucket 20, as computed in the test above. It lies past the
    // first 10 of a_amazon, hence group 1, but within the first 50 of b_amazon, hence group 0.
    // "phones" names another platform, and "later" opens a day after the registration.
    for (const Tab_Abtest& row :
         {Tab_Abtest{"a_amazon", 2, {10, 90}, "a", kFrom, kTo, "", 1},
          Tab_Abtest{"b_amazon", 2, {50, 50}, "a", kFrom, kTo, "amazon", 0, 3 * 86'400},
          Tab_Abtest{"phones", 1, {100}, "a", kFrom, kTo, "android", 1},
          Tab_Abtest{"later", 1, {100}, "a", "2025-03-25 00:00:00", kTo, "", 1}}) {
        tables.AbtestByABTestName.Put(row);
    }
    UseTables(tables);
    // Runs in a process of its own so that the manager below starts empty and must take its groups
    // from the disk.
    InOwnProcess([] {
        LoadRecord();
        Player().SetUserId("bc");
        ABTestManager& tests = ABTestManager::Instance();
        EXPECT_EQ(tests.GetActiveABTestGroupTag(), "-1");
        tests.Init();
        EXPECT_EQ(tests.GetActiveABTestGroupTag(), "a_amazon_1,b_amazon_0");
        tests.ChangeABTest(3);
    });
    LoadRecord("2025-03-25 10:00:00");
    ABTestManager& tests = ABTestManager::Instance();
    tests.Init();
    // The group set by hand outlives the restart; drawing again would give 0.
    EXPECT_EQ(tests.GetGroupId("b"), 3);
    // The test is open by now, but the player registered before it began, and that is what counts.
    EXPECT_EQ(tests.GetGroupId("later"), -1);
    // One second past the three days that b_amazon allows from the registration on Monday at
    // 10:00:00, and past the end date of a_amazon.
    SetClock("2025-03-27 10:00:01");
    tests.CheckOutofDataABTests();
    // Reads the stored tests again, to show that the expired ones are gone from the disk as well.
    tests.LoadABTests();
    EXPECT_THAT(tests.ProcessingABTests(), IsEmpty());
}

class ConsoleCommands : public PlayerFixture {
protected:
    ConsoleCommands() { GMCommand::RegisterAll(); }

    // Fails the test when the command is refused, but still returns the output. It is static so
    // that bodies without captures, such as those given to Launch, can call it.
    static std::string Do(const std::string& line) {
        const Console::Result result = Console::Instance().Execute(line);
        EXPECT_TRUE(result.ok) << line << ": " << result.output;
        return result.output;
    }
};

TEST_F(ConsoleCommands, SetTheLevelAndGrantGoods) {
    Start();
    Listen({NotiName::UPDATE_LEVEL_TEXT, NotiName::UPDATE_COIN_VIEW});
    // The level is read when the event arrives, so "restart at 6001" proves that it was set before
    // the restart was announced.
    EventManager::Register<GameEvents::GameRestart>().Subscribe(
        Owner::Process(), [&](auto) { mHeard.push_back(fmt::format("restart at {}", Player().CurLevel())); });
    GameManager::Instance().SetTmpRandomLevel(12);  // The layout of the board that was in play.
    for (const char* line : {"EnterLevel 7000", "AddCoins 500", "AddItem 2", "PassStage 0"}) Do(line);
    EXPECT_THAT(mHeard, ElementsAre("update.level.text", "restart at 6001", "update.coin.view"));
    EXPECT_EQ(GameManager::Instance().TmpRandomLevel(), -1) << "the endless board must draw a layout";
    GameManager::Instance().SetTmpRandomLevel(12);
    // 6002 is cut to 6001, the level already in play, so this counts as a restart and not as a new
    // level.
    Do("EnterLevel 6002");
    EXPECT_EQ(GameManager::Instance().TmpRandomLevel(), 12) << "a restart keeps the layout";
    EXPECT_EQ(Player().Coins(), 500);
    EXPECT_EQ(Player().LightItemNum(), 5);
    EXPECT_EQ(PassManager::Instance().ComputeCurrentProgress(), 30);
    Do("CancelPass");
    EXPECT_EQ(Player().CurPassScore(), 0);
}

TEST_F(ConsoleCommands, ImpossibleArgumentsAreRefusedAndHugeOnesDoNotOverflow) {
    Start(kMonday, 50);
    // 2025 is no leap year, so 29 February is as impossible as month 13. A refused command must
    // leave the level and the calendar as they were.
    for (const char* line :
         {"EnterLevel 0", "GotoChallenge 2025 2 29", "GotoChallenge 2025 13 1", "GotoChallenge 99999 1 1"}) {
        EXPECT_THAT(Console::Instance().Execute(line).output, HasSubstr("There is no")) << line;
    }
    EXPECT_EQ(Player().CurLevel(), 50);
    EXPECT_FALSE(CalendarChallengeManager::Instance().HasEnterDate());

    // The second INT32_MAX meets a value already at the limit, where a plain 32-bit sum would
    // overflow. The first INT32_MIN then gives 1,000,000,000 - 2,147,483,648 = -1,147,483,648,
    // which is held at the lower limit.
    for (const int amount : {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN}) {
        for (const char* command : {"AddCoins", "PassStage", "AddEventProgress", "TimeOffset"}) {
            Do(fmt::format("{} {}", command, amount));
        }
        EXPECT_THAT((std::vector{Player().Coins(), Player().CurPassScore(), TimeTool::timeOffset,
                                 ActivityManager::Instance().GetGoldenRushCollectNum()}),
                    testing::Each(amount > 0 ? 1'000'000'000 : -1'000'000'000));
    }
}

TEST_F(ConsoleCommands, TheTimeOffsetIsStoredButNotAppliedAtTheNextStart) {
    // The offsets add up to two days, from the 24th to the 26th. Nothing is saved on leaving, so
    // the command has to store its offset itself.
    Launch(kMonday, 0, [] {
        Do("TimeOffset 86400");
        Do("TimeOffset 86400");
        EXPECT_EQ(TimeTool::GetCurTimeStamp(), At("2025-03-26 10:00:00"));
    });
    Start();
    EXPECT_EQ(TimeTool::GetCurTimeStamp(), At(kMonday));
    // One more second goes on top of the stored two days, not on zero, so the clock jumps to the
    // 26th.
    Do("TimeOffset 1");
    EXPECT_EQ(TimeTool::GetCurTimeStamp(), At("2025-03-26 10:00:01"));
}

TEST_F(ConsoleCommands, ChangeGroupTakesOnlyTheGroupsThatExist) {
    Start();
    // With no test joined there is nothing to change: the command succeeds with no output and
    // writes no file.
    EXPECT_EQ(Do("ChangeGroup 5"), "");
    EXPECT_FALSE(Files::Exists(mFolder.Path("/TestData")));
    ABTestManager::Instance().AddNewABTest("t", "", {100}, 0, 0);
    EXPECT_EQ(Do("ChangeGroup 2"), "<color=yellow><size=30><b>ABTestName: t Group:2\n</b></size></color>");
}

}  // namespace
}  // namespace TileGame::Scripts
