/// The key under which the level target deciphers its input, and its seeds are enciphered.
#pragma once

#include <string_view>

namespace fuzz {

inline constexpr std::string_view kLevelKey = "fuzz1key";

}  // namespace fuzz
