/*
 * Wraps the asset system for loading by path, at once or in the background, and finds sprites by
 * name. Sprite searches go through `FindInAtlas`, which shares its atlases with
 * `PreloadSpriteAtlas` by way of `ResPool`. An atlas that was preloaded is found there, while
 * another is loaded on the spot and blocks the caller.
 */
#include "framework/res/AssetLoader.h"

#include "assets/Assets.h"
#include "engine/core/Problems.h"
#include "engine/reactive/Timers.h"
#include "engine/render/Preparation.h"
#include "engine/render/SpriteAtlas.h"
#include "framework/constants/Res.h"
#include "framework/core/LogManager.h"
#include "framework/res/ResPool.h"

namespace Corvane {
namespace {

using TileGame::Pool::ResPool;

constexpr float kReleaseDelay = 10.0f;
constexpr std::string_view kPictureExtension = ".png";

SpritePtr FindInAtlas(const std::string& spriteName, const std::string& atlasPath) {
    AtlasPtr atlas = ResPool::Get<SpriteAtlas>(atlasPath);
    if (!atlas) {
        atlas = AssetLoader::LoadAsset<SpriteAtlas>(atlasPath);
        // A failed load is stored as none, which `Get` answers like a missing entry, so the next
        // search tries the load again.
        ResPool::Push(atlasPath, atlas);
    }
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

/// Found by name, as a sprite that a window made ahead looks up, so that its picture is prepared with the
/// rest.
SpritePtr Noticed(SpritePtr sprite) {
    Preparation::Noticed(sprite);
    return sprite;
}

}  // namespace

const std::vector<std::string>& AssetLoader::AtlasSprites() {
    static const std::vector<std::string> paths = {
        Res::ATLAS_COMMON,  Res::ATLAS_PASS,    Res::ATLAS_CALENDAR_CHALLENGE,
        Res::ATLAS_TILES_1, Res::ATLAS_FLOWERS, Res::ATLAS_EVENT,
    };
    return paths;
}

brevan::AssetRequestPtr AssetLoader::LoadAsset(const std::string& assetPath, brevan::AssetType type) {
    return brevan::Assets::LoadAsset(assetPath, type);
}

void AssetLoader::LoadAssetAsync(const std::string& assetPath, brevan::AssetType type,
                                 std::function<void(AssetPtr)> loadCallback) {
    const brevan::AssetRequestPtr request = brevan::Assets::LoadAssetAsync(assetPath, type);
    if (!loadCallback) return;
    if (request) {
        request->completed.emplace_back(
            [loadCallback](brevan::AssetRequest& done) { loadCallback(done.asset); });
    } else {
        // Without a request the answer still waits for the next frame, so the caller's own code
        // after this call runs before its callback.
        Timers::NextFrame(Owner::Process(), [loadCallback] { loadCallback(nullptr); });
    }
}

void AssetLoader::DelayReleaseAsset(const std::string& assetPath) {
    // The timer belongs to the process, so it does not depend on the caller's lifetime. It ends in
    // `ReleaseAsset`, which does nothing.
    Timers::After(Owner::Process(), kReleaseDelay, [assetPath] { ReleaseAsset(assetPath); });
}

void AssetLoader::PreloadSpriteAtlas(Action callback, const std::vector<std::string>& preloadSprites) {
    // The counter is shared by all copies of this lambda and starts at the full size, so atlases
    // found early cannot finish the count while others are still loading. With three paths, one of
    // them in the pool, it goes from 3 to 2 in the loop, and the two loads bring it to 0.
    const auto countDone = [remaining = std::make_shared<size_t>(preloadSprites.size()), callback] {
        if (--*remaining == 0 && callback) callback();
    };
    for (const std::string& path : preloadSprites) {
        if (ResPool::Get<SpriteAtlas>(path)) {
            countDone();
            continue;
        }
        LoadAssetAsync<SpriteAtlas>(path, [path, countDone](const AtlasPtr& atlas) {
            // Stored before it is counted, so that `callback` finds the atlas in the pool. A
            // failed load counts too, or the count would never reach 0.
            ResPool::Push(path, atlas);
            countDone();
        });
    }
}

SpritePtr AssetLoader::LoadSprite(std::string spriteName, const std::string& spriteAtlas) {
    // The search goes on from the cut, where the rest of the name has moved up: "coin.png.png"
    // becomes "coin.png" and then "coin".
    for (size_t at = 0; (at = spriteName.find(kPictureExtension, at)) != std::string::npos;) {
        spriteName.erase(at, kPictureExtension.size());
    }
    if (!spriteAtlas.empty()) {
        if (SpritePtr sprite = FindInAtlas(spriteName, spriteAtlas)) return Noticed(sprite);
    }
    // The first atlas with the name wins, so the order of the list decides between sprites of the
    // same name.
    for (const std::string& path : AtlasSprites()) {
        if (SpritePtr sprite = FindInAtlas(spriteName, path)) return Noticed(sprite);
    }
    const std::string message = "没有找到名为" + spriteName + "的图片...";
    CorvaneLog::LogError(message);
    Problems::Report(message);
    return nullptr;
}

}  // namespace Corvane
