/// A coin that spins up out of the board, fades and goes back to its pool.
#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace engine {
class SpriteRenderer;
}

namespace TileGame::Scripts {

class CoinEntity final : public Component {
public:
    Ref<SpriteRenderer> coinSpriteRenderer;

    void Bind(Fields& fields) override;
    void Play();

protected:
    void OnDisable() override;
};

}  // namespace TileGame::Scripts
