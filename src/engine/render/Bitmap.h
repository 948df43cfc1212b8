/// Pixels in main memory: RGBA, premultiplied, top row first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct Bitmap {
    static constexpr int kBytesPerPixel = 4;
    /// A file that claims more is taken to be corrupt.
    static constexpr int kMaxSide = 8192;

    int width = 0;
    int height = 0;
    std::string pixels;

    /// Fully transparent.
    static Bitmap Blank(int width, int height);
    /// From PNG or JPEG bytes; none when they are neither, or corrupt.
    static std::optional<Bitmap> Decode(std::string_view encoded);

    std::string EncodePng() const;
    [[nodiscard]] bool WritePng(const std::string& path) const;

    /// The stored (premultiplied) channels, `y` rows below the top.
    Color At(int x, int y) const;
    void Set(int x, int y, Color premultiplied);
    bool Opaque() const;
    /// The part inside an area given in pixels from the bottom left, like a screen rectangle.
    Bitmap Cropped(const Rect& area) const;
    /// Becomes its next mipmap level.
    void Halve();
};

}  // namespace engine
