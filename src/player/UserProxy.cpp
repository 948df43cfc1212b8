/*
 * Keeps five records of player data in memory and writes each one whole to the save store under
 * its own key. Registration logs in, loads the records and then stamps the start; the stamp saves
 * the user record, so it has to come after the load. Setters that limit, filter or announce a
 * value do so here and then pass through the store helpers or a save method. KeepRecords takes a
 * snapshot that can undo changes in memory.
 */
#include "player/UserProxy.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "framework/constants/ConstDefine.h"
#include "framework/core/GameFacade.h"
#include "framework/core/LogManager.h"
#include "framework/time/TimeTool.h"
#include "framework/utils/CorvaneAPIExtension.h"
#include "player/EncryptedSaves.h"
#include "player/LoginManager.h"
#include "services/analytics/GameLogManager.h"
#include "services/device/BasePlatform.h"
#include "services/device/NativeManager.h"

namespace TileGame::Scripts {

namespace {

constexpr int kLoginRewardDays = 7;
constexpr size_t kRememberedPurchases = 3;

// The element and the value may differ in type as long as == compares them, which lets the log
// lookups pass a string_view.
bool Contains(const auto& list, const auto& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

UserProxy& Player() {
    UserProxy* proxy = GameFacade::Instance().UserProxy();
    if (!proxy) throw std::logic_error("The player record is not loaded yet");
    return *proxy;
}

UserProxy::UserProxy() : Proxy(NAME), mSensitiveSettings(EncryptedSaves::Sensitive()) {}

// Loading comes before Init because Init saves the user record; the other way round, default
// values would overwrite the stored ones.
void UserProxy::OnRegister() {
    LoginManager::Instance().Login(LoginType::ANONY);
    LoadUserDataFromLocal();
    LoadSensitiveData();
    LoadSettingData();
    LoadLogData();
    LoadDuvedaData();
    Init();
}

void UserProxy::Init() {
    const int64_t now = TimeTool::GetCurTimeStamp();
    // This and the user id are filled only when missing, so later starts keep them. Neither line
    // saves; the SetLastLoginTimeStamp call below writes the whole record, these fields included.
    if (userData.regTimeStamp <= 0) userData.regTimeStamp = now;
    if (userData.userId.empty()) userData.userId = BasePlatform::Instance().GetUdid();
    SetLastLoginTimeStamp(now);
}

// The copies live inside the action, so it can be called more than once. It assigns the records in
// memory and saves nothing. It holds a plain pointer to this proxy and must not be called after
// the proxy is gone.
engine::Action UserProxy::KeepRecords() const {
    auto* self = const_cast<UserProxy*>(this);
    return [self, copies = std::tuple(userData, settingData, logData, sensitiveData, duvedaData)] {
        std::tie(self->userData, self->settingData, self->logData, self->sensitiveData, self->duvedaData) =
            copies;
    };
}

// The one extra level lets the last level count as won: ThemeUnlocker, for one, unlocks a theme
// only when the current level is above the theme's own.
void UserProxy::SetCurLevel(int value) {
    StoreUser(userData.curLevel, std::min(value, ConstDefine::CUR_MAX_LEVEL + 1));
}

// Anything above 7 becomes 1 rather than wrapping by remainder, so 8 and 12 both give 1.
void UserProxy::SetCurDayLoginIndex(int value) {
    StoreUser(userData.curDayLoginIndex, value > kLoginRewardDays ? 1 : value);
}

void UserProxy::SetCoins(int value) {
    // Assigned before the notification, so that a listener reading Coins() gets the new amount.
    // The floor of 0 that item counts have is not applied here.
    userData.coinNum = value;
    SendNotification(NotiName::UPDATE_COIN_VIEW);
    SaveUserData2Local();
}

void UserProxy::SetBombItemNum(int value) {
    StoreUser(userData.bombItemNum, std::max(value, 0));
}

void UserProxy::SetHintItemNum(int value) {
    StoreUser(userData.hintItemNum, std::max(value, 0));
}

void UserProxy::SetShuffleItemNum(int value) {
    StoreUser(userData.shuffleItemNum, std::max(value, 0));
}

void UserProxy::SetLightItemNum(int value) {
    StoreUser(userData.lightItemNum, std::max(value, 0));
}

void UserProxy::SetRecently3Consume(const std::vector<float>& value) {
    // Taking the smaller size keeps the start iterator inside a short list: 1, 2, 3, 4 leaves 2,
    // 3, 4, while two entries or none stay as they are.
    const auto kept = static_cast<ptrdiff_t>(std::min(value.size(), kRememberedPurchases));
    StoreUser(userData.recently3Consumes, std::vector<float>(value.end() - kept, value.end()));
}

// Keeps the first occurrence of each theme and the order of the list: 2, 5, 2 becomes 2, 5.
void UserProxy::SetCurUnlockTileTheme(const std::vector<int>& value) {
    std::vector<int> distinct;
    for (const int theme : value) {
        if (!Contains(distinct, theme)) distinct.push_back(theme);
    }
    StoreUser(userData.curUnlockThemes, distinct);
}

void UserProxy::SetSoundOpened(bool value) {
    StoreSetting(settingData.soundOpened, value);
    GameLogManager::Instance().LogSoundState(value);
}

void UserProxy::SetMusicOpened(bool value) {
    StoreSetting(settingData.musicOpened, value);
    GameLogManager::Instance().LogMusicState(value);
}

void UserProxy::SetNotiOpened(bool value) {
    settingData.notiOpened = value;
    // Only switching off acts on reminders here; switching on just stores the choice.
    if (!value) NativeManager::Instance().RemoveLocalNoti();
    SaveSettingData();
}

void UserProxy::SetTimeOffset(int value) {
    TimeTool::timeOffset = value;
    StoreSensitive(sensitiveData.timeOffset, value);
}

void UserProxy::UpdateHasFinishPassData(int combine) {
    if (Contains(sensitiveData.hasFinishPassDate, combine)) return;
    sensitiveData.hasFinishPassDate.push_back(combine);
    SaveSensitiveData();
}

// The list stands in the order of recording, so the maximum is searched for. Year * 100 + month
// sorts by date: 202412 is below 202501.
int UserProxy::GetMaxHasFinishDate() const {
    const std::vector<int>& months = sensitiveData.hasFinishPassDate;
    return months.empty() ? -1 : *std::max_element(months.begin(), months.end());
}

void UserProxy::UpdateHasFreeCollectedPassIndex(int index) {
    sensitiveData.hasFreeCollectedIndex.push_back(index);
    SaveSensitiveData();
}

void UserProxy::UpdateHasPayCollectedPassIndex(int index) {
    sensitiveData.hasPayCollectedIndex.push_back(index);
    SaveSensitiveData();
}

// Both lists are emptied under one save, so the stored record cannot have one cleared and the
// other not.
void UserProxy::ResetCollectedPassIndex() {
    sensitiveData.hasFreeCollectedIndex.clear();
    sensitiveData.hasPayCollectedIndex.clear();
    SaveSensitiveData();
}

void UserProxy::AddRecentlyConsume(float consume) {
    userData.recently3Consumes.push_back(consume);
    // Passes the field to its own setter, which works because the setter builds a new vector
    // before it assigns.
    SetRecently3Consume(userData.recently3Consumes);
}

float UserProxy::DuvedaAdsRevenue() const {
    return CorvaneAPIExtension::ToFloat(duvedaData.revenue, 0);
}

// The sum is kept as text: "1.5" plus 0.25 becomes "1.75". The {} format writes the shortest text
// that reads back as the same float, so repeated additions lose nothing to the conversion. Text
// that does not parse stays unchanged.
void UserProxy::AddDuvedaRevenue(float adRevenue) {
    if (const std::optional<float> revenue = CorvaneAPIExtension::ParseFloat(duvedaData.revenue)) {
        duvedaData.revenue = fmt::format("{}", *revenue + adRevenue);
    }
}

void UserProxy::ClearDuvedaRevenue() {
    duvedaData = {};
    SaveDuvedaData();
}

bool UserProxy::HasGuideLog(std::string_view eventKey) const {
    return Contains(logData.guideLog, eventKey);
}

bool UserProxy::HasLoginLog(std::string_view eventKey) const {
    return Contains(logData.loginLog, eventKey);
}

void UserProxy::AddGuideLog(std::string_view eventKey) {
    // A repeated key is reported as an error and neither added nor saved, so callers ask
    // HasGuideLog first.
    if (HasGuideLog(eventKey)) return LogManager::LogError("Add guide log error: ", eventKey);
    logData.guideLog.emplace_back(eventKey);
    SaveLogData();
}

void UserProxy::AddLoginLog(std::string_view eventKey) {
    if (HasLoginLog(eventKey)) return LogManager::LogError("Add login log error: ", eventKey);
    logData.loginLog.emplace_back(eventKey);
    SaveLogData();
}

void UserProxy::SaveUserData2Local() const {
    SaveStore::Save(USER_DATA_SAVE_KEY, userData);
}

void UserProxy::SaveSettingData() const {
    SaveStore::Save(SETTING_DATA_SAVE_KEY, settingData);
}

void UserProxy::SaveLogData() const {
    SaveStore::Save(LOG_DATA_SAVE_KEY, logData);
}

void UserProxy::SaveSensitiveData() const {
    // The same settings must be used here and in LoadSensitiveData, or the load would not look for
    // the record as it was written.
    SaveStore::Save(SENSITIVE_DATA_SAVE_KEY, sensitiveData, mSensitiveSettings);
}

void UserProxy::SaveDuvedaData() const {
    SaveStore::Save(NEW_DUVEDA_DATA_SAVE_KEY, duvedaData, mNewDuvedaSettings);
}

void UserProxy::LoadUserDataFromLocal() {
    SaveStore::LoadInto(USER_DATA_SAVE_KEY, userData);
}

void UserProxy::LoadSettingData() {
    SaveStore::LoadInto(SETTING_DATA_SAVE_KEY, settingData);
}

void UserProxy::LoadLogData() {
    SaveStore::LoadInto(LOG_DATA_SAVE_KEY, logData);
}

void UserProxy::LoadSensitiveData() {
    SaveStore::LoadInto(SENSITIVE_DATA_SAVE_KEY, sensitiveData, mSensitiveSettings);
}

void UserProxy::LoadDuvedaData() {
    SaveStore::LoadInto(NEW_DUVEDA_DATA_SAVE_KEY, duvedaData, mNewDuvedaSettings);
}

}  // namespace TileGame::Scripts
