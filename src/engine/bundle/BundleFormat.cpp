#include "engine/bundle/BundleFormat.h"

#include <fmt/core.h>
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
    if (size > limit) throw DataError("damaged data (implausible length)");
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
