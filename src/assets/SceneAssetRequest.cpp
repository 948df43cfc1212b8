#include "assets/SceneAssetRequest.h"

#include <algorithm>

#include "engine/core/Problems.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Scene.h"

namespace brevan {

void SceneAssetRequest::Load() {
    // Scenes come only from bundles.
    if (assetBundleName.empty()) return Fail("bundle == null");
    assetType = AssetType::Of<ObjectTemplate>();
    BundleAssetRequestAsync::Load();
}

void SceneAssetRequest::LoadImmediate() {
    if (IsDone()) return;
    BundleAssetRequestAsync::LoadImmediate();
    if (asset) Enter();
}

void SceneAssetRequest::Unload() {
    if (loadSceneMode == LoadSceneMode::Additive) {
        for (SceneObject* root : mRoots) {
            if (root) root->Destroy();
        }
    }
    mRoots.clear();
    BundleAssetRequestAsync::Unload();
}

void SceneAssetRequest::Advance() {
    BundleAssetRequestAsync::Advance();
    if (asset) Enter();
}

void SceneAssetRequest::Enter() {
    Scene& world = Scene::Instance();
    if (loadSceneMode == LoadSceneMode::Single) world.Unload();
    const std::vector<Transform*> before = world.Roots();
    try {
        As<ObjectTemplate>()->InstantiateScene();
    } catch (const std::exception& failure) {
        Problems::Report(failure.what());
        error = failure.what();
    }
    for (const Transform* root : world.Roots()) {
        if (std::find(before.begin(), before.end(), root) == before.end())
            mRoots.emplace_back(&root->object());
    }
}

}  // namespace brevan
