/// The RC4 stream cipher, which keeps the level files from being read at a glance.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Namespaces.h"

namespace Corvane::Tools::RC4 {

// Between ASCII text and Base64; any other character becomes "?". An empty key or bad Base64 throws.
std::string Encrypt(std::string_view key, std::string_view text);
std::string Decrypt(std::string_view key, std::string_view base64);

// Over raw bytes, where the cipher is its own inverse.
std::vector<uint8_t> Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> data);
std::vector<uint8_t> Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> data);

}  // namespace Corvane::Tools::RC4
