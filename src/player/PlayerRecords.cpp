/*
 * Lists which members of the player's records are stored and under which key. Each `Describe`
 * hands its fields to the visitor one by one, and a record held by another, such as the profile in
 * `UserData`, is nested under its own key. A member without an entry here is not stored, so a new
 * one needs a line of its own. Changing a key cuts the link to values saved under the old one,
 * even where the spelling looks odd.
 */
#include "player/PlayerRecords.h"

namespace TileGame::Scripts {

void SensitiveData::Describe(RecordFields& field) {
    // `PassManager` starts a new pass when the latest month started is before the current one, so
    // this list has to outlive the monthly reset.
    field("hasFinishPassDate", hasFinishPassDate);
    field("curPassScore", curPassScore);
    field("hasFreeCollectedIndex", hasFreeCollectedIndex);
    field("hasPayCollectedIndex", hasPayCollectedIndex);
    field("hasUnlockPass", hasUnlockPass);
    field("hasShowPassWelcome", hasShowPassWelcome);
    // Subtracted from the number earned to find those still waiting, so it has to be reset
    // together with `curPassScore`.
    field("hasGotPassSpecialRewardNum", hasGotPassSpecialRewardNum);
    field("timeOffset", timeOffset);
}

void DuvedaData::Describe(RecordFields& field) {
    // Stored as text, which keeps a decimal amount such as 0.1 exact where a binary float would
    // round it.
    field("revenue", revenue);
}

}  // namespace TileGame::Scripts

namespace Game::Scripts::Proxies {

void ProfileData::Describe(engine::RecordFields& field) {
    field("nickName", nickName);
    field("avatarIndex", avatarIndex);
    field("userId", userId);
}

// The inherited `serializeJson` has no entry, which keeps what was gathered for a server out of
// the save.
void UserData::Describe(engine::RecordFields& field) {
    field("curLevel", curLevel);
    field("coinNum", coinNum);
    field("points", points);
    field("regTimeStamp", regTimeStamp);
    field("lastLoginTimeStamp", lastLoginTimeStamp);
    field("hintItemNum", hintItemNum);
    field("shuffleItemNum", shuffleItemNum);
    field("bombItemNum", bombItemNum);
    field("lightItemNum", lightItemNum);
    field("interAdWatched", interAdWatched);
    field("rvAdWatched", rvAdWatched);
    field("hasPurchasedRemoveAds", hasPurchasedRemoveAds);
    field("curInterBidLevel", curInterBidLevel);
    field("interBidLevelChange", interBidLevelChange);
    field("interStableParam", interStableParam);
    field("isFirstChangeBidLevel", isFirstChangeBidLevel);
    field("canInterAdsShow", canInterAdsShow);
    field("userId", userId);
    field("firstEnterGame", firstEnterGame);
    field("guideEndABTest202501171", guideEndABTest202501171);
    field("curBoxProgress", curBoxProgress);
    field("curTileThemeIndex", curTileThemeIndex);
    field("curUnlockThemes", curUnlockThemes);
    field("lastOpenDayLoginTime", lastOpenDayLoginTime);
    field("curDayLoginIndex", curDayLoginIndex);
    field("lastGetDailyBonusTime", lastGetDailyBonusTime);
    // The key's spelling is part of the save format, as is that of `continousNotGenGoldenCount`
    // below.
    field("lastKochavaSesstionLog", lastKochavaSesstionLog);
    field("selectTheme", selectTheme);
    // Stored at whatever length it has; nothing here limits it to three entries.
    field("recently3Consumes", recently3Consumes);
    field("isAddInitCoin", isAddInitCoin);
    field("hasInitABTestUserData", hasInitABTestUserData);
    // Nested, so the profile's own `userId` does not collide with the one above.
    field("profileData", profileData);
}

void SettingData::Describe(engine::RecordFields& field) {
    field("soundOpened", soundOpened);
    field("musicOpened", musicOpened);
    field("autoShuffleOpened", autoShuffleOpened);
    field("notiOpened", notiOpened);
    field("boxOpenCount", boxOpenCount);
    field("popRate", popRate);
    field("popNoti", popNoti);
    field("needShowNextDayBubble", needShowNextDayBubble);
    field("level4GuideEnd", level4GuideEnd);
    field("level10GuideEnd", level10GuideEnd);
    field("level12GuideEnd", level12GuideEnd);
    field("level16GuideStep", level16GuideStep);
    field("removeAdsGuideEnd", removeAdsGuideEnd);
    field("hasSkipLevel", hasSkipLevel);
    field("animType", animType);
    field("continousNotGenGoldenCount", continousNotGenGoldenCount);
    field("hasPopupProfileWindow", hasPopupProfileWindow);
}

void LogData::Describe(engine::RecordFields& field) {
    field("guideLog", guideLog);
    field("loginLog", loginLog);
}

}  // namespace Game::Scripts::Proxies
