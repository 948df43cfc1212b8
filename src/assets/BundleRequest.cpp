/*
 * Opens a bundle file through the opener that Versions supplies, at once or in the background. In
 * the async class Load starts mOperation and TakeBundle ends it, called by Advance when the result
 * is ready or by Wait to block for it.
 */
#include "assets/BundleRequest.h"

#include "assets/update/Versions.h"
#include "engine/bundle/Bundle.h"
#include "engine/core/Log.h"

namespace brevan {

std::shared_ptr<Bundle> BundleRequest::AssetBundle() const {
    return As<Bundle>();
}

void BundleRequest::Load() {
    Finish(Opener(), name + " LoadFromFile failed.");
}

void BundleRequest::LoadImmediate() {
    if (IsDone()) return;
    Wait();
    if (asset) Log::Warning("LoadImmediate:" + FileName());
}

std::function<AssetPtr()> BundleRequest::Opener() const {
    return Versions::BundleOpener(name, kPrefixSize);
}

void BundleRequestAsync::Load() {
    if (mOperation) return;
    mOperation.emplace(Opener());
    SetState(LoadState::LoadAsset);
}

void BundleRequestAsync::Wait() {
    if (IsDone()) return;
    // A bundle still queued has no operation yet, so one starts here; otherwise Load returns at
    // once.
    Load();
    TakeBundle();
}

void BundleRequestAsync::Unload() {
    mOperation.reset();
    BundleRequest::Unload();
}

void BundleRequestAsync::Advance() {
    if (mOperation->IsDone()) TakeBundle();
}

float BundleRequestAsync::PendingProgress() const {
    return mOperation ? mOperation->Progress() : 1.0f;
}

void BundleRequestAsync::TakeBundle() {
    Finish([this] { return mOperation->Get(); }, "unable to load assetBundle:" + name);
}

}  // namespace brevan
