/*
 * Holds requests by name and a separate list of those to update. `Update` keeps a request
 * scheduled for as long as its own `Update` returns true, and `UnloadUnused` drops finished
 * requests that nobody holds.
 */
#include "assets/RequestCache.h"

#include <algorithm>

namespace brevan {

AssetRequestPtr RequestCache::Find(const std::string& name) const {
    const auto found = mRequests.find(name);
    return found == mRequests.end() ? nullptr : found->second;
}

void RequestCache::Add(const AssetRequestPtr& request) {
    if (const AssetRequestPtr former = std::exchange(mRequests[request->name], request)) former->Unload();
}

void RequestCache::Schedule(const AssetRequestPtr& request) {
    if (std::find(mScheduled.begin(), mScheduled.end(), request) == mScheduled.end()) {
        mScheduled.push_back(request);
    }
}

void RequestCache::Update() {
    // Callbacks start further loads, which wait for the next update.
    for (const AssetRequestPtr& request : std::exchange(mScheduled, {})) {
        if (request->Update()) Schedule(request);
    }
}

std::vector<std::string> RequestCache::UnloadUnused() {
    std::vector<std::string> names;
    for (const auto& [name, request] : mRequests) {
        if (!request->IsDone()) continue;
        // A finished request with callbacks left is scheduled to run them, even when its count is
        // 0.
        if (!request->completed.empty()) {
            Schedule(request);
        } else if (request->IsUnused()) {
            names.push_back(name);
        }
    }
    // This waits for the end of the walk, since extracting an entry would invalidate the iterator
    // that the loop stands on.
    for (const std::string& name : names) mRequests.extract(name).mapped()->Unload();
    return names;
}

}  // namespace brevan
