/*
 * Pairs each encrypted file's path with a password read from the settings at each call.
 */
#include "player/EncryptedSaves.h"

#include "engine/core/Settings.h"

namespace TileGame::Scripts::EncryptedSaves {

namespace {

std::string Password(std::string_view setting) {
    constexpr size_t kLength = 16;
    const Value& password = Settings::Get(setting);
    // `size` counts bytes, so a character outside ASCII takes up more than one of the 16.
    if (password.AsString().size() != kLength) password.Fail("a save password must have 16 ASCII characters");
    return password.AsString();
}

}  // namespace

SaveSettings Sensitive() {
    return {"/SenstiveData", Password("save.sensitivePassword")};
}

SaveSettings ABTests() {
    return {"/TestData", Password("save.abTestPassword")};
}

}  // namespace TileGame::Scripts::EncryptedSaves
