/*
 * Fetches a scene's template through the base class and instantiates it in `Enter` once `asset` is
 * set, be it from `Advance` or from `LoadImmediate`. `Enter` records the root objects it added,
 * which `Unload` destroys for an additive scene.
 */
#include "assets/SceneAssetRequest.h"

#include <algorithm>

#include "assets/PackagedAssets.h"
#include "engine/core/Problems.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Scene.h"

namespace brevan {

void SceneAssetRequest::Load() {
    assetType = AssetType::Of<ObjectTemplate>();
    if (!assetBundleName.empty()) return BundleAssetRequestAsync::Load();
    // A scene that the manifest does not list is one of the package's own, read without waiting for bundles.
    SetState(LoadState::LoadAsset);
    StartOperation(PackagedAssets::Reader(name));
}

void SceneAssetRequest::LoadImmediate() {
    // Without this, a request that is done would enter its scene again.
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
    // Taken after the unloading above, to tell new roots from old: with A before and A and B
    // afterwards, only B is recorded.
    const std::vector<Transform*> before = world.Roots();
    try {
        As<ObjectTemplate>()->InstantiateScene();
    } catch (const std::exception& failure) {
        Problems::Report(failure.what());
        error = failure.what();
    }
    // This runs after a failure too, so that roots made before the exception can still be
    // destroyed.
    for (const Transform* root : world.Roots()) {
        if (std::find(before.begin(), before.end(), root) == before.end())
            mRoots.emplace_back(&root->object());
    }
}

}  // namespace brevan
