/// The loaded ads of one format, in the order in which they arrived.
#pragma once

#include <optional>
#include <vector>

#include "services/ads/LoadedAdsData.h"

namespace Corvane {

class LoadedAdsCache {
public:
    /// An older ad is no longer shown.
    static constexpr int64_t kLifetimeSeconds = 1800;

    void Add(AdsNetwork network, float ecpm, std::string adUnitId);
    /// Answers the networks that lost an ad, each once.
    std::vector<AdsNetwork> DropExpired();
    /// Removes the ad with the highest eCPM, the earlier of equals.
    std::optional<LoadedAdsData> TakeBest();

    size_t Count() const { return mAds.size(); }
    std::string ToString() const;

private:
    std::vector<LoadedAdsData> mAds;
};

}  // namespace Corvane
