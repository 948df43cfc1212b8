// A save file, plain and encrypted, and the player's records read from it as the game reads them at start.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Problems.h"
#include "engine/store/Record.h"
#include "engine/store/SaveFile.h"
#include "fuzz/TempFile.h"
#include "game/snapshot/SaveManager.h"
#include "player/ActivityManager.h"
#include "player/TaskManager.h"
#include "player/UserProxy.h"

namespace {

using namespace TileGame::Scripts;

// The record starts out value-initialised and is returned that way if `Load` does not call back.
// Nothing is caught here, so an exception that gets out of `Load` ends the run.
template <class Record>
Record Read(engine::SaveFile& file, std::string_view key) {
    Record record{};
    file.Load(key, [&](const engine::Value& stored) { engine::FromValue(stored, record); });
    return record;
}

void ReadRecords(engine::SaveFile& file) {
    Read<Game::Scripts::Proxies::UserData>(file, UserProxy::USER_DATA_SAVE_KEY);
    Read<Game::Scripts::Proxies::SettingData>(file, UserProxy::SETTING_DATA_SAVE_KEY);
    Read<Game::Scripts::Proxies::LogData>(file, UserProxy::LOG_DATA_SAVE_KEY);
    Read<SensitiveData>(file, UserProxy::SENSITIVE_DATA_SAVE_KEY);
    Read<DuvedaData>(file, UserProxy::NEW_DUVEDA_DATA_SAVE_KEY);
    Read<std::vector<TaskSt>>(file, TaskManager::TASK_SAVE_KEY);
    Read<std::vector<ActivityData>>(file, ActivityManager::ACTIVITY_DATA_SAVE_KEY);
    // The result is dropped: the call is made so that the check itself runs over whatever a
    // damaged save has produced.
    Read<GameSnapData>(file, SaveManager::SAVE_NORMAL_GAME_STATE).IsPossible();
    // The map is a temporary, but the loop keeps it alive until its end, so the snapshots can be
    // taken by reference.
    for (const auto& [date, snapshot] :
         Read<std::map<std::string, ChallengeGameSnapData>>(file, SaveManager::SAVE_CHALLENGE_GAME_STATE)) {
        snapshot.IsPossible();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        // The block ends the first `SaveFile` before the second is opened.
        engine::SaveFile file(fuzz::WriteInput("SaveFile", data, size), "");
        ReadRecords(file);
    }
    // The same bytes again, now read as a file encrypted under this password.
    engine::SaveFile encrypted(fuzz::WriteInput("SenstiveData", data, size), "fuzz-password-16");
    ReadRecords(encrypted);
    engine::Problems::Clear();  // They are kept once for each distinct text, and would pile up.
    return 0;
}
