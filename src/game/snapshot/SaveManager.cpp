/*
 * Holds the snapshots of unfinished boards in memory and copies them to their files when asked.
 * `SaveGame` picks the normal or the challenge side by the running game's type, captures the board
 * through `Capture`, and writes only with `save2Local`. While `mHeld` is set the capture is left
 * out, so the writes repeat the snapshot that `Hold` took. Loading passes snapshots through
 * `IsPossible` before they count as boards to resume.
 */
#include "game/snapshot/SaveManager.h"

#include <algorithm>

#include "framework/constants/ConstDefine.h"
#include "game/play/GameManager.h"
#include "player/CalendarChallengeManager.h"
#include "player/UserProxy.h"

namespace TileGame::Scripts {
namespace {

using ConstDefine::CUR_MAX_LEVEL;

BoardSnapData Capture(const TileLayerList& tileLayers, int score) {
    const GameManager& game = GameManager::Instance();
    BoardSnapData snapshot{.light = game.IsFlashLight(),
                           .hintPairs = game.HintPairsOwed(),
                           .gameTime = game.GameTime(),
                           .score = score};
    for (const TileLayer* layer : tileLayers) {
        // A layer emptied in play still has its slots, and so keeps its place between the others.
        if (layer->layerTiles.empty()) continue;
        SavedTileLayerData& saved = snapshot.tileLayerDatas.emplace_back();
        saved.layerOrder = layer->layerOrder;
        // Tiles already taken are left out, so no empty entries arise.
        for (const Tile* tile : layer->PresentTiles()) {
            saved.layerTiles.emplace_back(SavedTileData{.type = tile->Type(),
                                                        .touchable = tile->Touchable(),
                                                        .oriPos = tile->OriginalPos(),
                                                        .xy = {tile->X(), tile->Y()},
                                                        .isGolden = tile->IsGolden()});
        }
    }
    return snapshot;
}

bool IsPossible(const BoardSnapData& snapshot) {
    return snapshot.IsPossible();
}

// One impossible board turns down the whole set of dates; an empty set passes.
bool AreAllPossible(const std::map<std::string, ChallengeGameSnapData>& snapshots) {
    return std::ranges::all_of(snapshots, [](const auto& entry) { return entry.second.IsPossible(); });
}

}  // namespace

void SaveManager::Init() {
    LoadSavedGameState();
    LoadSavedChallengeGameState();
}

void SaveManager::LoadSavedGameState() {
    if (!SaveStore::LoadInto(SAVE_NORMAL_GAME_STATE, mGameSnapData, mSaveSetting, {IsPossible})) {
        // Nothing usable was found. An empty snapshot has no tiles, so `IsGameDataValid` refuses
        // it.
        mGameSnapData.Clear();
    }
}

void SaveManager::LoadSavedChallengeGameState() {
    if (!SaveStore::LoadInto(SAVE_CHALLENGE_GAME_STATE, mChallengeGameSnapDataDict, mChallengeSaveSetting,
                             {AreAllPossible})) {
        mChallengeGameSnapDataDict.clear();
    }
}

// The pointer leads into the map, and is no longer valid once `ClearChallengeGame` erases the
// entry or a load replaces the map.
const ChallengeGameSnapData* SaveManager::GetChallengeGameSnapData(const std::string& date) const {
    const auto entry = mChallengeGameSnapDataDict.find(date);
    return date.empty() || entry == mChallengeGameSnapDataDict.end() ? nullptr : &entry->second;
}

// The snapshot must be of this very level: one from level 12 is not resumed at level 13.
bool SaveManager::IsGameDataValid(int curLevel) const {
    return curLevel <= CUR_MAX_LEVEL && mGameSnapData.level == curLevel &&
           mGameSnapData.GetLeftTileCount() > 0;
}

bool SaveManager::IsChallengeGameDataValid(const std::string& date) const {
    const ChallengeGameSnapData* snapshot = GetChallengeGameSnapData(date);
    return snapshot && snapshot->GetLeftTileCount() > 0;
}

void SaveManager::SaveGame(bool save2Local) {
    const GameManager& game = GameManager::Instance();
    if (game.GameType() != GameType::Normal) {
        const std::string date = CalendarChallengeManager::Instance().EnterDateKey();
        if (!mHeld) SaveChallengeGameData(game.TileLayers(), game.Score(), date);
        if (save2Local) SaveChallengeGameState();
    } else if (Player().CurLevel() <= CUR_MAX_LEVEL) {
        if (!mHeld) SaveGameData(game.TileLayers(), game.Score(), Player().CurLevel());
        if (save2Local) SaveGameState(mGameSnapData);
    }
}

void SaveManager::Hold() {
    // The snapshot comes before the flag, which would stop it. A second `Hold` without a `Release`
    // keeps the first snapshot.
    SaveGame(false);
    mHeld = true;
}

void SaveManager::SaveGameData(const TileLayerList& tileLayers, int score, int level) {
    mGameSnapData = {Capture(tileLayers, score), level};
}

void SaveManager::SaveChallengeGameData(const TileLayerList& tileLayers, int score, const std::string& date) {
    // A board without a date could not be found again, as the lookup refuses an empty key.
    if (!date.empty()) mChallengeGameSnapDataDict[date] = {Capture(tileLayers, score), date};
}

void SaveManager::SaveGameState(const Scripts::GameSnapData& snapshot) {
    // The callers in this class pass the member itself, which the assignment leaves as it is.
    mGameSnapData = snapshot;
    SaveStore::Save(SAVE_NORMAL_GAME_STATE, mGameSnapData, mSaveSetting);
}

void SaveManager::SaveChallengeGameState() const {
    SaveStore::Save(SAVE_CHALLENGE_GAME_STATE, mChallengeGameSnapDataDict, mChallengeSaveSetting);
}

void SaveManager::ClearGame(bool save2Local) {
    if (GameManager::Instance().GameType() == GameType::Calendar) return;
    mGameSnapData.Clear();
    // Writes the emptied snapshot over the file, so that the board does not come back at the next
    // start.
    if (save2Local) SaveGameState(mGameSnapData);
}

void SaveManager::ClearChallengeGame(const std::string& date, bool save2Local) {
    if (GameManager::Instance().GameType() == GameType::Normal || date.empty()) return;
    mChallengeGameSnapDataDict.erase(date);
    if (save2Local) SaveChallengeGameState();
}

}  // namespace TileGame::Scripts
