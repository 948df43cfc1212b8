/// The load of a scene: its template is fetched in the background, then instantiated.
#pragma once

#include "assets/BundleAssetRequest.h"
#include "engine/scene/SceneObject.h"

namespace brevan {

enum class LoadSceneMode { Single, Additive };

class SceneAssetRequest final : public BundleAssetRequestAsync {
public:
    SceneAssetRequest(std::string bundleName, LoadSceneMode mode)
        : BundleAssetRequestAsync(std::move(bundleName)), loadSceneMode(mode) {}

    const LoadSceneMode loadSceneMode;

    void Load() override;
    void LoadImmediate() override;
    /// Also destroys the objects of an additive scene.
    void Unload() override;

private:
    void Advance() override;
    void Enter();

    std::vector<Ref<SceneObject>> mRoots;
};

using SceneAssetRequestPtr = std::shared_ptr<SceneAssetRequest>;

}  // namespace brevan
