/*
 * Registers console commands that change the running game for testing. Each command is a small
 * function that hands its arguments to the manager or player record that owns the state, then
 * sends the notices the screens need. Amounts added to counters are first limited so that they
 * cannot overflow. Arguments that name a level, date or group outside the allowed range are
 * refused before anything changes.
 */
#include "player/GMCommand.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/console/Console.h"
#include "framework/core/EventManager.h"
#include "framework/core/GameFacade.h"
#include "framework/core/LogManager.h"
#include "framework/ui/UIManager.h"
#include "game/GameEvents.h"
#include "game/ItemManager.h"
#include "game/board/RootGameView.h"
#include "game/play/GameManager.h"
#include "player/ABTestManager.h"
#include "player/ActivityManager.h"
#include "player/CalendarChallengeManager.h"
#include "player/PassManager.h"
#include "player/UserProxy.h"
#include "services/ads/GameAdsManager.h"

namespace TileGame::Scripts::GMCommand {

namespace {

constexpr int kLastABGroup = 4;

/// Keeps a counter far enough from the ends of `int` that the game can go on adding to it.
int Limited(int64_t value) {
    // Two values at this limit add up to 2,000,000,000, which still fits in a 32-bit `int`.
    constexpr int64_t kLimit = 1'000'000'000;
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

int LimitedSum(int counter, int amount) {
    // Widened to 64 bits before adding, since the sum of two `int` values could overflow before
    // the clamp saw it.
    return Limited(int64_t{counter} + amount);
}

/// As much of `amount` as the counter can take.
int LimitedStep(int counter, int amount) {
    // For managers that take an addition, not a new value. With the counter at 999,999,990 and an
    // amount of 50 the step is 10, so the counter ends exactly at the limit.
    return LimitedSum(counter, amount) - Limited(counter);
}

void WinLevel() {
    GameManager::Instance().DiscardTiles();
    // Leaves the verdict to the game's own check, so the win follows the usual path; the tiles
    // must be discarded before it looks.
    GameManager::Instance().CheckGameResult();
}

void EnterLevel(int level) {
    // Thrown before the player record is touched, so a refused level leaves the current game as it
    // was.
    if (level < 1) throw std::invalid_argument(fmt::format("There is no level {}", level));
    const int before = Player().CurLevel();
    Player().SetCurLevel(level);
    // Another level deals a board of its own, and above the last level draws a layout to replay: it must not
    // replay the layout of the board that was in play. The same level is a restart, which keeps it.
    if (Player().CurLevel() != before) GameManager::Instance().SetTmpRandomLevel(-1);
    GameFacade::Instance().SendNotification(NotiName::UPDATE_LEVEL_TEXT);
    // Sent last, because the restart must find the new level and the cleared layout already in
    // place.
    EventManager::Send<GameEvents::GameRestart>();
}

void AddItem(uint16_t num) {
    constexpr ItemType kItems[] = {ItemType::Bomb, ItemType::Hint, ItemType::Shuffle, ItemType::Light};
    // All four items are added before the first notice goes out, so a listener that reads the
    // other counts sees them final too.
    for (const ItemType item : kItems) ItemManager::Instance().AddItem(item, num);
    for (const ItemType item : kItems)
        GameFacade::Instance().SendNotification(NotiName::UPDATE_ITEM_INFO, item);
}

void AddCoins(int num) {
    Player().SetCoins(LimitedSum(Player().Coins(), num));
}

void SetBoxProgress(int boxProg) {
    // Sets the count outright, unlike the commands that add to one.
    Player().SetBoxOpenCount(Limited(boxProg));
}

/// 0 goes straight to the last stage.
void PassStage(int score) {
    PassManager& pass = PassManager::Instance();
    // A negative score takes points away, within the same limit.
    score == 0 ? pass.MaxScore() : pass.UpdatePassScore(LimitedStep(Player().CurPassScore(), score));
}

void CancelPass() {
    PassManager::Instance().ResetLast();
}

void AddEventProgress(int pro) {
    ActivityManager& activities = ActivityManager::Instance();
    // Without an open golden rush the total reads 0 and the update is ignored, so the command does
    // nothing.
    activities.UpdateGoldenRushCollectNum(LimitedStep(activities.GetGoldenRushCollectNum(), pro));
}

void GotoChallenge(int year, int month, int day) {
    const TimeTool::Date date{year, month, day};
    if (!TimeTool::IsRealDate(date)) throw std::invalid_argument("There is no date " + date.ToString());
    // The date must be set before the game starts: recording the start of a daily challenge throws
    // when there is none.
    CalendarChallengeManager::Instance().SetHasEnterDate(date);
    GameManager::Instance().SetGameType(GameType::Calendar);
    EventManager::Send<GameEvents::ChangeGameBg>();
    RootGameView::Instance()->StartGame(false);
    UI::Windows().CloseUIWindow(UI::WindowKeys::CalendarChallengeView, UI::kInstant);
    UI::Windows().CloseUIWindow(UI::WindowKeys::HomePageUI, UI::kInstant);
}

void ClearChallengeData() {
    EventManager::Send<GameEvents::ClearChallenge>();
}

/// Adds to the stored offset, which a restart keeps but does not apply.
void TimeOffset(int timeOffset) {
    Player().SetTimeOffset(LimitedSum(Player().TimeOffset(), timeOffset));
}

void ShowTest() {
    std::string lines;
    for (const ABTestParam& test : ABTestManager::Instance().ProcessingABTests()) {
        lines += fmt::format("ABTestName: {} Group:{}\n", test.abTestName, test.groupId);
    }
    // Written as one entry, so the tags wrap the whole list; with no active test only the tags are
    // sent.
    Console::Instance().Write("<color=yellow><size=30><b>" + lines + "</b></size></color>");
}

void ChangeGroup(int groupId) {
    if (groupId < 0 || groupId > kLastABGroup) return Log::Error("groupId too small or too big...");
    ABTestManager::Instance().ChangeABTest(groupId);
    // Lists the tests again, so the tester sees the groups that are now in force.
    ShowTest();
}

void ChangeInterBidLevel(int bidLevel) {
    Player().SetCurInterBidLevel(bidLevel);
}

void OutputLayout() {
    std::string kinds;
    // Tile types in the manager's order, each followed by a comma: 3, 7 and 3 give "3,7,3,".
    for (const Tile* tile : GameManager::Instance().GetAllTiles()) kinds += fmt::format("{},", tile->Type());
    LogManager::LogError(kinds);
}

/// The language always follows the system's.
void ChangeLang(const std::string& /*lang*/) {}

void ShowAdInformation() {
    GameAdsManager::Instance().ShowCurAdInformation();
}

void ShowInterAdsFailed() {
    GameAdsManager::Instance().ShowInterAdFailed();
}

}  // namespace

// The string is the command's name in the console, and it matches the function's name throughout.
// A new command needs its function above and a line here.
void RegisterAll() {
    Console& console = Console::Instance();
    console.Register("WinLevel", WinLevel);
    console.Register("EnterLevel", EnterLevel);
    console.Register("AddItem", AddItem);
    console.Register("AddCoins", AddCoins);
    console.Register("SetBoxProgress", SetBoxProgress);
    console.Register("PassStage", PassStage);
    console.Register("CancelPass", CancelPass);
    console.Register("AddEventProgress", AddEventProgress);
    console.Register("GotoChallenge", GotoChallenge);
    console.Register("ClearChallengeData", ClearChallengeData);
    console.Register("TimeOffset", TimeOffset);
    console.Register("ChangeGroup", ChangeGroup);
    console.Register("ShowTest", ShowTest);
    console.Register("ChangeInterBidLevel", ChangeInterBidLevel);
    console.Register("OutputLayout", OutputLayout);
    // Registered although its function does nothing, so the console still knows the name.
    console.Register("ChangeLang", ChangeLang);
    console.Register("ShowAdInformation", ShowAdInformation);
    console.Register("ShowInterAdsFailed", ShowInterAdsFailed);
}

}  // namespace TileGame::Scripts::GMCommand
