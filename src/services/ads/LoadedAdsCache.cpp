/*
 * Holds loaded ads with their arrival time, gives up those that are too old and hands out the
 * best-paying one. TakeBest does not look at age, so DropExpired has to run before it.
 */
#include "services/ads/LoadedAdsCache.h"

#include <algorithm>

#include "framework/time/TimeTool.h"

namespace Corvane {

void LoadedAdsCache::Add(AdsNetwork network, float ecpm, std::string adUnitId) {
    mAds.push_back({network, ecpm, std::move(adUnitId), TimeTool::GetCurTimeStamp()});
}

std::vector<AdsNetwork> LoadedAdsCache::DropExpired() {
    const int64_t now = TimeTool::GetCurTimeStamp();
    std::vector<AdsNetwork> networks;
    // Walks from the back: erase returns the position after the removed ad, and the decrement then
    // lands on the one before it, so none is skipped. An ad aged exactly 1800 seconds stays.
    for (auto ad = mAds.end(); ad != mAds.begin();) {
        --ad;
        if (TimeTool::ComputeDiffSecsFromTimeStamp(ad->LoadedTime, now) <= kLifetimeSeconds) continue;
        if (std::ranges::find(networks, ad->Network) == networks.end()) networks.push_back(ad->Network);
        ad = mAds.erase(ad);
    }
    return networks;
}

std::optional<LoadedAdsData> LoadedAdsCache::TakeBest() {
    const auto best = std::ranges::max_element(mAds, {}, &LoadedAdsData::Ecpm);
    if (best == mAds.end()) return std::nullopt;
    // Moved out first, because erasing ends the life of the element.
    LoadedAdsData ad = std::move(*best);
    mAds.erase(best);
    return ad;
}

std::string LoadedAdsCache::ToString() const {
    std::string text;
    for (const LoadedAdsData& ad : mAds) text += ad.ToString();
    return text;
}

}  // namespace Corvane
