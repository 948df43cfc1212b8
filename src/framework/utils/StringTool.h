/// Conversions between texts, which are UTF-8 throughout the game, and bytes.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/Namespaces.h"

namespace Corvane::StringTool {

/// The text's UTF-16 code units, low byte first.
std::string GetBytes(std::string_view text);
/// The inverse of `GetBytes`; throws for an odd number of bytes.
std::string GetString(std::string_view bytes);

std::string Str2Bytes(std::string_view text);
/// Each malformed UTF-8 sequence becomes the replacement character.
std::string Bytes2Str(std::string_view bytes);

/// Removes tabs and line breaks; spaces stay.
std::string RemoveSpace(std::string_view text);

}  // namespace Corvane::StringTool
