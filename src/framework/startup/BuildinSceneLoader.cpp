/*
 * Checks the number against the scene list first, so a wrong one leaves only a log line and no
 * load begins.
 */
#include "framework/startup/BuildinSceneLoader.h"

#include "assets/Assets.h"
#include "engine/core/Log.h"

namespace Corvane {

void BuildinSceneLoader::Load(int sceneIndex) {
    if (sceneIndex < 0 || sceneIndex >= std::ssize(kScenes)) {
        Log::Error("There is no scene " + std::to_string(sceneIndex));
        return;
    }
    brevan::Assets::LoadSceneAsync(kScenes[sceneIndex], false);
}

}  // namespace Corvane
