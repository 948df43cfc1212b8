/// Starts and restarts games: chooses between a saved board and a new deal, builds it, brings it in and
/// hands it to the player.
#pragma once

#include <string_view>

#include "game/snapshot/SnapData.h"

namespace TileGame::Scripts {

struct Play;

/// Why a board comes in.
enum class BoardEntry { Dealt, Resumed, Shuffled };

class BoardStarter {
public:
    explicit BoardStarter(Play& play) : mPlay(play) {}

    void StartGame(bool ignoreAd);
    void StartCalendarGame(bool isFromRvStart);
    void StartGuideGame();
    /// Always a new deal.
    void Restart(std::string_view adPlacement);

    /// Deals a board for the game type and gives its number of tiles. When there is none to deal, it gives 0
    /// and the player is taken to the home page.
    int ParseTilesData();
    /// Plays the entry; when it ends the game is running.
    void TileLayerEnterAnim(BoardEntry entry);

private:
    void PrepareStart();
    /// Empty when the layout or its kinds are missing.
    SavedLayers Deal();
    void LoadSavedGame(const BoardSnapData& snapshot);
    void Build(const SavedLayers& layers, BoardEntry entry);
    void FinishEntry(BoardEntry entry);
    void ReturnHome();

    Play& mPlay;
};

}  // namespace TileGame::Scripts
