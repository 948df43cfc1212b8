/// The ad networks, and the record of one ad that a network has loaded.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/Namespaces.h"

namespace Corvane {

enum class AdsNetwork { Max = 0, APS = 1, Chartboost = 2, Mintegral = 3, Admob = 4 };

/// Empty for a value outside the enumeration.
std::string_view NetworkName(AdsNetwork network);

/// An eCPM is the price of this many impressions.
inline constexpr double kImpressionsPerEcpm = 1000.0;

struct LoadedAdsData {
    AdsNetwork Network = AdsNetwork::Max;
    float Ecpm = 0.0f;  ///< US dollars.
    std::string AdUnitId;
    int64_t LoadedTime = 0;  ///< By `TimeTool::GetCurTimeStamp`.

    /// One line for the diagnostic log.
    std::string ToString() const;
};

using LoadedInterAdsData = LoadedAdsData;
using LoadedRewardedAdsData = LoadedAdsData;

}  // namespace Corvane
