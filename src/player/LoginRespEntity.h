/// The records of a game server's login response, read from JSON with `FromValue`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/store/Record.h"

namespace TileGame::Server {

/// Instructions from the server; none is defined.
struct Commands {
    void Describe(engine::RecordFields&) {}
};

/// A linked social account.
struct Facebook {
    std::string id;
    std::string name;
    std::string picUrl;

    void Describe(engine::RecordFields& field);
};

/// Where to send further requests.
struct Servers {
    std::vector<std::string> main;

    void Describe(engine::RecordFields& field);
};

/// The player as the server knows them.
struct User {
    std::string _id;
    std::string userId;
    std::string hasBindFBId;
    Facebook facebook;
    int curLevel = 0;
    int coinNum = 0;
    int saveCoinNum = 0;
    int starNum = 0;
    int curMapIndex = 0;
    uint16_t undoItemNum = 0;
    uint16_t tipsItemNum = 0;
    uint16_t againItemNum = 0;
    uint16_t reviveItemNum = 0;
    uint16_t spaceItemNum = 0;
    uint16_t ticketItemNum = 0;
    bool firstPurchased = false;
    bool hasPurchasedRemoveAds = false;
    bool firstEnterGame = false;
    int firstPiggyOpenTime = 0;
    int firstChangeMapLevel = 0;
    int curBoxProgress = 0;
    int curTileThemeIndex = 0;
    std::string curUnlockThemes;
    int lastOpenGiftTime = 0;
    int curGiftBoxIndex = 0;
    int curBuyDiscount = 0;
    bool isCompatibleVelmora = false;
    int lastChallengeTime = 0;
    uint8_t curChallengeLevel = 0;
    Commands commands;
    std::string gameVersion;

    void Describe(engine::RecordFields& field);
};

/// The answer to a login.
struct LoginRespEntity {
    uint64_t timestamp = 0;
    User user;
    std::string userId;
    uint64_t time = 0;
    int group = 0;
    int groupVersion = 0;
    bool isNew = false;
    Servers servers;
    std::string sessionId;

    void Describe(engine::RecordFields& field);
};

}  // namespace TileGame::Server
