/// Reads assets straight from the package's bundles, without the manifest or updates: for the start scene
/// and the update prompts, which have to be on screen before the asset system runs and even when that fails.
#pragma once

#include <functional>
#include <string>

#include "engine/bundle/Bundle.h"
#include "engine/core/Asset.h"

namespace brevan::PackagedAssets {

/// Each atlas, and each other folder of assets, is one bundle:
/// "Assets/Game/GameRes/Prefabs/UI/x.prefab" lies in "prefabs_ui.tovra3d".
std::string BundleNameOf(const std::string& assetPath);

/// None when the bundle lacks the asset. Throws `DataError` when the bundle is missing or damaged.
engine::AssetPtr Load(const std::string& assetPath);

/// The same, uncached, as a call that can be made on any thread.
std::function<engine::AssetPtr()> Reader(const std::string& assetPath);

/// Where `Reader` reads the asset, for `Bundle::ReadAhead`.
engine::Bundle::Wanted Place(const std::string& assetPath);

}  // namespace brevan::PackagedAssets
