/// The root of the board in the start scene, and the way in which screens start a game.
#pragma once

#include "framework/core/MonoSingleton.h"

namespace TileGame::Scripts {

class RootGameView final : public MonoSingleton<RootGameView> {
public:
    /// Holds the board and its background.
    Ref<SceneObject> normalGameNode;

    void Bind(Fields& fields) override;

    /// Starts a game of `GameManager::GameType()`. With `skipAd` no interstitial is asked for.
    void StartGame(bool skipAd = false);
};

}  // namespace TileGame::Scripts
