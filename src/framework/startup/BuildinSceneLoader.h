/// Loads one of the application's scenes by its number.
#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace Corvane {

/// The application's scene list; the first is the start scene.
inline constexpr const char* kScenes[] = {"Assets/Game/Scenes/start.scene"};

class BuildinSceneLoader final : public Component {
public:
    /// Loads in the background, in place of the present scene. An unknown index is logged.
    static void Load(int sceneIndex);
};

}  // namespace Corvane
