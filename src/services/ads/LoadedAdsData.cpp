/*
 * Turns a network and a loaded ad into text for the log.
 */
#include "services/ads/LoadedAdsData.h"

#include <fmt/core.h>

#include "engine/core/Clock.h"

namespace Corvane {

std::string_view NetworkName(AdsNetwork network) {
    constexpr std::string_view kNames[] = {"Max", "APS", "Chartboost", "Mintegral", "Admob"};
    const auto index = static_cast<size_t>(network);
    // The cast makes a negative value huge, so one comparison covers both ends. The names must
    // stay in the order of the enumeration's values.
    return index < std::size(kNames) ? kNames[index] : std::string_view();
}

std::string LoadedAdsData::ToString() const {
    const std::string_view name = NetworkName(Network);
    const CivilTime time = Clock::ToLocal(LoadedTime);
    // The name is padded to 12 characters, so "Max" gets nine spaces; an unknown network leaves it
    // out.
    return fmt::format("AdsNetwork: {}Ecpm: {:.2f}AdUnitId: {}LoadedTime: {:02}:{:02}:{:02}.0\n",
                       name.empty() ? "" : fmt::format("{:<12}", name), Ecpm, AdUnitId, time.hour,
                       time.minute, time.second);
}

}  // namespace Corvane
