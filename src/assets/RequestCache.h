/// One request for each name, advanced every frame while it loads and unloaded once nobody holds it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "assets/AssetRequest.h"

namespace brevan {

class RequestCache {
public:
    AssetRequestPtr Find(const std::string& name) const;
    /// A request that had the same name is unloaded.
    void Add(const AssetRequestPtr& request);

    /// Has the request updated from the next `Update` on, until it needs no more.
    void Schedule(const AssetRequestPtr& request);
    size_t ScheduledCount() const { return mScheduled.size(); }

    void Update();
    /// Returns the names of the requests that it unloaded.
    std::vector<std::string> UnloadUnused();

private:
    std::map<std::string, AssetRequestPtr> mRequests;
    std::vector<AssetRequestPtr> mScheduled;
};

}  // namespace brevan
