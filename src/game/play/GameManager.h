/// The running game, as screens and tiles see it: its type and state, its board and score, and what can be
/// done to it. The work behind these calls is shared among the members of `Play`.
#pragma once

#include <memory>

#include "framework/core/Singleton.h"
#include "game/GameEvents.h"
#include "game/GameTypes.h"
#include "game/SingleUseData.h"
#include "game/board/TileLayer.h"
#include "game/play/Operation.h"
#include "game/play/WonBoard.h"

namespace TileGame::Scripts {

class TileGameView;
struct Play;

class GameManager final : public Singleton<GameManager> {
public:
    ~GameManager() override;
    /// Subscribes to the `GameEvents` that steer a game.
    void Init() override;

    /// Of the running game or the next start.
    Scripts::GameType GameType() const;
    void SetGameType(Scripts::GameType type);
    Scripts::GameState GameState() const;
    Scripts::OpType OpType() const;
    /// What is under way on the board, and what it allows.
    const Scripts::Operation& Operation() const;
    int Score() const;
    /// Seconds played on this board; the play screen counts them.
    float GameTime() const;
    void SetGameTime(float seconds);
    Scripts::SingleUseData& SingleUseData();
    /// The layout of the current level; beyond the last level, -1 draws a new one to replay.
    int TmpRandomLevel() const;
    void SetTmpRandomLevel(int level);

    // Starting and leaving. A board that cannot be built leads back to the home page.
    /// Resumes the level's saved board, or deals a new one.
    void StartGame(bool ignoreAd);
    /// The same for the date that `CalendarChallengeManager` says is being played.
    void StartCalendarGame(bool isFromRvStart);
    void StartGuideGame();
    void RestartGame();
    void CalendarRestartGame();
    void LastLevel();
    void NextLevel() { RestartGame(); }
    /// Takes the board away; the state and the level's counters stay.
    void ClearGameZone();
    /// Takes the tiles away but keeps the score, so that the next test of the result is a win.
    void DiscardTiles();
    /// On the way home: the state becomes None and whatever is under way ends. The tiles stay.
    void ResetGameState();

    // The board.
    TileGameView* GameView() const;
    void InitGameView(TileGameView& view);
    void ChangeGameBg();
    void InitTileGameViewBg() { ChangeGameBg(); }
    /// Closes the play screen with its animation.
    static void GameViewUICloseHandler();
    void ChangeAllTileIcon();
    const TileLayerList& TileLayers() const;
    /// The tiles in play, layer by layer.
    TileList GetAllTiles() const;
    int GetAllLeftTilesNum() const;
    TileList GetAllTouchableTiles() const;
    /// Every pair of free tiles that match, once.
    std::vector<TilePair> FindCanClearTiles() const;

    // Matching.
    Tile* SelectedTile() const;
    void SetSelectedTile(Tile* tile);
    /// Selects, deselects or clears a pair. It does not ask whether the tile is free.
    void ClickTile(Tile* tile);
    /// The pair cleared last; the tiles keep their kind and golden flag until the next board.
    const TilePair& CurClearTileTuple() const;
    /// Whether the kinds match; false when a tile is missing.
    static bool CheckTileCanbeClear(const Tile* t1, const Tile* t2);
    static ClearType GetClearType(int kind) { return ClearTypeOf(kind); }
    /// Whether tiles at these world positions would overlap, and by how much.
    bool GetOverlapsRectArea(Vec2 beCheckPos, Vec2 checkPos, float& overlapsArea) const;
    /// Wins, finishes, shuffles or stops the game if the board calls for it.
    void CheckGameResult();
    /// Before a save: a board whose last pair is still flying is won at once.
    void SettleWin();
    /// Whether the board is won, or will be when its last pair, already taken, has landed.
    bool IsWinUnderWay() const;
    /// What the board won last earned; the win screens show it.
    const WonBoard& LastWin() const;
    /// Before a save: a matched pair has left the board, so its points and counts cannot wait for it to land.
    void SettleFlights();
    /// The daily challenge has no time limit.
    void CalendarTimeUseUpHandler() {}

    // Items. Hint, shuffle and bomb are started by their `GameEvents`.
    /// True unless the game is running with no paid hint, bomb or shuffle under way.
    bool CantUseItem() const;
    /// The wait for the free hint starts over.
    void ResetTipsTimer();
    /// Ends the free hint if it is showing.
    void CancelSimpleHint();
    bool IsFlashLight() const;
    /// Marks the board as lit, ahead of the greying that follows a flash.
    void SetIsFlashLight(bool lit);
    /// Pays for an item used outside the typed events, as the flashlight is, and makes its effect: both are
    /// saved as one with the board's snapshot. Nothing happens when `pay` gives false.
    bool BuyItemUse(const GameEvents::Payment& pay, const Action& effect);
    /// Pairs of a paid hint that are still to be shown, for the snapshot.
    int HintPairsOwed() const;
    /// Greys the blocked tiles for the rest of the board, whoever asks: `isAutoFlashLight` changes nothing.
    void FlashLight(bool isAutoFlashLight, bool withAnim);

    // Tutorials.
    /// The stage of the guide game, 1 to 3; -1 once it is over.
    int CurGuideStepABTest202501171() const;
    void SetCurGuideStepABTest202501171(int stage);
    /// Whether that level teaches flowers and seasons.
    static bool IsSpecialMahjongGuideLevel(int levelID);
    /// Lifts that lesson's pair above the windows and holds all other tiles.
    void Hilight2TilesInLevel16();
    bool IsLevel16GuideTile(const Tile* tile) const;

private:
    friend Singleton;
    GameManager();

    std::unique_ptr<Play> mPlay;
};

}  // namespace TileGame::Scripts
