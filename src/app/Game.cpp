#include "app/Game.h"

#include "app/Registry.h"
#include "assets/PackagedAssets.h"
#include "engine/core/Application.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Scene.h"
#include "framework/display/FPS.h"
#include "framework/startup/BuildinSceneLoader.h"
#include "framework/startup/LoadingPage.h"
#include "player/GMCommand.h"

namespace TileGame::Scripts {

void StartGame() {
    RegisterComponents();
    GMCommand::RegisterAll();
    AssetSource::Install(brevan::PackagedAssets::Load);
    const TemplatePtr scene = AssetSource::Load<ObjectTemplate>(kScenes[0]);
    if (!scene) throw DataError("the bundles hold no start scene");
    scene->InstantiateScene();

    if (Application::Instance().developerMode) SceneObject::Create("FPS").AddComponent<FPS>();
}

bool IsLoading() {
    const auto* page = Scene::Instance().FindComponent<LoadingPage>();
    return page && page->GetStatus() == LoadingPage::Status::Loading;
}

}  // namespace TileGame::Scripts
