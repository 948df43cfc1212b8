/// Turns the sound and music notifications into plays, as far as the player's two switches allow.
#pragma once

#include "engine/mvc/Mediator.h"
#include "framework/sound/SoundManager.h"

namespace TileGame::Scripts {

class SoundPlayMediator final : public ViewMediator<SoundManager> {
public:
    explicit SoundPlayMediator(SoundManager& manager);

private:
    void PlaySound(const SoundParam& sound, bool onceAtTheSameTime);
    void PlayMusic();
};

}  // namespace TileGame::Scripts
