// The payload of one asset as a bundle holds it once unpacked: the first byte picks its type. Damage rarely
// gets past a bundle's checksums, so this reaches the decoders that the bundle target seldom does.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/bundle/AssetTypes.h"
#include "engine/core/Value.h"
#include "fuzz/AssetKinds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view type = fuzz::kAssetKinds[data[0] % fuzz::kAssetKinds.size()];
    try {
        const engine::AssetPtr asset = engine::AssetTypes::Decode(
            type, "fuzz.asset", {reinterpret_cast<const char*>(data) + 1, size - 1});
        if (const auto clip = std::dynamic_pointer_cast<engine::AudioClip>(asset)) clip->Samples();
    } catch (const engine::DataError&) {
    }
    return 0;
}
