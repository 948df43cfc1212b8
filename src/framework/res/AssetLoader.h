/// The front through which the game loads assets and finds sprites. What it loads stays loaded.
#pragma once

#include <string>
#include <vector>

#include "assets/AssetRequest.h"
#include "engine/render/Sprite.h"

namespace Corvane {

class AssetLoader {
public:
    /// The atlases that the start-up preloads, in the order in which `LoadSprite` searches them.
    static const std::vector<std::string>& AtlasSprites();

    /// Blocks. The caller may give the request back with `UnloadAsset`.
    static brevan::AssetRequestPtr LoadAsset(const std::string& assetPath, brevan::AssetType type);
    static void UnloadAsset(brevan::AssetRequest& request) { request.Release(); }

    /// Blocks. None when there is no such asset or it is no `T`.
    template <class T>
    static std::shared_ptr<T> LoadAsset(const std::string& assetPath) {
        const brevan::AssetRequestPtr request = LoadAsset(assetPath, brevan::AssetType::Of<T>());
        return request ? request->As<T>() : nullptr;
    }

    /// Calls back in a later frame, with none when loading failed. The callback has no owner: capture
    /// a `Ref` and test it.
    static void LoadAssetAsync(const std::string& assetPath, brevan::AssetType type,
                               std::function<void(AssetPtr)> loadCallback);

    template <class T>
    static void LoadAssetAsync(const std::string& assetPath,
                               std::function<void(std::shared_ptr<T>)> loadCallback) {
        LoadAssetAsync(assetPath, brevan::AssetType::Of<T>(), [loadCallback](const AssetPtr& asset) {
            if (loadCallback) loadCallback(std::dynamic_pointer_cast<T>(asset));
        });
    }

    /// Says that the caller is done with an asset. The front keeps it loaded all the same.
    static void ReleaseAsset(const std::string& /*assetPath*/) {}
    static void DelayReleaseAsset(const std::string& assetPath);

    /// Runs `callback` once every atlas is in `ResPool`; at once when they all are already.
    static void PreloadSpriteAtlas(Action callback, const std::vector<std::string>& preloadSprites);
    /// Searches the atlas at the path `spriteAtlas`, when given, then `AtlasSprites`. ".png" in the
    /// name is ignored. A miss gives none and is reported to `Problems`.
    static SpritePtr LoadSprite(std::string spriteName, const std::string& spriteAtlas = "");
};

}  // namespace Corvane
