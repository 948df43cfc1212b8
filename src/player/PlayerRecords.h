/// The records that `UserProxy` keeps. Their field names are the save format.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/store/Record.h"
#include "framework/core/Namespaces.h"

namespace TileGame::Scripts {

/// How tiles enter the board.
enum class AnimType { Scale, Drop };

/// This month's pass, kept in an encrypted file.
struct SensitiveData {
    std::vector<int> hasFinishPassDate;  ///< Months started, as year * 100 + month.
    int curPassScore = 0;
    std::vector<int> hasFreeCollectedIndex;
    std::vector<int> hasPayCollectedIndex;
    bool hasUnlockPass = false;  ///< The paid lane is bought.
    bool hasShowPassWelcome = false;
    int hasGotPassSpecialRewardNum = 0;
    int timeOffset = 0;  ///< Seconds; the base of the next developer command.

    void Describe(RecordFields& field);
};

/// Ad revenue that has not been reported yet.
struct DuvedaData {
    std::string revenue = "0";  ///< US dollars as decimal text.

    void Describe(RecordFields& field);
};

}  // namespace TileGame::Scripts

namespace Game::Scripts::Proxies {

/// A record that can gather fields for a server. What it gathers is not saved.
struct AbstractData {
    engine::Value serializeJson = engine::Value::Map();

    virtual ~AbstractData() = default;
    void SaveFields(std::string_view key, engine::Value token) { serializeJson.Set(key, std::move(token)); }
    virtual const engine::Value& Save() { return serializeJson; }
    virtual void MergeData() {}
};

/// How the player presents themselves. The id that counts is `UserData::userId`.
struct ProfileData {
    std::string nickName;
    int avatarIndex = 1;  ///< Counted from 1.
    std::string userId;

    void Describe(engine::RecordFields& field);
};

/// Progress, possessions and counters.
struct UserData : AbstractData {
    int curLevel = 1;
    int coinNum = 0;
    int points = 0;
    int64_t regTimeStamp = 0;  ///< Unix seconds, like every time here.
    int64_t lastLoginTimeStamp = 0;
    int hintItemNum = 3;
    int shuffleItemNum = 3;
    int bombItemNum = 3;
    int lightItemNum = 3;
    int interAdWatched = 0;
    int rvAdWatched = 0;
    bool hasPurchasedRemoveAds = false;
    int curInterBidLevel = 9;
    int interBidLevelChange = 0;
    int interStableParam = 0;
    bool isFirstChangeBidLevel = true;
    bool canInterAdsShow = false;
    std::string userId;
    bool firstEnterGame = true;  ///< The first entry to the main scene is still to come.
    bool guideEndABTest202501171 = false;
    int curBoxProgress = 0;
    int curTileThemeIndex = 1;
    std::vector<int> curUnlockThemes;
    int64_t lastOpenDayLoginTime = 0;  ///< The last claim of the seven-day reward.
    int curDayLoginIndex = 1;          ///< The day, 1 to 7, to be claimed next.
    int64_t lastGetDailyBonusTime = 0;
    int64_t lastKochavaSesstionLog = 0;
    int selectTheme = 0;                   ///< The background theme.
    std::vector<float> recently3Consumes;  ///< US dollars, oldest first.
    bool isAddInitCoin = false;            ///< The starter gift was given.
    bool hasInitABTestUserData = false;
    ProfileData profileData;

    void Describe(engine::RecordFields& field);
};

/// Switches, and how far the tutorials have come.
struct SettingData {
    bool soundOpened = true;
    bool musicOpened = false;
    bool autoShuffleOpened = true;
    bool notiOpened = true;
    int boxOpenCount = 0;  ///< Wins toward the next level box.
    bool popRate = false;
    bool popNoti = false;  ///< The notification permission was requested.
    bool needShowNextDayBubble = true;
    bool level4GuideEnd = false;
    bool level10GuideEnd = false;
    bool level12GuideEnd = false;
    int level16GuideStep = 0;
    bool removeAdsGuideEnd = false;
    bool hasSkipLevel = false;
    TileGame::Scripts::AnimType animType = TileGame::Scripts::AnimType::Scale;
    int continousNotGenGoldenCount = 0;  ///< Levels in a row without golden tiles.
    bool hasPopupProfileWindow = false;

    void Describe(engine::RecordFields& field);
};

/// The keys of the analytics events that are reported only once.
struct LogData {
    std::vector<std::string> guideLog;
    std::vector<std::string> loginLog;

    void Describe(engine::RecordFields& field);
};

}  // namespace Game::Scripts::Proxies
