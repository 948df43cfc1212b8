/// A developer's overlay: the frame rate, over a button that toggles the console.
#pragma once

#include <string>

#include "engine/console/DebugGui.h"
#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace TileGame::Scripts {

class FPS : public Component {
public:
    /// The smoothed frame time in seconds.
    float deltaTime = 0.0f;

    std::string Caption() const;

protected:
    void OnEnable() override;
    void OnDisable() override { mGui.Dispose(); }
    void Update() override;

private:
    void OnGui() const;

    DebugGui::LabelStyle mStyle{.fontSize = 35.0f, .color = {0.0f, 1.0f, 0.0f, 1.0f}};
    Subscription mGui;
};

}  // namespace TileGame::Scripts
