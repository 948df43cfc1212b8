/// The sole owner of the player's persistent record. Every setter saves its record at once.
#pragma once

#include "engine/core/Lifetime.h"
#include "engine/mvc/Proxy.h"
#include "engine/store/SaveStore.h"
#include "player/PlayerRecords.h"

namespace TileGame::Scripts {

// Holds five records: three are public, while the sensitive one and the ad revenue are reached
// only through methods. A getter reads memory and does not touch the store. A setter writes the
// whole record that its field belongs to, so two setters in a row are two separate writes. Code
// that needs several changes to stand or fall together has to arrange that around the calls.
class UserProxy final : public Proxy {
public:
    // Handed to the Proxy base as this proxy's name.
    static constexpr const char* NAME = "UserProxy";
    // The keys below are part of the saved data. Under a changed key the old record is no longer
    // found, and the loaders then leave the default values in place.
    static constexpr const char* USER_DATA_SAVE_KEY = "user.data.save.key";
    static constexpr const char* SETTING_DATA_SAVE_KEY = "setting.data.save.key";
    static constexpr const char* LOG_DATA_SAVE_KEY = "log.data.save.key";
    // The spelling is part of the stored key and has to stay as it is.
    static constexpr const char* SENSITIVE_DATA_SAVE_KEY = "senstive.data.save.key";
    // This record is also stored with its own settings, so both the key and mNewDuvedaSettings
    // have to match between save and load.
    static constexpr const char* NEW_DUVEDA_DATA_SAVE_KEY = "new.duveda.data.save.key";

    // Open to direct writes, which skip the save as well as the limits and notices of the setters.
    // Code that changes a field this way has to call the matching save method itself.
    UserData userData;
    SettingData settingData;
    LogData logData;

    UserProxy();
    /// Logs in, loads the records and stamps this start.
    void OnRegister() override;

    // Who the player is.
    const std::string& UserId() const { return userData.userId; }
    // Init fills in the id only when it is empty, so an id set here survives later starts.
    void SetUserId(const std::string& value) { StoreUser(userData.userId, value); }
    const std::string& NickName() const { return userData.profileData.nickName; }
    void SetNickName(const std::string& value) { StoreUser(userData.profileData.nickName, value); }
    int AvatarIndex() const { return userData.profileData.avatarIndex; }
    void SetAvatarIndex(int value) { StoreUser(userData.profileData.avatarIndex, value); }
    int64_t RegTimeStamp() const { return userData.regTimeStamp; }
    // A value of 0 or less counts as missing, and Init replaces it with the current time at the
    // next start.
    void SetRegTimeStamp(int64_t value) { StoreUser(userData.regTimeStamp, value); }
    int64_t LastLoginTimeStamp() const { return userData.lastLoginTimeStamp; }
    // Init calls this on each start, and its save also carries the registration time and user id
    // filled in just before.
    void SetLastLoginTimeStamp(int64_t value) { StoreUser(userData.lastLoginTimeStamp, value); }
    int64_t LastKochavaLogTime() const { return userData.lastKochavaSesstionLog; }
    void SetLastKochavaLogTime(int64_t value) { StoreUser(userData.lastKochavaSesstionLog, value); }

    // Progress.
    int CurLevel() const { return userData.curLevel; }
    void SetCurLevel(int value);  ///< Stops one above the last level.
    int Points() const { return userData.points; }
    void SetPoints(int value) { StoreUser(userData.points, value); }
    int BoxOpenCount() const { return settingData.boxOpenCount; }
    // Stored with the settings, while the box progress below is in the user record, so changing
    // both takes two writes to two keys.
    void SetBoxOpenCount(int value) { StoreSetting(settingData.boxOpenCount, value); }
    int CurBoxProgress() const { return userData.curBoxProgress; }
    void SetCurBoxProgress(int value) { StoreUser(userData.curBoxProgress, value); }
    bool HasSkipLevel() const { return settingData.hasSkipLevel; }
    void SetHasSkipLevel(bool value) { StoreSetting(settingData.hasSkipLevel, value); }
    int ContinousNotGenGoldenCount() const { return settingData.continousNotGenGoldenCount; }
    // Kept in the settings record although it is progress; a reset of the user record alone would
    // leave it standing.
    void SetContinousNotGenGoldenCount(int value) {
        StoreSetting(settingData.continousNotGenGoldenCount, value);
    }
    int64_t LastOpenDayLoginTime() const { return userData.lastOpenDayLoginTime; }
    // Separate from the day index: storing the time does not move CurDayLoginIndex on, and the
    // caller sets both.
    void SetLastOpenDayLoginTime(int64_t value) { StoreUser(userData.lastOpenDayLoginTime, value); }
    int CurDayLoginIndex() const { return userData.curDayLoginIndex; }
    void SetCurDayLoginIndex(int value);  ///< Day 8 is day 1.

    // Possessions.
    int Coins() const { return userData.coinNum; }
    void SetCoins(int value);  ///< Tells the coin bars.
    int BombItemNum() const { return userData.bombItemNum; }
    void SetBombItemNum(int value);  ///< No item count goes below 0.
    int HintItemNum() const { return userData.hintItemNum; }
    void SetHintItemNum(int value);
    int ShuffleItemNum() const { return userData.shuffleItemNum; }
    void SetShuffleItemNum(int value);
    int LightItemNum() const { return userData.lightItemNum; }
    void SetLightItemNum(int value);
    bool IsAddInitCoins() const { return userData.isAddInitCoin; }
    // Only stores the mark; the coins themselves go through SetCoins, which is a write of its own.
    void SetIsAddInitCoins(bool value) { StoreUser(userData.isAddInitCoin, value); }
    const std::vector<float>& Recently3Consume() const { return userData.recently3Consumes; }
    void SetRecently3Consume(const std::vector<float>& value);  ///< Keeps the last three.

    // Looks.
    int SelectTheme() const { return userData.selectTheme; }
    void SetSelectTheme(int value) { StoreUser(userData.selectTheme, value); }
    int CurTileThemeIndex() const { return userData.curTileThemeIndex; }
    void SetCurTileThemeIndex(int value) { StoreUser(userData.curTileThemeIndex, value); }
    const std::vector<int>& CurUnlockTileTheme() const { return userData.curUnlockThemes; }
    void SetCurUnlockTileTheme(const std::vector<int>& value);  ///< Drops repeats.
    // The type needs its qualified name because this getter, named AnimType too, hides it inside
    // the class.
    Scripts::AnimType AnimType() const { return settingData.animType; }
    void SetAnimType(Scripts::AnimType value) { StoreSetting(settingData.animType, value); }

    // Switches.
    bool SoundOpened() const { return settingData.soundOpened; }
    // Also sends the new state to the game log, as SetMusicOpened does; SetAutoShuffleOpened only
    // stores.
    void SetSoundOpened(bool value);
    bool MusicOpened() const { return settingData.musicOpened; }
    void SetMusicOpened(bool value);
    bool AutoShuffleOpened() const { return settingData.autoShuffleOpened; }
    void SetAutoShuffleOpened(bool value) { StoreSetting(settingData.autoShuffleOpened, value); }
    bool NotiOpened() const { return settingData.notiOpened; }
    void SetNotiOpened(bool value);  ///< Switching off cancels the scheduled reminders.

    // Things shown once.
    bool FirstEnterGame() const { return userData.firstEnterGame; }
    void SetFirstEnterGame(bool value) { StoreUser(userData.firstEnterGame, value); }
    bool HasInitABTestUserData() const { return userData.hasInitABTestUserData; }
    void SetHasInitABTestUserData(bool value) { StoreUser(userData.hasInitABTestUserData, value); }
    bool GuideEndABTest202501171() const { return userData.guideEndABTest202501171; }
    void SetGuideEndABTest202501171(bool value) { StoreUser(userData.guideEndABTest202501171, value); }
    bool Level4GuideEnd() const { return settingData.level4GuideEnd; }
    void SetLevel4GuideEnd(bool value) { StoreSetting(settingData.level4GuideEnd, value); }
    bool Level10GuideEnd() const { return settingData.level10GuideEnd; }
    void SetLevel10GuideEnd(bool value) { StoreSetting(settingData.level10GuideEnd, value); }
    bool Level12GuideEnd() const { return settingData.level12GuideEnd; }
    void SetLevel12GuideEnd(bool value) { StoreSetting(settingData.level12GuideEnd, value); }
    int Level16GuideStep() const { return settingData.level16GuideStep; }
    // A step number, where the guides of levels 4, 10 and 12 keep a plain flag.
    void SetLevel16GuideStep(int value) { StoreSetting(settingData.level16GuideStep, value); }
    bool RemoveAdsGuideEnd() const { return settingData.removeAdsGuideEnd; }
    void SetRemoveAdsGuideEnd(bool value) { StoreSetting(settingData.removeAdsGuideEnd, value); }
    bool HasPopupProfileWindow() const { return settingData.hasPopupProfileWindow; }
    void SetHasPopupProfileWindow(bool value) { StoreSetting(settingData.hasPopupProfileWindow, value); }
    bool NeedShowNextDayBubble() const { return settingData.needShowNextDayBubble; }
    void SetNeedShowNextDayBubble(bool value) { StoreSetting(settingData.needShowNextDayBubble, value); }
    bool PopNoti() const { return settingData.popNoti; }
    void SetPopNoti(bool value) { StoreSetting(settingData.popNoti, value); }
    bool PopRate() const { return settingData.popRate; }
    void SetPopRate(bool value) { StoreSetting(settingData.popRate, value); }

    // Ads.
    int InterAdWatched() const { return userData.interAdWatched; }
    void SetInterAdWatched(int value) { StoreUser(userData.interAdWatched, value); }
    int RvAdWatched() const { return userData.rvAdWatched; }
    void SetRvAdWatched(int value) { StoreUser(userData.rvAdWatched, value); }
    bool HasPurchasedRemoveAds() const { return userData.hasPurchasedRemoveAds; }
    // Leaves CanInterAdsShow as it is; the two flags are independent here, and a caller that wants
    // both changed has to set both.
    void SetHasPurchasedRemoveAds(bool value) { StoreUser(userData.hasPurchasedRemoveAds, value); }
    bool CanInterAdsShow() const { return userData.canInterAdsShow; }
    void SetCanInterAdsShow(bool value) { StoreUser(userData.canInterAdsShow, value); }
    int CurInterBidLevel() const { return userData.curInterBidLevel; }
    // The bid level, its change, the stable parameter and the first-change flag are each saved by
    // their own setter, so a stop between two calls leaves a mix of old and new values in the
    // store.
    void SetCurInterBidLevel(int value) { StoreUser(userData.curInterBidLevel, value); }
    int InterBidLevelChange() const { return userData.interBidLevelChange; }
    void SetInterBidLevelChange(int value) { StoreUser(userData.interBidLevelChange, value); }
    int InterStableParam() const { return userData.interStableParam; }
    void SetInterStableParam(int value) { StoreUser(userData.interStableParam, value); }
    bool IsFirstChangeBidLevel() const { return userData.isFirstChangeBidLevel; }
    void SetIsFirstChangeBidLevel(bool value) { StoreUser(userData.isFirstChangeBidLevel, value); }

    // Developer console.
    int TimeOffset() const { return sensitiveData.timeOffset; }
    void SetTimeOffset(int value);  ///< Also shifts game time for this run.

    // The monthly pass.
    bool HasShowPassWelcome() const { return sensitiveData.hasShowPassWelcome; }
    // The pass setters write through StoreSensitive, so these values are stored with
    // mSensitiveSettings and not with the user record.
    void SetHasShowPassWelcome(bool value) { StoreSensitive(sensitiveData.hasShowPassWelcome, value); }
    bool HasUnlockPass() const { return sensitiveData.hasUnlockPass; }
    void SetHasUnlockPass(bool value) { StoreSensitive(sensitiveData.hasUnlockPass, value); }
    int HasGotPassSpecialRewardNum() const { return sensitiveData.hasGotPassSpecialRewardNum; }
    void SetHasGotPassSpecialRewardNum(int value) {
        StoreSensitive(sensitiveData.hasGotPassSpecialRewardNum, value);
    }
    int CurPassScore() const { return sensitiveData.curPassScore; }
    // The score, the unlock flag and the special reward count are not touched by
    // ResetCollectedPassIndex; each has to be set back on its own.
    void SetCurPassScore(int value) { StoreSensitive(sensitiveData.curPassScore, value); }
    // A reference to the live list, not a copy. UpdateHasFinishPassData may grow the list, so
    // don't call it while iterating.
    const std::vector<int>& GetHasFinishPassDate() const { return sensitiveData.hasFinishPassDate; }
    /// Records a month (year * 100 + month) as started, once.
    void UpdateHasFinishPassData(int combine);
    /// The latest month started, or -1.
    int GetMaxHasFinishDate() const;
    // Refers to the live list as well: it grows with UpdateHasFreeCollectedPassIndex and is empty
    // after a reset.
    const std::vector<int>& GetHasFreeCollectedPassIndex() const {
        return sensitiveData.hasFreeCollectedIndex;
    }
    const std::vector<int>& GetHasPayCollectedPassIndex() const { return sensitiveData.hasPayCollectedIndex; }
    // Appends without looking for repeats, unlike UpdateHasFinishPassData, so the caller has to
    // check the list first. The same holds for the paid list.
    void UpdateHasFreeCollectedPassIndex(int index);
    void UpdateHasPayCollectedPassIndex(int index);
    void ResetCollectedPassIndex();

    // Money spent and ad revenue not yet reported, in US dollars.
    void AddRecentlyConsume(float consume);
    // Converts the stored text on each call and gives 0 when it does not parse.
    float DuvedaAdsRevenue() const;
    void AddDuvedaRevenue(float adRevenue);  ///< The one change that is not saved at once.
    // Sets the record back to its defaults and saves it, so additions that were never saved are
    // dropped as well.
    void ClearDuvedaRevenue();

    // Analytics events that are reported only once.
    bool HasGuideLog(std::string_view eventKey) const;
    // The login and guide events are kept in two lists, so the same key can be recorded once in
    // each.
    bool HasLoginLog(std::string_view eventKey) const;
    void AddGuideLog(std::string_view eventKey);
    void AddLoginLog(std::string_view eventKey);

    /// A copy of the five records as they stand, which puts them back in their place when it is called.
    engine::Action KeepRecords() const;

    // Needed after a direct change to userData; the setters call it themselves.
    void SaveUserData2Local() const;
    void SaveSettingData() const;
    void SaveLogData() const;
    void SaveSensitiveData() const;
    // Has to be called after AddDuvedaRevenue for the added amount to last beyond this run.
    void SaveDuvedaData() const;

    // Whatever the store lacks, a key or a field, keeps its present value.
    void LoadUserDataFromLocal();
    // Stored values replace those in memory, so a load in the middle of a run discards changes
    // that were not yet saved.
    void LoadSettingData();
    void LoadLogData();
    void LoadSensitiveData();
    // Loading again replaces revenue added since the last save with the stored amount.
    void LoadDuvedaData();

private:
    // Runs as the last step of OnRegister, once the records are loaded.
    void Init();

    // The field has to belong to userData: the helper saves that record whatever field it is
    // given, so a field of another record would change in memory only. The value comes by
    // reference, which spares a copy of strings and vectors.
    template <class T>
    void StoreUser(T& field, const T& value) {
        field = value;
        SaveUserData2Local();
    }
    // For fields of settingData only. Field and value must have exactly the same type, as T is
    // deduced from both; an int passed for a bool field does not compile.
    template <class T>
    void StoreSetting(T& field, T value) {
        field = value;
        SaveSettingData();
    }
    // For fields of sensitiveData only, with the same demand on the types.
    template <class T>
    void StoreSensitive(T& field, T value) {
        field = value;
        SaveSensitiveData();
    }

    // Private, so that outside code cannot change it without passing through a method that saves.
    SensitiveData sensitiveData;
    DuvedaData duvedaData;
    // Set once in the constructor and used for both saving and loading the sensitive record.
    SaveSettings mSensitiveSettings;
    SaveSettings mNewDuvedaSettings{"/NewDuvedaData"};
};

/// Short for `*GameFacade::Instance().UserProxy()`. Throws before "init.proxies" has run.
UserProxy& Player();

}  // namespace TileGame::Scripts
