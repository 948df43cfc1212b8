/// The typed events that start, restart and steer a game, carried by `EventManager`.
#pragma once

#include <functional>

#include "framework/core/Namespaces.h"

namespace TileGame::Scripts {

struct GameEvents {
    // Items. Each carries what the player pays for it, taken when the item has its effect on the board;
    // none when the player holds one, which the game takes, or when it is free.
    using Payment = std::function<bool()>;
    struct Bomb {
        Payment pay;
    };
    struct Hint {
        Payment pay;
    };
    struct Shuffle {
        Payment pay;
    };

    // Starting and leaving a board.
    struct NormalGameStart {
        bool ignoreAd = false;  ///< Skips the "gamestart" interstitial.
    };
    struct CalendarGameStart {
        bool isFromRvStart = false;  ///< Opened by a rewarded video, so no interstitial follows.
    };
    struct GuideGameStart {};
    struct ChallengeGameStart {};
    struct GameRestart {};
    struct CalendarGameRestart {};
    struct NextLevel {};
    struct LastLevel {};
    struct ClearGame {};
    struct ClearChallenge {};

    // Results.
    struct GameWin {
        int level = 0;  ///< The current level at the moment of the win.
    };
    struct GameLose {
        int level = 0;
    };

    // The look of the board.
    struct ChangeGameBg {};
    struct InitGameViewBg {};
    struct ChangeTileTheme {};
    struct GameViewUIClose {};

    // The rate prompt.
    struct RateClose {};
    struct RecordHasRate {};
    struct RecordRateOpen {};
    struct RecordRateWinCount {};
};

}  // namespace TileGame::Scripts
