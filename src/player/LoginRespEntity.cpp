/*
 * Maps the login response onto its records, each `Describe` pairing JSON keys with members.
 * `LoginRespEntity` is the root: describing it reaches `User` and `Servers`, and through `User`
 * the linked account and the commands. The strings are the server's names, so a member may be
 * renamed but its key has to stay.
 */
#include "player/LoginRespEntity.h"

namespace TileGame::Server {

void Facebook::Describe(engine::RecordFields& field) {
    field("id", id);
    field("name", name);
    field("picUrl", picUrl);
}

void Servers::Describe(engine::RecordFields& field) {
    field("main", main);
}

void User::Describe(engine::RecordFields& field) {
    field("_id", _id);
    field("userId", userId);
    field("hasBindFBId", hasBindFBId);
    field("facebook", facebook);
    field("curLevel", curLevel);
    field("coinNum", coinNum);
    field("saveCoinNum", saveCoinNum);
    field("starNum", starNum);
    field("curMapIndex", curMapIndex);
    // The item counts from here to `ticketItemNum` are 16 bits wide, so they hold at most 65535.
    field("undoItemNum", undoItemNum);
    field("tipsItemNum", tipsItemNum);
    field("againItemNum", againItemNum);
    field("reviveItemNum", reviveItemNum);
    field("spaceItemNum", spaceItemNum);
    field("ticketItemNum", ticketItemNum);
    field("firstPurchased", firstPurchased);
    field("hasPurchasedRemoveAds", hasPurchasedRemoveAds);
    field("firstEnterGame", firstEnterGame);
    field("firstPiggyOpenTime", firstPiggyOpenTime);
    field("firstChangeMapLevel", firstChangeMapLevel);
    field("curBoxProgress", curBoxProgress);
    field("curTileThemeIndex", curTileThemeIndex);
    field("curUnlockThemes", curUnlockThemes);
    field("lastOpenGiftTime", lastOpenGiftTime);
    field("curGiftBoxIndex", curGiftBoxIndex);
    field("curBuyDiscount", curBuyDiscount);
    field("isCompatibleVelmora", isCompatibleVelmora);
    field("lastChallengeTime", lastChallengeTime);
    // Eight bits wide, so the highest level it can hold is 255.
    field("curChallengeLevel", curChallengeLevel);
    // `Commands` describes no fields, so nothing inside this entry is taken over.
    field("commands", commands);
    field("gameVersion", gameVersion);
}

void LoginRespEntity::Describe(engine::RecordFields& field) {
    field("timestamp", timestamp);
    field("user", user);
    // Separate from the `userId` inside `user`; nothing here checks that the two agree.
    field("userId", userId);
    field("time", time);
    field("group", group);
    field("groupVersion", groupVersion);
    field("isNew", isNew);
    field("servers", servers);
    field("sessionId", sessionId);
}

}  // namespace TileGame::Server
