/// Conversion between UTF-8 and characters.
#pragma once

#include <string>
#include <string_view>

namespace engine::Utf8 {

/// Each malformed sequence becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace engine::Utf8
