/// The points of a cleared pair, which rise, fade and go back to their pool.
#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace engine {
class Text;
}

namespace TileGame::Scripts {

class ClearScoreEntity final : public Component {
public:
    Ref<Text> scoreText;

    void Bind(Fields& fields) override;
    void Play(int score);

protected:
    void OnDisable() override;
};

}  // namespace TileGame::Scripts
