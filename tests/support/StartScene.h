/// Gives a game test the window system without starting the game.
#pragma once

#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Scene.h"
#include "framework/startup/BuildinSceneLoader.h"
#include "framework/ui/UIManager.h"

namespace support {

/// The real start scene without its loading page, so that no screen opens by itself. Needs the bundles
/// and the player record.
inline void LoadIdleStartScene() {
    using namespace Corvane;
    AssetSource::Load<ObjectTemplate>(kScenes[0])->InstantiateScene();
    Scene::Instance().FindRoot("LoadingPage")->SetActive(false);
    UI::Windows().Init();
}

}  // namespace support
