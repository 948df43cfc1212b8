/*
 * Loads an asset out of its bundle, after taking a count on that bundle and its dependencies. The
 * blocking class does all of it in Load. The async one takes the counts in Load, and Advance first
 * waits for the bundles, then starts mOperation, then collects its result. Unload gives the counts
 * back, so the bundles stay held for as long as the asset is loaded.
 */
#include "assets/BundleAssetRequest.h"

#include "assets/Assets.h"
#include "engine/bundle/Bundle.h"

namespace brevan {
namespace {

/// The part of the progress that opening the bundles accounts for.
constexpr float kBundleShare = 0.3f;

}  // namespace

void BundleAssetRequest::Load() {
    HoldBundles(false);
    ReadAsset();
}

void BundleAssetRequest::Unload() {
    for (const BundleRequestPtr& bundle : mBundles) bundle->Release();
    mBundles.clear();
    asset = nullptr;
}

void BundleAssetRequest::HoldBundles(bool async) {
    const auto load = async ? Assets::LoadBundleAsync : Assets::LoadBundle;
    const BundleRequestPtr own = load(assetBundleName);
    // An empty bundle name gives no request; mBundles then stays empty, which the later steps
    // check for.
    if (!own) return;
    mBundles.push_back(own);
    for (const std::string& dependency : Assets::GetAllDependencies(assetBundleName)) {
        if (BundleRequestPtr child = load(dependency)) mBundles.push_back(std::move(child));
    }
}

void BundleAssetRequest::ReadAsset() {
    const std::shared_ptr<Bundle> bundle = mBundles.empty() ? nullptr : mBundles.front()->AssetBundle();
    Finish([&] { return bundle ? bundle->Load(FileName()) : nullptr; }, kNoAsset);
}

void BundleAssetRequestAsync::Load() {
    HoldBundles(true);
    SetState(LoadState::LoadAssetBundle);
}

void BundleAssetRequestAsync::LoadImmediate() {
    if (IsDone()) return;
    // The bundles are open by now, so only the read itself is left to wait for.
    if (mOperation) return TakeAsset();
    for (const BundleRequestPtr& bundle : mBundles) {
        bundle->LoadImmediate();
        if (!bundle->IsDone()) return;  // A download cannot be hurried.
    }
    ReadAsset();
}

void BundleAssetRequestAsync::Unload() {
    mOperation.reset();
    SetState(LoadState::Unload);
    BundleAssetRequest::Unload();
}

void BundleAssetRequestAsync::Advance() {
    if (!mOperation) {
        StartWhenBundlesAreOpen();
    } else if (mOperation->IsDone()) {
        TakeAsset();
    }
}

float BundleAssetRequestAsync::PendingProgress() const {
    // Halfway through the read this gives 0.3 + 0.7 * 0.5 = 0.65.
    if (mOperation) return kBundleShare + (1.0f - kBundleShare) * mOperation->Progress();
    if (mBundles.empty()) return 1.0f;
    float sum = 0.0f;
    for (const BundleRequestPtr& bundle : mBundles) sum += bundle->Progress();
    // With one of two bundles open and the other at 0, this gives 0.3 * 1 / 2 = 0.15.
    return kBundleShare * sum / static_cast<float>(mBundles.size());
}

void BundleAssetRequestAsync::StartWhenBundlesAreOpen() {
    if (mBundles.empty()) return Fail("bundle == null");
    for (const BundleRequestPtr& bundle : mBundles) {
        if (!bundle->IsDone()) return;
        // A failed dependency fails the asset too, with the bundle's own message.
        if (!bundle->error.empty()) return Fail(bundle->error);
    }
    // The lambda owns the bundle pointer and the file name, so the background read needs nothing
    // from this request.
    StartOperation(
        [bundle = mBundles.front()->AssetBundle(), file = FileName()] { return bundle->Load(file); });
}

void BundleAssetRequestAsync::StartOperation(std::function<AssetPtr()> load) {
    mOperation.emplace(std::move(load));
}

void BundleAssetRequestAsync::TakeAsset() {
    Finish([this] { return mOperation->Get(); }, kNoAsset);
}

}  // namespace brevan
