// A picture as themes and downloads bring it, PNG or JPEG, decoded whole and, for a JPEG, reduced.

#include <cstdint>
#include <string_view>

#include "engine/render/Bitmap.h"
#include "engine/render/Jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    engine::Bitmap::Decode(input);
    if (engine::Jpeg::HasSignature(input)) engine::Jpeg::Decode(input, 2);
    return 0;
}
