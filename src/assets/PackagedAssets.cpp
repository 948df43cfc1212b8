/*
 * Works out from an asset's path which packaged bundle holds it, and reads it from there. `Place`
 * does the naming, `Reader` wraps the reading in a call, and `Load` makes that call and remembers
 * the result for a frame.
 */
#include "assets/PackagedAssets.h"

#include <filesystem>

#include "assets/Assets.h"
#include "assets/BundleRequest.h"
#include "engine/bundle/Bundle.h"
#include "engine/core/Application.h"
#include "engine/reactive/Timers.h"

namespace brevan::PackagedAssets {

std::string BundleNameOf(const std::string& assetPath) {
    const std::filesystem::path path(assetPath);
    std::string name = path.extension() == ".spriteatlas" ? path.stem() : path.parent_path();
    // Each prefix is cut only where it now leads, so the order matters:
    // "Assets/Game/GameRes/Prefabs/UI" shrinks to "Prefabs/UI" in three steps.
    for (const std::string_view common : {"Assets/", "Game/", "GameRes/"}) {
        if (name.starts_with(common)) name.erase(0, common.size());
    }
    for (char& letter : name) letter = letter == '/' ? '_' : static_cast<char>(std::tolower(letter));
    return name + Assets::Extension;
}

AssetPtr Load(const std::string& assetPath) {
    // Kept for one frame, so that the labels and pictures of a template share their font and atlas.
    static auto& recent = *new std::unordered_map<std::string, AssetPtr>;  // Outlives the GL context.
    // An empty map means that no clearing is pending, so one timer serves all loads until it runs.
    if (recent.empty()) Timers::NextFrame(Owner::Process(), [] { recent.clear(); });
    AssetPtr& asset = recent[assetPath];
    // An entry left null by a missing asset or an exception is read again.
    if (!asset) asset = Reader(assetPath)();
    return asset;
}

std::function<AssetPtr()> Reader(const std::string& assetPath) {
    // The place is worked out now and captured by value, so the returned call does not touch
    // `Application`.
    return [place = Place(assetPath)] { return Bundle::Open(place.path, place.offset)->Load(place.name); };
}

Bundle::Wanted Place(const std::string& assetPath) {
    return {Application::Instance().packageAssetsPath + "/" + BundleNameOf(assetPath),
            BundleRequest::kPrefixSize, std::filesystem::path(assetPath).filename().string()};
}

}  // namespace brevan::PackagedAssets
