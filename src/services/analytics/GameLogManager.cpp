/*
 * Turns game happenings into named analytics events. Each operation collects its values from the
 * player record, the running game or its arguments and passes them to `Send`, which adds the base
 * parameters, tells the observers and then calls the sink. Purchases also go to Adjust as a flat
 * list of texts, and some milestones to Facebook. Values are read at the moment of the call, so
 * callers must log before they reset or advance the state that an event describes.
 */
#include "services/analytics/GameLogManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Settings.h"
#include "framework/time/TimeTool.h"
#include "game/GameTypes.h"
#include "game/play/GameManager.h"
#include "player/ABTestManager.h"
#include "player/CalendarChallengeManager.h"
#include "player/GlobalInfo.h"
#include "player/UserProxy.h"
#include "services/analytics/AdjustManager.h"
#include "services/analytics/FacebookManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/device/NativeManager.h"

namespace TileGame::Scripts {
namespace {

// Levels up to this one report their own number and all later ones share `kEndlessLevelId`: 6000
// is sent as 6000, 6001 as 999999.
constexpr int kLastLevelWithOwnId = 6000;
constexpr int kEndlessLevelId = 999999;
constexpr int kNormalMode = 1;
constexpr int kOtherMode = 2;
// Must stay in ascending order, because `SendWinLevelLog` looks levels up with a binary search.
constexpr int kWinMilestones[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 30, 40, 50, 100, 200, 300, 400, 500};
// Ascending for the same reason; `SendLoginLog` searches it.
constexpr int kLoginMilestoneDays[] = {2, 3, 5, 7, 14, 30};

/// The milestones that the social service hears of, and its names for them.
constexpr std::pair<std::string_view, const char*> kSocialEvents[] = {
    {"NewRegister", "fb_mobile_complete_registration"},
    {"Login_2D", "fb_mobile_achievement_unlocked"},
};

// A milestone that is not in the table is passed over. No readiness test is needed here, since
// `FBLogEvent` queues what it cannot send yet.
void TellSocialService(std::string_view milestone) {
    for (const auto& [key, socialEvent] : kSocialEvents) {
        if (key != milestone) continue;
        if (FacebookManager* social = FacebookManager::Instance()) social->FBLogEvent(socialEvent);
    }
}

GameType RunningGameType() {
    return GameManager::Instance().GameType();
}

// Every game type other than the normal one, the daily challenge included, reports 2.
int Mode() {
    return RunningGameType() == GameType::Normal ? kNormalMode : kOtherMode;
}

std::string ABTestTag() {
    return ABTestManager::Instance().GetActiveABTestGroupTag();
}

/// The date of the daily challenge being played, or else the current level.
std::string LevelText() {
    if (RunningGameType() != GameType::Calendar) return std::to_string(Player().CurLevel());
    // Uses today's date when no challenge date has been entered.
    return CalendarChallengeManager::Instance().HasEnterDate().value_or(TimeTool::Date()).ToStringWithDot();
}

// The type of the value depends on the game: a daily challenge sends its date as text, the other
// games send an integer.
FirebaseParameterWrapper LevelId() {
    if (RunningGameType() == GameType::Calendar) return {"level_id", LevelText()};
    const int level = Player().CurLevel();
    return {"level_id", level > kLastLevelWithOwnId ? kEndlessLevelId : level};
}

// Puts the player's four item counts between two groups of parameters. `SendUseToolsLog` thus
// yields tool, count and level, then the four item counts, then the mode. `first` is a copy, so
// the caller's list stays as it was.
EventParameters WithItemCounts(EventParameters first, const EventParameters& last = {}) {
    first.insert(first.end(), {{"res_flashlights", Player().LightItemNum()},
                               {"res_hints", Player().HintItemNum()},
                               {"res_bombs", Player().BombItemNum()},
                               {"res_shuffles", Player().ShuffleItemNum()}});
    first.insert(first.end(), last.begin(), last.end());
    return first;
}

}  // namespace

void GameLogManager::Init() {
    GetFirebaseBaseParameters();
}

// A snapshot taken at `Init`: a user id or test group that changes later does not reach these
// parameters until `Init` runs again. `AddBaseAdjustParam` reads the same four values at each call
// instead.
void GameLogManager::GetFirebaseBaseParameters() {
    firebaseBaseParam = {{{"user_id", Player().UserId()},
                          {"register_time", Player().RegTimeStamp()},
                          {"version", GlobalInfo::versionName},
                          {"tag", ABTestTag()}}};
}

void GameLogManager::AddBaseAdjustParam(std::vector<std::string>& list) const {
    // The list is flat, so each key must be followed at once by its value; a text added or left
    // out alone would shift every pair after it.
    list.insert(list.end(), {"user_id", Player().UserId(),                              //
                             "register_time", std::to_string(Player().RegTimeStamp()),  //
                             "version", std::string(GlobalInfo::versionName),           //
                             "tag", ABTestTag()});
}

// `own` is a copy that grows by the four base parameters: Payment, with one of its own, goes out
// with five, while an event without any goes out bare. Observers are told first, and are told even
// when there is no sink.
void GameLogManager::Send(std::string_view name, EventParameters own) {
    if (!own.empty()) own.insert(own.end(), firebaseBaseParam.begin(), firebaseBaseParam.end());
    onEventAssembled.Emit(std::string(name), own);
    if (FirebaseManager* sink = FirebaseManager::Instance()) sink->LogFirebaseEvent(name, own);
}

// Game play.

void GameLogManager::SendStartNewGameLog() {
    Send("StartNewGame", {{"is_sound_on", Player().SoundOpened()},
                          {"is_music_on", Player().MusicOpened()},
                          LevelId(),
                          {"is_shuffle_on", Player().AutoShuffleOpened()},
                          {"is_push_open", NativeManager::Instance().AreNotificationsEnabled()},
                          {"mode", Mode()}});
}

void GameLogManager::SendContinueGameLog() {
    Send("ContinueGame", {LevelId(), {"mode", Mode()}});
}

// Reads the score, the counters and the remaining tiles from the live game, so it must run before
// the next game resets them. The caller chooses the mode: a win passes that of the running game,
// the other results pass the normal one.
void GameLogManager::SendGameResult(std::string_view name, int mode) {
    GameManager& game = GameManager::Instance();
    const SingleUseData& counters = game.SingleUseData();
    Send(name, {LevelId(),
                {"score", game.Score()},
                {"use_hints", counters.useHintNum},
                {"use_bombs", counters.useBombNum},
                {"use_shuffles", counters.useShuffleNum},
                {"use_flashlights", counters.useLightNum},
                {"mode", mode},
                {"spend_time", double{game.GameTime()}},
                {"step", counters.clearNumPairs},
                {"endblock", game.GetAllLeftTilesNum()},
                {"auto_shuffles", counters.autoShuffles}});
}

void GameLogManager::SendWinGameLog() {
    SendGameResult("WinGame", Mode());
}

void GameLogManager::SendFailedGameLog() {
    SendGameResult("FailedGame", kNormalMode);
}

void GameLogManager::SendRealFailedGameLog() {
    SendGameResult("RealFailedGame", kNormalMode);
}

void GameLogManager::SendRetryGameLog() {
    SendGameResult("RetryGame", kNormalMode);
}

void GameLogManager::SendWinLevelLog() {
    const int level = Player().CurLevel();
    // The level is part of the event name: level 10 sends ShowWinGameLevel10, level 11 sends
    // nothing.
    if (std::ranges::binary_search(kWinMilestones, level)) Send(fmt::format("ShowWinGameLevel{}", level));
}

// Only an exact day count matches, and a missed milestone is not made up: a difference of 3 days
// sends Login_3D, a difference of 4 sends nothing.
void GameLogManager::SendLoginLog() {
    const int days =
        TimeTool::ComputeDiffDaysFromTimeStamp(Player().RegTimeStamp(), TimeTool::GetCurTimeStamp());
    const std::string key = fmt::format("Login_{}D", days);
    if (!std::ranges::binary_search(kLoginMilestoneDays, days) || Player().HasLoginLog(key)) return;
    Send(key);
    TellSocialService(key);
    // This record is what keeps a second login on the same day from sending the milestone again.
    Player().AddLoginLog(key);
}

// Works like `SendLoginLog` but keeps its own record and accepts any key. A key listed in
// `kSocialEvents`, such as NewRegister, also reaches Facebook.
void GameLogManager::SendGuideLog(std::string_view eventKey) {
    const std::string key(eventKey);
    if (Player().HasGuideLog(key)) return;
    Send(key);
    TellSocialService(key);
    Player().AddGuideLog(key);
}

// Economy.

void GameLogManager::SendUseCoinsLog(int useCount, std::string_view pos) {
    // The balance is read now, so whether it already includes this change depends on when the
    // caller logs it.
    Send("UseCoins", {{"use_count", useCount}, {"pos", pos}, {"res_count", Player().Coins()}});
}

void GameLogManager::SendGetCoinsLog(int getCount, std::string_view pos) {
    Send("GetCoins", {{"get_count", getCount}, {"pos", pos}, {"res_count", Player().Coins()}});
}

void GameLogManager::SendGetToolsLog(int toolID, int getCount, std::string_view pos) {
    Send("GetTools", WithItemCounts({{"tool_id", toolID}, {"get_count", getCount}, {"pos", pos}}));
}

void GameLogManager::SendUseToolsLog(int toolID, int useCount) {
    Send("UseTools",
         WithItemCounts({{"tool_id", toolID}, {"use_count", useCount}, LevelId()}, {{"mode", Mode()}}));
}

// Sends one purchase along two routes. The event catalogue gets a numeric price and the current
// level; Adjust gets everything as text, with the level that the caller attributes.
void GameLogManager::SendPurchase(std::string_view name, const std::string& token, std::string_view productId,
                                  double price, std::string attributedLevel) {
    Send(name, {{"product_id", productId}, {"price", price}, {"level_id", Player().CurLevel()}});

    // Base parameters come first, then those of the purchase. A price of 4.99 that was once a
    // float reads about 4.98999977 as a double and is written as 4.99.
    std::vector<std::string> param;
    AddBaseAdjustParam(param);
    // Seven digits hide the noise of a price that has been a float.
    param.insert(param.end(), {"product_id", std::string(productId),   //
                               "price", fmt::format("{:.7g}", price),  //
                               "level_id", std::move(attributedLevel)});
    // Only the second argument counts as a token. If it is empty nothing goes to Adjust, but the
    // catalogue event above has already been sent.
    AdjustManager::Instance().TrackEvent("", token, "", std::move(param));
}

void GameLogManager::SendPurchaseClickLog(std::string_view productId, double price) {
    // A click during a daily challenge is attributed to the challenge's date, whereas a success
    // always carries the current level number.
    SendPurchase("PurchaseClick", Settings::Text("adjust.purchaseClickToken"), productId, price, LevelText());
}

void GameLogManager::SendPurchaseSuccessLog(std::string_view productId, double price) {
    SendPurchase("PurchaseSuccess", Settings::Text("adjust.purchaseSuccessToken"), productId, price,
                 std::to_string(Player().CurLevel()));
}

void GameLogManager::SendPaymentLog(double price) {
    Send("Payment", {{"price", price}});
}

// Features.

void GameLogManager::SendShowWindowLog(std::string_view pos) {
    Send("ShowWindow", {{"pos", pos}});
}

void GameLogManager::SendDayLoginLog(int day) {
    Send("GetDailyBonus", {{"day", day}});
}

void GameLogManager::SendPassUnlockLog(int stage) {
    // Takes the level number directly rather than through `LevelId`, so levels above 6000 keep
    // their own number. The pass flag is sent as 1 or 0.
    Send("UnlockPassReward", {{"pass_level", stage},
                              {"level_id", Player().CurLevel()},
                              {"has_buy_pass", Player().HasUnlockPass()}});
}

void GameLogManager::SendGetPassRewardLog(int rewardMode, int getCount) {
    Send("GetPassReward", {{"reward_mode", rewardMode}, {"get_count", getCount}});
}

void GameLogManager::SendNewTaskLog(int taskId) {
    Send("TaskAppeare", {{"task_id", taskId}});
}

void GameLogManager::SendCompleteTask(int taskId) {
    Send("CompleteTask", {{"task_id", taskId}});
}

void GameLogManager::SendActivityProcessUpdateLog(std::string_view eventName) {
    // The level is always text here and is not folded into the endless id: level 6001 is sent as
    // "6001".
    Send("EventProcessAdd", {{"activity_name", eventName}, {"level_id", LevelText()}, {"mode", Mode()}});
}

void GameLogManager::SendActivityGetRewardLog(std::string_view eventName, int rewardIndex) {
    Send("EventRewardCollect", {{"activity_name", eventName}, {"reward_id", rewardIndex}});
}

// Ads.

void GameLogManager::SendAdShowInterLog(std::string_view pos) {
    Send("AdShow_Inter", {{"pos", pos}});
}

void GameLogManager::SendNoInterAdsLoadLog(std::string_view eventKey, std::string_view pos) {
    // The caller supplies the event name, so the reason for the missing ad can be told from the
    // name; only the position is a parameter.
    Send(eventKey, {{"pos", pos}});
}

void GameLogManager::SendAdShowRVLog(std::string_view pos) {
    Send("AdShow_Rv", {{"pos", pos}});
}

void GameLogManager::SendNoRvAdsLoadLog(std::string_view eventKey, std::string_view pos) {
    Send(eventKey, {{"pos", pos}});
}

void GameLogManager::SendAdClickInterLog(std::string_view pos) {
    Send("AdClick_Inter", {{"pos", pos}});
}

void GameLogManager::SendAdClickRVLog(std::string_view pos) {
    Send("AdClick_Rv", {{"pos", pos}});
}

void GameLogManager::SendCurAdLevelDataLog() {
    Send("CurAdLevelData", {{"inter_level", Player().CurInterBidLevel()}});
}

// Windows and controls.

void GameLogManager::SendPopupLog(std::string_view eventKey) {
    Send(eventKey);
}

void GameLogManager::SendUserClickLog(std::string_view eventKey) {
    // Sent without parameters, so by the rule in `Send` the event carries no base parameters
    // either.
    Send(eventKey);
}

void GameLogManager::LogSoundState(bool isOpen) {
    SendUserClickLog(isOpen ? "click_sound_on" : "click_sound_off");
}

void GameLogManager::LogMusicState(bool isOpen) {
    SendUserClickLog(isOpen ? "click_music_on" : "click_music_off");
}

void GameLogManager::SendUIButtonClickEvent(std::string_view popupName, std::string_view clickBtnName) {
    Send("UIButtonClick", {{"popup_des", popupName}, {"button_des", clickBtnName}});
}

void GameLogManager::SendUIPopupEvent(std::string_view popupName) {
    Send("UIPopup", {{"popup_des", popupName}});
}

void GameLogManager::LogUIOpenEvents(std::string_view uiClassName) {
    // The map's transparent comparison lets it search by the view without building a string. A
    // class that has no entry sends nothing.
    const auto event = mUIClassNameAndUIOpenEventKeyDict.find(uiClassName);
    if (event != mUIClassNameAndUIOpenEventKeyDict.end()) SendPopupLog(event->second);
}

void GameLogManager::LogUICloseEvents(std::string_view uiClassName) {
    const auto event = mUIClassNameAndUICloseEventKeyDict.find(uiClassName);
    if (event != mUIClassNameAndUICloseEventKeyDict.end()) SendUserClickLog(event->second);
}

}  // namespace TileGame::Scripts
