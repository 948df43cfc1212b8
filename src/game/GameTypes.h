/// What the running game is doing: its state, its mode and the operation in progress.
#pragma once

#include "framework/core/Namespaces.h"

namespace TileGame::Scripts {

enum class GameState {
    None = 0,  ///< No board in play.
    Init = 1,  ///< A board is being cleared, built or re-dealt.
    Running = 2,
    Lose = 3,  ///< No pair can be cleared; the no-moves window is open.
    Win = 4,
    Pause = 5,  ///< Never entered: the pause window leaves the state at Running.
};

enum class GameType {
    None = 0,
    Normal = 1,    ///< A level of the ladder.
    Calendar = 2,  ///< The daily challenge of a date.
    Guide = 3,     ///< The three-stage guide game.
};

enum class OpType {
    None = 0,
    Hint = 1,        ///< A paid hint is showing its pair.
    Bomb = 2,        ///< The bomb is clearing pairs.
    AutoClear = 3,   ///< The automatic finish is clearing pairs.
    SimpleHint = 4,  ///< The free idle hint is showing its pair.
};

}  // namespace TileGame::Scripts
