/*
 * Renders one SVG into a named bitmap with its size and borders, and packs the result into bytes
 * and back. Encode writes a raw Header and then the pixels; Decode reads them in the same order.
 */
#include "content/art/SpriteImage.h"

#include <cstring>

#include "content/art/Svg.h"

namespace content {
namespace {

using namespace engine;

struct Header {
    int width, height;
    Vec2 size;
    Borders borders;
};

}  // namespace

SpriteImage SpriteImage::Render(const SourceFile& svgFile) {
    const Svg svg(svgFile);
    const std::vector<float> scale = svg.Numbers("data-scale", 1);
    SpriteImage image{svgFile.Stem(), svg.Render(scale.empty() ? 1.0f : scale[0]), svg.Size()};
    if (const std::vector<float> slice = svg.Numbers("data-slice", 4); !slice.empty()) {
        const Borders borders = image.borders = {slice[0], slice[1], slice[2], slice[3]};
        // Borders are held against the size in canvas units, so the scale plays no part: at a
        // width of 100, 50 and 50 pass, 60 and 50 throw.
        if (borders.left + borders.right > image.size.x || borders.top + borders.bottom > image.size.y) {
            throw DataError(svgFile.path + ": the borders of data-slice overlap");
        }
    }
    return image;
}

std::string SpriteImage::Encode() const {
    const Header header{bitmap.width, bitmap.height, size, borders};
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + bitmap.pixels;
}

SpriteImage SpriteImage::Decode(std::string name, std::string_view bytes) {
    // substr throws when there are fewer bytes than a Header, so it stands before the unchecked
    // memcpy.
    std::string pixels(bytes.substr(sizeof(Header)));
    Header header{};
    std::memcpy(&header, bytes.data(), sizeof header);
    return {std::move(name), {header.width, header.height, std::move(pixels)}, header.size, header.borders};
}

}  // namespace content
