/// Keeps the unfinished boards, so that the player finds them again: one for the current level and one for
/// each date of the daily challenge.
#pragma once

#include <map>
#include <string>

#include "engine/store/SaveStore.h"
#include "framework/core/Singleton.h"
#include "game/board/TileLayer.h"
#include "game/snapshot/SnapData.h"
#include "player/Exchange.h"

namespace TileGame::Scripts {

class SaveManager final : public Singleton<SaveManager> {
public:
    static constexpr const char* SAVE_NORMAL_GAME_STATE = "save.normal.game.state";
    static constexpr const char* SAVE_CHALLENGE_GAME_STATE = "save.challenge.game.state";

    void Init() override;
    // A snapshot that cannot be read, or that no game can have written, is set aside and the one before it
    // taken from the backup; without a sound one there, there is no board to resume.
    void LoadSavedGameState();
    void LoadSavedChallengeGameState();

    const Scripts::GameSnapData& GameSnapData() const { return mGameSnapData; }
    /// None when the date ("yyyyMMdd") has no snapshot.
    const ChallengeGameSnapData* GetChallengeGameSnapData(const std::string& date) const;
    // Whether there is a board to resume.
    bool IsGameDataValid(int curLevel) const;
    bool IsChallengeGameDataValid(const std::string& date) const;

    /// Takes a snapshot of the running board; with `save2Local` also writes its file. Replays beyond the
    /// last level are not kept.
    void SaveGame(bool save2Local);
    void SaveGameData(const TileLayerList& tileLayers, int score, int level);
    void SaveChallengeGameData(const TileLayerList& tileLayers, int score, const std::string& date);
    /// Makes this the normal game's snapshot and writes the file.
    void SaveGameState(const Scripts::GameSnapData& snapshot);
    void SaveChallengeGameState() const;

    /// Keeps the snapshot as it is now until `Release`, for a board that changes before what changes it is
    /// paid for: meanwhile `SaveGame` writes the kept one.
    void Hold();
    void Release() { mHeld = false; }

    /// Does nothing during a daily challenge.
    void ClearGame(bool save2Local);
    /// Does nothing during a normal game.
    void ClearChallengeGame(const std::string& date, bool save2Local);

private:
    friend Singleton;
    SaveManager() = default;
    /// An exchange cut short puts these back.
    void OnSingletonCreate() override {
        Exchange::KeepRecords(*this, mGameSnapData, mChallengeGameSnapDataDict);
    }

    SaveSettings mSaveSetting{"/GameStateSave"};
    SaveSettings mChallengeSaveSetting{"/GameChallengeStateSave"};
    bool mHeld = false;
    Scripts::GameSnapData mGameSnapData;
    std::map<std::string, ChallengeGameSnapData> mChallengeGameSnapDataDict;
};

}  // namespace TileGame::Scripts
