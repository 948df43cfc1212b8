/*
 * Runs the life of one load, from Load through repeated Update calls to Unload. Subclasses supply
 * the steps and end them through Finish or Fail; both reach Loaded, so a done request may hold no
 * asset, and error then tells why.
 */
#include "assets/AssetRequest.h"

#include "engine/core/Problems.h"

namespace brevan {

float AssetRequest::Progress() const {
    if (IsDone()) return 1.0f;
    return mLoadState == LoadState::Init ? 0.0f : PendingProgress();
}

WaitUntil AssetRequest::Done() const {
    // The lambda holds a shared pointer, so the request outlives the wait even if its other owners
    // let go.
    return WaitUntil([request = shared_from_this()] { return request->IsDone(); });
}

void AssetRequest::Load() {
    Fail("error! file not exist:" + name);
}

bool AssetRequest::Update() {
    if (!IsDone() && mLoadState != LoadState::Init) Advance();
    if (!IsDone()) return true;

    // Taken out first, so that a callback added by a callback is kept for the next update.
    const std::vector<Callback> callbacks = std::exchange(completed, {});
    Guarded([&] {
        for (const Callback& callback : callbacks) callback(*this);
    });
    return !completed.empty();
}

void AssetRequest::Unload() {
    asset = nullptr;
    SetState(LoadState::Unload);
}

void AssetRequest::Finish(const std::function<AssetPtr()>& load, const std::string& failure) {
    Guarded([&] { asset = load(); });
    if (asset && !assetType.Matches(*asset)) asset = nullptr;
    if (!asset) error = failure;
    SetState(LoadState::Loaded);
}

void AssetRequest::Fail(std::string reason) {
    error = std::move(reason);
    SetState(LoadState::Loaded);
}

std::string AssetRequest::FileName() const {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
    return name.substr(name.rfind('/') + 1);
}

}  // namespace brevan
