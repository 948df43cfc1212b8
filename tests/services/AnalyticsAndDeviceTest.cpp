/*
 * Runs the analytics and device services in the real start scene and checks what they would have
 * sent. Results are read from the events the fixture gathers in `mEvents` and `mLastParameters`,
 * from the journals behind `Noted`, from the reminder file on disk and from the captured log.
 * `StandIn` scripts the platform's answers, so it has to come before the call that depends on
 * them. Journals and gathered events grow through a test, which makes the order of steps part of
 * many expectations. The fixture's `TearDown` also fails a test that left an entry in `Problems`.
 */
#include <set>

#include "engine/core/Files.h"
#include "engine/store/SaveStore.h"
#include "framework/cipher/Encrypter.h"
#include "framework/core/EventManager.h"
#include "game/GameEvents.h"
#include "game/play/GameManager.h"
#include "platform/notifications/NotificationCenter.h"
#include "services/ServicesFixture.h"
#include "services/analytics/AdjustManager.h"
#include "services/analytics/FacebookManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/device/BasePlatform.h"
#include "services/device/MailLink.h"
#include "services/device/NativeManager.h"
#include "services/device/Network.h"
#include "services/device/RateController.h"

namespace TileGame::Scripts {
namespace {

using namespace testing;
using engine::Value;

class Analytics : public ServicesFixture {
protected:
    static GameLogManager& Catalogue() { return GameLogManager::Instance(); }
    static Texts SocialEvents() { return Noted("facebook", "event", "name"); }

    // Keeps the map's own order, which the first test needs: it expects "level_id" before "score"
    // and "version" before "tag", not a sorted list.
    static Texts KeysOf(const Value& map) {
        Texts keys;
        for (const auto& [key, value] : map.AsMap()) keys.push_back(key);
        return keys;
    }
};

TEST_F(Analytics, OwnParametersComeBeforeTheBaseOnesAndNothingReachesTheService) {
    GameManager::Instance().SetGameType(GameType::Normal);
    Catalogue().SendWinGameLog();
    EXPECT_THAT(KeysOf(mLastParameters),
                ElementsAre("level_id", "score", "use_hints", "use_bombs", "use_shuffles", "use_flashlights",
                            "mode", "spend_time", "step", "endblock", "auto_shuffles", "user_id",
                            "register_time", "version", "tag"));
    EXPECT_EQ(mLastParameters["user_id"], Player().UserId());
    EXPECT_EQ(mLastParameters["tag"], "-1");

    // Compared as a prefix, since the text goes on with further parameters that this check leaves
    // open.
    Catalogue().SendUseToolsLog(2, 1);
    EXPECT_THAT(mLastParameters.ToJson(),
                StartsWith(R"({"tool_id":2,"use_count":1,"level_id":1,"res_flashlights":3,"res_hints":3,)"
                           R"("res_bombs":3,"res_shuffles":3,"mode":1,)"));
    Catalogue().LogSoundState(false);
    // `mLastParameters` is replaced at every event, so an empty map means that the sound event
    // carried no parameters, not even the base ones.
    EXPECT_THAT(KeysOf(mLastParameters), IsEmpty());
    EXPECT_THAT(mEvents, ElementsAre("WinGame", "UseTools", "click_sound_off"));
    EXPECT_THAT(Noted("firebase", "event"), IsEmpty());
}

TEST_F(Analytics, TheLevelIdDependsOnTheEventAndTheKindOfGame) {
    // Sends one event and returns its level id as JSON, which keeps the number 6001 apart from the
    // text "6001" in quotes. The operation must assemble its event before it returns, or the id of
    // the previous one would be read.
    const auto levelId = [this](auto operation, auto... arguments) {
        (Catalogue().*operation)(arguments...);
        return mLastParameters["level_id"].ToJson();
    };
    GameManager::Instance().SetGameType(GameType::Normal);
    Player().SetCurLevel(6000);
    EXPECT_EQ(levelId(&GameLogManager::SendStartNewGameLog), "6000");
    // The border for the start event: 6000 is sent unchanged, 6001 becomes 999999. The unlock and
    // activity events still send 6001, the first as a number, the second as text.
    Player().SetCurLevel(6001);
    EXPECT_EQ(levelId(&GameLogManager::SendStartNewGameLog), "999999");
    EXPECT_EQ(levelId(&GameLogManager::SendPassUnlockLog, 3), "6001");
    EXPECT_EQ(levelId(&GameLogManager::SendActivityProcessUpdateLog, "rush"), R"("6001")");

    GameManager::Instance().SetGameType(GameType::Calendar);
    // In a calendar game the entered date replaces the level in the win and failure events,
    // without leading zeros: 7 March gives 2025.3.7.
    CalendarChallengeManager::Instance().SetHasEnterDate(TimeTool::Date{2025, 3, 7});
    EXPECT_EQ(levelId(&GameLogManager::SendWinGameLog), R"("2025.3.7")");
    EXPECT_EQ(mLastParameters["mode"], 2);
    EXPECT_EQ(levelId(&GameLogManager::SendFailedGameLog), R"("2025.3.7")");
    // Within the same calendar game a win reports mode 2 and a failure mode 1.
    EXPECT_EQ(mLastParameters["mode"], 1);

    // A purchase click keeps the player's level even in a calendar game.
    EXPECT_EQ(levelId(&GameLogManager::SendPurchaseClickLog, "pack", 4.99f), "6001");
    Catalogue().SendPurchaseSuccessLog("pack", 4.99f);
    AdjustManager::Instance().TrackPayment("", 4.99f, "unsent");
    // Fatal on purpose: entries 0 and 1 are indexed below and would be read out of range if the
    // journal were shorter.
    ASSERT_THAT(Noted("adjust", "event", "token"), ElementsAre("h2xk8n", "z5tr1w"));
    const auto attributed = Noted("adjust", "event");
    EXPECT_THAT(
        attributed[0].fields["parameters"].ToJson(),
        EndsWith(
            R"("version":"1.4.3.0","tag":"-1","product_id":"pack","price":"4.99","level_id":"2025.3.7"})"));
    // The two attributed events differ in their level id: the first carries the calendar date, the
    // second the player's level.
    EXPECT_EQ(attributed[1].fields["parameters"]["level_id"], "6001");
}

TEST_F(Analytics, MilestonesAreSentOnceAndOnlyOnTheirDayOrLevel) {
    // The service is started first because social events reach the journal only after a successful
    // start.
    FacebookManager::Instance()->Init();
    Frame::Run(1);
    // Counted in spans of 24 hours from registration, 36 and 40 lie in the second, 90 in the
    // fourth, 100 and 110 in the fifth and 200 in the ninth. The doubled spans show that a
    // milestone is not sent again.
    for (const int hours : {0, 36, 40, 90, 100, 110, 200}) {
        Clock::Simulate(Player().RegTimeStamp() + hours * 3600);
        Catalogue().SendGuideLog("NewRegister");
        Catalogue().SendLoginLog();
    }
    for (const int level : {10, 11, 500}) {
        Player().SetCurLevel(level);
        Catalogue().SendWinLevelLog();
    }
    // Seven rounds and three wins leave five events: level 11 adds none. Levels 10 and 500 have
    // events of their own, yet the social list holds a single achievement.
    EXPECT_THAT(mEvents, ElementsAre("NewRegister", "Login_2D", "Login_5D", "ShowWinGameLevel10",
                                     "ShowWinGameLevel500"));
    EXPECT_THAT(SocialEvents(),
                ElementsAre("fb_mobile_complete_registration", "fb_mobile_achievement_unlocked"));
}

TEST_F(Analytics, SocialEventsOutlastAFailedStartAndGoOutOnceInOrder) {
    // A full pause and resume, followed by a run of the frame loop so that whatever the resume set
    // going can finish.
    const auto resume = [] {
        Application::Instance().SetPaused(true);
        Application::Instance().SetPaused(false);
        Frame::Run(1);
    };
    FacebookManager& social = *FacebookManager::Instance();
    StandIn("facebook.starts", false);
    social.Init();
    for (const char* key : {"first", "", "second"}) social.FBLogEvent(key);
    Frame::Run(1);
    // Asking for the saved events while the service is down must neither send nor drop them; they
    // are expected in full further down.
    social.SendSaveFacebookEvent();
    EXPECT_THAT(SocialEvents(), IsEmpty());

    StandIn("facebook.starts", true);
    resume();
    social.FBLogEvent("third");
    // The second resume would expose a queue that is not emptied after sending, as the earlier
    // names would then appear twice.
    resume();
    EXPECT_THAT(SocialEvents(), ElementsAre("first", "second", "third"));
    EXPECT_THAT(Noted("facebook", "activate"), SizeIs(2));
}

TEST_F(Analytics, TheAnalyticsServiceIsReadyOnlyWithItsDependencies) {
    // The failing status comes second, so the same manager must also give up a readiness it had
    // already reached.
    for (const char* status : {"Available", "UnavailableMissing"}) {
        StandIn("firebase.dependencyStatus", status);
        FirebaseManager::Instance()->Init();
        Frame::Run(0);
        // `std::string` makes this a comparison of text; two `const char*` would be compared by
        // address.
        EXPECT_EQ(FirebaseManager::Instance()->IsFirebaseInitSucceed(), status == std::string("Available"));
    }
}

TEST_F(Analytics, AJournalForgetsItsOldestEntries) {
    // The bound is inclusive, so one entry more than the capacity is written. Token "0" is pushed
    // out and "1" becomes the oldest.
    for (size_t i = 0; i <= platform::Journal::kCapacity; ++i)
        AdjustManager::Instance().TrackEvent(std::to_string(i));
    const Texts tokens = Noted("adjust", "event", "token");
    EXPECT_EQ(tokens.size(), platform::Journal::kCapacity);
    EXPECT_EQ(tokens.front(), "1");
}

class Device : public ServicesFixture {
protected:
    // Reads the schedule back from disk. A missing file counts as an empty list, so callers cannot
    // tell the two apart.
    static Value::List Reminders() {
        const auto text = Files::Read(Application::Instance().persistentDataPath +
                                      platform::NotificationCenter::kScheduleFile);
        return text ? Value::FromJson(*text)["reminders"].AsList() : Value::List();
    }

    // The count has to be taken between the two calls, because resuming empties the schedule. The
    // application is left running.
    static size_t RemindersOfAPause() {
        Application::Instance().SetPaused(true);
        const size_t count = Reminders().size();
        Application::Instance().SetPaused(false);
        return count;
    }
};

TEST_F(Device, APauseSchedulesSixtyRemindersAndAResumeLeavesNone) {
    Player().SetPopNoti(true);
    // Half an hour before midnight, so the first reminder falls on the next morning. Sixty
    // reminders from 21 March to 4 April make four a day on average, and the last still fires at
    // 20:00 by the local clock.
    SetClock("2025-03-20 23:30:00");  // Summer time begins within the 15 days.
    Application::Instance().SetPaused(true);
    const Value::List reminders = Reminders();
    ASSERT_EQ(reminders.size(), 60u);
    EXPECT_EQ(reminders.front()["fireTime"], At("2025-03-21 09:00:00"));
    EXPECT_EQ(reminders.back()["fireTime"], At("2025-04-04 20:00:00"));
    EXPECT_EQ(reminders.back()["intentData"], "from_noti_click");
    // Titles are drawn without repetition in runs of 21: indices 0 to 20 and 21 to 41 are checked,
    // the remaining 18 reminders are not.
    for (const size_t bag : {0, 21}) {
        std::set<std::string> titles;
        for (size_t i = bag; i < bag + 21; ++i) titles.insert(reminders[i]["title"].AsString());
        EXPECT_EQ(titles.size(), 21u);
    }

    Application::Instance().SetPaused(false);
    EXPECT_THAT(Reminders(), IsEmpty());
}

TEST_F(Device, RemindersNeedAFirstGameTheSystemsLeaveAndThePlayersSwitch) {
    EXPECT_EQ(RemindersOfAPause(), 0u);
    Player().SetPopNoti(true);
    StandIn("android.notificationsAllowed", false);
    EXPECT_EQ(RemindersOfAPause(), 0u);
    StandIn("android.notificationsAllowed", true);
    // Fills the schedule by hand before the pause. If the pause appended to it, the count would
    // exceed 60.
    NativeManager::Instance().AddLocalNoti();
    EXPECT_EQ(RemindersOfAPause(), 60u) << "replaced, not added to";
    Player().SetNotiOpened(false);
    EXPECT_EQ(RemindersOfAPause(), 0u);
}

class ApiLevel : public Device, public WithParamInterface<int> {
protected:
    // Set in the constructor because GoogleTest runs it before `SetUp`, so the start scene already
    // sees this level.
    ApiLevel() { StandIn("android.apiLevel", GetParam()); }
};

// The last level without the request and the first with it.
INSTANTIATE_TEST_SUITE_P(Device, ApiLevel, Values(32, 33));

TEST_P(ApiLevel, ThePermissionIsAskedForFrom33) {
    NativeManager::Instance().RequestNotificationPermissionOnAndroid13();
    Frame::Run(0);
    EXPECT_THAT(Noted("android", "permission"), SizeIs(GetParam() >= 33 ? 1 : 0));
}

TEST_F(Device, TheSupportMailIsPercentEncoded) {
    std::string link;
    Application::Instance().openUrl = [&](const std::string& url) { link = url; };
    // Left raw, the "&" and "=" in this id would end the body and add a cc field to the link; they
    // must arrive as %26 and %3D.
    Player().SetUserId("a1&cc=x");
    NativeManager::Instance().SendEmail();
    EXPECT_EQ(
        link,
        "mailto:support@example.com?subject=Tessaly%20Support%21&body=platform%3AAndroid%20ver%3A1.4.3.0"
        "%20userid%3Aa1%26cc%3Dx%0A%20I%20need%20some%20help.%20My%20question%20is%3A%20");
}

TEST(MailLinks, LeaveOnlyLettersDigitsAndTheUnreservedMarksUnencoded) {
    // Each byte of a letter beyond ASCII, and of every mark that a link or a mail header could read.
    EXPECT_EQ(MailLink("a@example.com", "Az09-._~", "\u00e9 /?&=#+%\n\x7f\x01"),
              "mailto:a@example.com?subject=Az09-._~&body=%C3%A9%20%2F%3F%26%3D%23%2B%25%0A%7F%01");
}

TEST_F(Device, UserIdsAreDistinctHexadecimalNumbers) {
    std::set<std::string> ids;
    for (int i = 0; i < 100; ++i) ids.insert(BasePlatform::Instance().GetUdid());
    // The set drops duplicates, so a size of 100 proves the ids distinct. The pattern allows 1 to
    // 16 digits with no leading zero, which also rules out the id "0".
    EXPECT_THAT(ids, AllOf(SizeIs(100), Each(MatchesRegex("[1-9a-f][0-9a-f]{0,15}"))));
}

TEST_F(Device, TheRatePromptOpensOnlyAtLevelNineAndUntilThePlayerHasRated) {
    RateController& rate = RateController::Instance();
    rate.Init();
    int callbacks = 0;
    const auto opens = [&](int level) {
        Player().SetCurLevel(level);
        return rate.CheckRateOpen([&] { ++callbacks; });
    };
    EXPECT_FALSE(opens(8));
    EXPECT_TRUE(opens(9));
    EXPECT_FALSE(opens(10));
    Player().SetPopRate(true);
    EXPECT_FALSE(opens(9));
    // Covers the four calls so far; a further call placed above this line could change the count.
    EXPECT_EQ(callbacks, 2);

    // Clears the earlier reason for refusal, so that only the event can account for the next one.
    Player().SetPopRate(false);
    EventManager::Send<GameEvents::RecordHasRate>();
    EXPECT_FALSE(opens(9));
    // The default is true, so reading false proves that a value was stored. The record is false
    // once the player has rated.
    EXPECT_FALSE(SaveStore::Load(RateController::RECORD_HAS_RATE, true));
}

TEST_F(Device, MoreThanThreeSavedClosesEndTheRatePrompt) {
    Player().SetCurLevel(9);
    for (const int closes : {3, 4}) {
        // Saved before `Init` in both rounds, so the controller starts from this count: three
        // closes still allow the prompt, four do not.
        SaveStore::Save(RateController::CUR_CLOSE_COUNT, closes);
        RateController::Instance().Init();
        EXPECT_EQ(RateController::Instance().CheckRateOpen(), closes == 3);
    }
}

TEST_F(Device, TheReviewFlowLaunchesOnlyWithATicket) {
    // The unavailable case must run first: the journal keeps its entries, and a launch from the
    // other round would still be counted.
    for (const bool available : {false, true}) {
        StandIn("review.available", available);
        RateController::Instance().OpenGoogleInAppReview();
        Frame::Run(1);
        EXPECT_THAT(Noted("review", "launch"), SizeIs(available ? 1 : 0));
    }
}

TEST_F(Device, TheEnvelopeEnciphersTheRequestWithItsSender) {
    Player().SetUserId("user");
    Application::Instance().deviceId = "device";
    const std::string envelope = Network::MakeEncodedData(Value::Map{{"note", "a b"}});
    EXPECT_THAT(envelope, StartsWith(R"({"apiVersion":2,"debug":0,"content":")"));
    // The content is compared after deciphering, which also fixes the order of the sender's fields
    // ahead of the data.
    EXPECT_EQ(Encrypter().Decrypt(Value::FromJson(envelope)["content"].AsString()),
              R"({"userId":"user","clientId":"device","version":"122","gameVersion":"122",)"
              R"("deployPlatform":"Android","data":{"note":"a b"}})");
    EXPECT_TRUE(SessionHelper::IsIgnoreSessionUrl("https://example.com/api/version"));
    // One more path segment is enough to lose the exemption.
    EXPECT_FALSE(SessionHelper::IsIgnoreSessionUrl("https://example.com/api/version/2"));
}

TEST_F(Device, OnlyASoundReplyReachesItsCallback) {
    // Builds a reply with enciphered content. `more` is spliced in behind it unchanged, so it must
    // bring its own leading comma.
    const auto reply = [](std::string_view content, std::string_view more = "") {
        return fmt::format(R"({{"content":"{}"{}}})", Encrypter().Encrypt(content), more);
    };
    Texts heard;
    const auto hear = [&](const Value& content, const std::optional<std::string>& error) {
        heard.push_back(content.ToJson() + error.value_or(""));
    };
    CaptureLog();
    // The cases move inwards: text that is no JSON object, content that is absent, of the wrong
    // type or undecipherable, then content that deciphers to something other than an object. In
    // the last one the content is fine, but the outer reply carries an error.
    const Texts failures = {"",
                            "{",
                            "[]",
                            "{}",
                            R"({"content":7})",
                            R"({"content":"!"})",
                            R"({"content":"AAAA"})",
                            reply("no json"),
                            reply("[1]"),
                            reply("{}", R"(,"error":5)")};
    for (const std::string& text : failures) Network::ResponseHandle(text, hear);
    EXPECT_THAT(heard, IsEmpty());
    // Exactly one line for each failure, checked before the good replies below are handled.
    EXPECT_THAT(mLog, AllOf(SizeIs(failures.size()), Each(StartsWith("NetWork ERROR:"))));

    Network::ResponseHandle(reply(R"({"coins":3})"), hear);
    // An error inside the content does reach the callback, together with the content. It need not
    // be text: the list arrives as "[9]", which `hear` appends to the JSON.
    Network::ResponseHandle(reply(R"({"error":[9]})"), hear);
    EXPECT_THAT(heard, ElementsAre(R"({"coins":3})", R"({"error":[9]}[9])"));
}

}  // namespace
}  // namespace TileGame::Scripts
