/// The layout of a bundle, shared by its reader and its writer:
///
///     signature (8 bytes) | length of the index (4 bytes, little-endian) | index | payloads
///
/// The index and each payload are one zstd frame with a checksum. The index is a CBOR list with
/// `[name, type, packed length, unpacked length]` for each payload, in the order of the payloads.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::BundleFormat {

inline constexpr std::string_view kSignature = "TSLBNDL1";
inline constexpr size_t kLengthSize = 4;
inline constexpr size_t kHeaderSize = kSignature.size() + kLengthSize;
inline constexpr size_t kMaxIndexSize = 16 << 20;
inline constexpr size_t kMaxAssetSize = 512 << 20;

std::string Pack(std::string_view bytes);
/// Throws `DataError` when the frame is damaged or holds more than `limit` bytes.
std::string Unpack(std::string_view frame, size_t limit = kMaxAssetSize);
/// What the frame says it holds. Throws `DataError` when it is no frame.
size_t UnpackedSize(std::string_view frame);

}  // namespace engine::BundleFormat
