// A bundle file as the asset requests open it, each of its assets loaded and decoded. An odd first byte
// makes the rest an index, unpacked, and the payloads behind it, so that damage to the index gets past the
// checksum of its frame:
//
//     0 | bundle             1 | length of the index (2 bytes, little-endian) | index (CBOR) | payloads

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleFormat.h"
#include "engine/core/Value.h"

namespace {

std::string BundleOf(std::string_view input) {
    if (input.empty() || input[0] % 2 == 0)
        return std::string(input.substr(std::min<size_t>(input.size(), 1)));
    input.remove_prefix(1);
    if (input.size() < 2) return {};
    const size_t length = std::min<size_t>(uint8_t(input[0]) | uint8_t(input[1]) << 8, input.size() - 2);
    const std::string index = engine::BundleFormat::Pack(input.substr(2, length));
    std::string bundle(engine::BundleFormat::kSignature);
    for (size_t i = 0; i < engine::BundleFormat::kLengthSize; ++i)
        bundle += static_cast<char>(index.size() >> (8 * i));
    return bundle + index + std::string(input.substr(2 + length));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::shared_ptr<engine::Bundle> bundle;
    try {
        bundle = engine::Bundle::FromMemory("fuzz", BundleOf({reinterpret_cast<const char*>(data), size}));
    } catch (const engine::DataError&) {
        return 0;
    }
    for (const std::string& name : bundle->Names()) {
        try {
            const engine::AssetPtr asset = bundle->Load(name);
            // A clip decodes its samples only when first played.
            if (const auto clip = std::dynamic_pointer_cast<engine::AudioClip>(asset)) clip->Samples();
        } catch (const engine::DataError&) {
        }
    }
    return 0;
}
