/// Comparing pictures drawn in different ways.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace support {

/// How far the software GL driver may round a channel apart between two ways of drawing one frame. Besides
/// its general routine it has a faster one for upright rectangles, which rounds differently; it takes that
/// one for a draw call only when all its triangles make such rectangles, and for a square of 64 pixels only
/// when all that is drawn there at once takes it. A picture of what stays still is painted apart from what
/// lies over it, and a part painted again only with the triangles that reach it, so a square may be rounded
/// by the other routine than when the frame is painted whole. A level-45 board at rest, drawn as into a held
/// window, measured up to 3.
inline constexpr int kDriverRounding = 6;

/// The largest difference in a byte between the pixels of two pictures in one layout; 255 when their
/// lengths differ.
inline int LargestDifference(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return 255;
    int largest = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        largest =
            std::max(largest, std::abs(static_cast<unsigned char>(a[i]) - static_cast<unsigned char>(b[i])));
    }
    return largest;
}

/// The largest difference in a channel between pictures of one size; 255 when their sizes differ.
inline int LargestDifference(const engine::Bitmap& a, const engine::Bitmap& b) {
    if (a.width != b.width || a.height != b.height) return 255;
    return LargestDifference(a.pixels, b.pixels);
}

}  // namespace support
