/// The vocabulary that the ad stand-ins share.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class AdFormat { Interstitial, Rewarded, Banner };

enum class AdEvent { Loaded, LoadFailed, Shown, ShowFailed, RevenuePaid, Clicked, Rewarded, Closed };

/// "interstitial", "rewarded" or "banner".
constexpr std::string_view NameOf(AdFormat format) {
    constexpr std::string_view kNames[] = {"interstitial", "rewarded", "banner"};
    return kNames[static_cast<int>(format)];
}

/// Gives the words of a text key in the player's language.
using Translator = std::function<std::string(std::string_view key)>;

}  // namespace platform
