/// Decodes JPEG pictures. A reduced one takes a fraction of the time and the memory of the full one.
#pragma once

#include "engine/render/Bitmap.h"

namespace engine::Jpeg {

bool HasSignature(std::string_view bytes);

/// A side of the picture after so many halvings.
constexpr int Reduced(int side, int halvings) {
    return (side + (1 << halvings) - 1) >> halvings;
}

/// With 0 to 3 halvings. None when the bytes are corrupt.
std::optional<Bitmap> Decode(std::string_view bytes, int halvings = 0);

}  // namespace engine::Jpeg
