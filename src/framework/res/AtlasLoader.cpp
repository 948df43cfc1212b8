/*
 * Registers `RequestAtlas` as the engine's atlas handler for as long as the component is enabled.
 * A pooled atlas is answered within the call; another is answered when its load completes, and is
 * then pooled for later requests.
 */
#include "framework/res/AtlasLoader.h"

#include "assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/LogManager.h"
#include "framework/res/ResPool.h"

namespace Corvane {

using TileGame::Pool::ResPool;

void AtlasLoader::RequestAtlas(const std::string& name, const AtlasRequests::Answer& callback) {
    const std::string path = AtlasRequests::PathOf(name);
    LogManager::Log("图集LateBinding : ", path);
    if (const AtlasPtr atlas = ResPool::Get<SpriteAtlas>(path)) return callback(atlas);

    brevan::Assets::LoadAssetAsync(path)->completed.emplace_back(
        [path, callback](brevan::AssetRequest& request) {
            // Leaves before `Push`, so a failure puts nothing in the pool and a later request
            // loads again.
            if (!request.error.empty()) return LogManager::LogError(request.error);
            callback(request.As<SpriteAtlas>());
            ResPool::Push(path, request.asset);
            request.Retain();
        });
}

void AtlasLoader::Awake() {
    object().KeepAcrossScenes();
}

void AtlasLoader::OnEnable() {
    // The handler is a static function, so it holds no pointer to this component.
    AtlasRequests::SetHandler(RequestAtlas);
}

void AtlasLoader::OnDisable() {
    AtlasRequests::SetHandler(nullptr);
}

}  // namespace Corvane
