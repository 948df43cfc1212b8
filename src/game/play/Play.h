/// What lies behind `GameManager`: the state of the running game, and the collaborators that share it, each
/// with one job. Only this folder includes it.
#pragma once

#include "engine/mvc/Notification.h"
#include "game/GameEvents.h"
#include "game/GameTypes.h"
#include "game/SingleUseData.h"
#include "game/board/Board.h"
#include "game/board/BoardFitter.h"
#include "game/board/TileGameView.h"
#include "game/levels/MahjongGenerator.h"
#include "game/play/BoardStarter.h"
#include "game/play/Bomb.h"
#include "game/play/Guides.h"
#include "game/play/Hints.h"
#include "game/play/Matcher.h"
#include "game/play/Operation.h"
#include "game/play/Referee.h"
#include "game/play/Shuffler.h"

namespace TileGame::Scripts {

struct Play : Notifier {
    // These outlast a board.
    GameType mGameType = GameType::None;
    GameState mGameState = GameState::None;
    SingleUseData mSingleUseData;
    int mTmpRandomLevel = -1;
    MahjongGenerator mMahjongGenerator;
    Ref<TileGameView> mGameView;

    // These belong to one board.
    Board board;
    Operation operation;
    int mScore = 0;
    float mGameTime = 0.0f;
    bool mIsFlashLight = false;

    BoardFitter fitter{board};
    BoardStarter starter{*this};
    Matcher matcher{*this};
    Referee referee{*this};
    Hints hints{*this};
    Shuffler shuffler{*this};
    Bomb bomb{*this};
    Guides guides{*this};

    /// The owner of every timer and tween of the board.
    BoardScope& Scope() { return board.Scope(); }

    /// Ends whatever is under way, and leaves the tiles as they lie.
    void Halt();
    /// Halts, and takes the board away.
    void Clear();

    void FitBoard() { fitter.Fit(*mGameView, mGameType == GameType::Normal); }
    void FlashLight(bool withAnim);
    /// Takes one of the item from the player's stock, except on the level that teaches it.
    static void Consume(ItemType item, int teachingLevel);
    /// What the player pays for one use of the item: `pay` if any, then one from the stock.
    static GameEvents::Payment PaymentFor(ItemType item, int teachingLevel, GameEvents::Payment pay);
    /// Pays, then makes the effect, and saves both as one with the board's snapshot, which the effect
    /// leaves as a restart is to find it. Nothing happens when `pay` gives false.
    bool Buy(const GameEvents::Payment& pay, const Action& effect);
    static void PlaySound(const char* assetPath);
};

}  // namespace TileGame::Scripts
