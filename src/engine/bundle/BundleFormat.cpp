#include "engine/bundle/BundleFormat.h"

#include <fmt/core.h>
#define ZSTD_STATIC_LINKING_ONLY  // For the frame header's fields.
#include <zstd.h>

#include <memory>

#include "engine/core/Value.h"

namespace engine::BundleFormat {
namespace {

/// Higher levels gain a few percent on atlases and take several times as long.
constexpr int kCompressionLevel = 6;

size_t Checked(size_t result) {
    if (ZSTD_isError(result)) throw DataError(fmt::format("damaged data ({})", ZSTD_getErrorName(result)));
    return result;
}

/// The most that the frame's blocks can unpack to, whatever its header claims: a raw or a repeated-byte
/// block gives its stated size, a compressed one at most the frame's largest block.
uint64_t MostUnpacked(std::string_view frame) {
    enum BlockType : uint32_t { kRaw, kRepeatedByte, kCompressed };
    constexpr size_t kBlockHeaderSize = 3;
    ZSTD_frameHeader header{};
    if (ZSTD_getFrameHeader(&header, frame.data(), frame.size()) != 0) {
        throw DataError("damaged data (no frame header)");
    }
    if (header.frameType == ZSTD_skippableFrame) return 0;
    uint64_t most = 0;
    for (size_t position = header.headerSize;;) {
        if (frame.size() - position < kBlockHeaderSize) throw DataError("damaged data (cut short)");
        uint32_t block = 0;
        for (size_t i = 0; i < kBlockHeaderSize; ++i) {
            block |= uint32_t{static_cast<uint8_t>(frame[position + i])} << (8 * i);
        }
        position += kBlockHeaderSize;
        const uint32_t type = block >> 1 & 3;
        const uint32_t size = block >> 3;
        if (type > kCompressed) throw DataError("damaged data (unknown block type)");
        most += type == kCompressed ? header.blockSizeMax : size;
        const size_t stored = type == kRepeatedByte ? 1 : size;
        if (frame.size() - position < stored) throw DataError("damaged data (cut short)");
        position += stored;
        if (block & 1) return most;
    }
}

}  // namespace

std::string Pack(std::string_view bytes) {
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kCompressionLevel);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    std::string frame(ZSTD_compressBound(bytes.size()), '\0');
    frame.resize(
        Checked(ZSTD_compress2(context.get(), frame.data(), frame.size(), bytes.data(), bytes.size())));
    frame.shrink_to_fit();
    return frame;
}

std::string Unpack(std::string_view frame, size_t limit) {
    const size_t size = UnpackedSize(frame);
    // Checked before allocating, so that a small damaged frame cannot claim hundreds of megabytes.
    if (size > limit || size > MostUnpacked(frame)) throw DataError("damaged data (implausible length)");
    std::string bytes(size, '\0');
    bytes.resize(Checked(ZSTD_decompress(bytes.data(), bytes.size(), frame.data(), frame.size())));
    return bytes;
}

size_t UnpackedSize(std::string_view frame) {
    const auto size = ZSTD_getFrameContentSize(frame.data(), frame.size());
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN) {
        throw DataError("damaged data (no frame header)");
    }
    return size;
}

}  // namespace engine::BundleFormat
