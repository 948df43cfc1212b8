// The manifest: every asset with its bundle, every bundle with those it needs.

#include <cstdint>
#include <string>

#include "assets/Manifest.h"
#include "engine/core/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        brevan::Manifest::Decode("manifest", {reinterpret_cast<const char*>(data), size});
    } catch (const engine::DataError&) {
    }
    return 0;
}
