/*
 * Loads the manifest's bundle, takes the manifest out of it and hands that to `Assets`. `Load`
 * only starts the bundle, and `Advance` does the rest once the bundle is done; `LoadImmediate`
 * brings that moment about by waiting first.
 */
#include "assets/ManifestRequest.h"

#include "assets/Assets.h"
#include "assets/Manifest.h"
#include "engine/bundle/AssetTypes.h"
#include "engine/bundle/Bundle.h"
#include "engine/core/Application.h"

namespace brevan {

engine::Bundle::Wanted ManifestRequest::PackagedManifest() {
    AssetTypes::Register(Manifest::kAssetType, Manifest::Decode);
    const std::string asset = Assets::ManifestAsset;
    // Without a slash `rfind` gives `npos`, which plus 1 wraps to 0, so the whole name is kept.
    return {Application::Instance().packageAssetsPath + "/" + kBundleName, BundleRequest::kPrefixSize,
            asset.substr(asset.rfind('/') + 1)};
}

void ManifestRequest::Load() {
    AssetTypes::Register(Manifest::kAssetType, Manifest::Decode);
    assetType = AssetType::Of<Manifest>();
    mBundle = Assets::LoadBundleAsync(kBundleName);
    SetState(LoadState::LoadAssetBundle);
}

void ManifestRequest::LoadImmediate() {
    if (IsDone()) return;
    mBundle->Wait();
    Advance();
}

void ManifestRequest::Unload() {
    // The member is emptied before the release, so that a second `Unload` cannot give the count
    // back twice.
    if (mBundle) std::exchange(mBundle, nullptr)->Release();
    AssetRequest::Unload();
}

void ManifestRequest::Advance() {
    if (!mBundle->IsDone()) return;
    const std::shared_ptr<Bundle> bundle = mBundle->AssetBundle();
    if (!bundle) return Fail("assetBundle == null");
    Finish([&] { return bundle->Load(FileName()); }, "manifest == null");
    if (asset) Assets::OnLoadManifest(*As<Manifest>());
}

}  // namespace brevan
