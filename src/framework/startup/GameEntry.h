/// The last stage of the start-up: it initialises the managers in order and opens the first screen.
#pragma once

#include "framework/core/MonoSingleton.h"

namespace TileGame::Scripts {

class GameEntry final : public MonoSingleton<GameEntry> {
public:
    void MainSceneLoad();
};

}  // namespace TileGame::Scripts
