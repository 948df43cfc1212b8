/*
 * Converts between encoded images and premultiplied RGBA rows, and edits those rows. Decode
 * premultiplies what a PNG holds and EncodePng divides the alpha out again, both through
 * ConvertTranslucent. The other methods work on the stored bytes as they are and find them through
 * OffsetOf, which relies on rows without padding and on `pixels` matching `width` and `height`.
 */
#include "engine/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/Files.h"
#include "engine/render/Jpeg.h"

namespace engine {

namespace {

constexpr int kAlpha = 3;
constexpr int kFull = 255;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

// Also measures: x = width with y = 0 gives the bytes of a row, and x = 0 with y = height those of
// the whole bitmap. The cast comes first so that the product is not computed in int.
size_t OffsetOf(const Bitmap& bitmap, int x, int y) {
    return (static_cast<size_t>(y) * bitmap.width + x) * Bitmap::kBytesPerPixel;
}

const uint8_t* PixelAt(const Bitmap& bitmap, int x, int y) {
    return reinterpret_cast<const uint8_t*>(bitmap.pixels.data()) + OffsetOf(bitmap, x, y);
}

/// Replaces each colour channel of the translucent pixels by `convert(channel, alpha)`.
template <class Convert>
void ConvertTranslucent(std::string& pixels, Convert convert) {
    for (size_t at = 0; at < pixels.size(); at += Bitmap::kBytesPerPixel) {
        auto* pixel = reinterpret_cast<uint8_t*>(&pixels[at]);
        // At full alpha, straight and premultiplied channels are equal.
        if (pixel[kAlpha] == kFull) continue;
        for (int channel = 0; channel < kAlpha; ++channel) {
            pixel[channel] = static_cast<uint8_t>(convert(pixel[channel], pixel[kAlpha]));
        }
    }
}

/// The rounded mean of four pixels, two channels at a time.
uint32_t Mean(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // Keeps every other byte, so each channel has 16 bits to sum in. Four times 255 plus the
    // rounding 2 is 1022, which cannot carry into its neighbour. Channels 1, 2, 2, 2 give (7 + 2)
    // >> 2 = 2.
    constexpr uint32_t kEven = 0x00ff00ff;
    constexpr uint32_t kRounding = 0x00020002;
    const auto half = [&](int shift) {
        const uint32_t sum =
            (a >> shift & kEven) + (b >> shift & kEven) + (c >> shift & kEven) + (d >> shift & kEven);
        // The mask also removes the bits that the upper channel's sum shifts down into the lower
        // one's half.
        return ((sum + kRounding) >> 2 & kEven) << shift;
    };
    return half(0) | half(8);
}

}  // namespace

Bitmap Bitmap::Blank(int width, int height) {
    return {width, height, std::string(static_cast<size_t>(width) * height * kBytesPerPixel, '\0')};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view encoded) {
    if (Jpeg::HasSignature(encoded)) return Jpeg::Decode(encoded);
    // The sides come first, as for a JPEG: the decoder would allocate for them before reading a pixel.
    int width = 0;
    int height = 0;
    // Sides of 8192 pass and 8193 fail.
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(encoded.data()),
                               static_cast<int>(encoded.size()), &width, &height, nullptr) ||
        std::max(width, height) > kMaxSide) {
        return std::nullopt;
    }
    // stb_image reads other formats too; only PNG goes on from here.
    if (!encoded.starts_with(kPngSignature)) return std::nullopt;
    int channels = 0;
    // Asks for four channels whatever the file has, so that the result fits the row layout. The
    // pointer frees the decoder's memory on each way out.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(encoded.data()),
                              static_cast<int>(encoded.size()), &width, &height, &channels, kBytesPerPixel),
        stbi_image_free);
    if (!decoded) return std::nullopt;

    // Rows of four-byte pixels have no padding.
    Bitmap bitmap{width, height, {}};
    bitmap.pixels.assign(reinterpret_cast<const char*>(decoded.get()), OffsetOf(bitmap, 0, bitmap.height));
    // PNG stores straight alpha. A channel of 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
    ConvertTranslucent(bitmap.pixels,
                       [](int value, int alpha) { return (value * alpha + kFull / 2) / kFull; });
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    std::string straight = pixels;
    ConvertTranslucent(straight, [](int value, int alpha) {
        // Alpha 0 has no straight colour and must not divide. A channel may exceed its alpha, as
        // light that is added does, so the result is capped: 200 at alpha 100 would give 510.
        // Rounding loses a little: 100 at alpha 128 gives 199, not the 200 it may have come from.
        return alpha == 0 ? 0 : std::min(kFull, (value * kFull + alpha / 2) / alpha);
    });
    std::string png;
    const auto append = [](void* out, void* bytes, int count) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), count);
    };
    // A stride of 0 means rows without padding. On failure `png` stays empty, which WritePng
    // checks for.
    stbi_write_png_to_func(append, &png, width, height, kBytesPerPixel, straight.data(), 0);
    return png;
}

bool Bitmap::WritePng(const std::string& path) const {
    const std::string png = EncodePng();
    return !png.empty() && Files::Write(path, png);
}

Color Bitmap::At(int x, int y) const {
    // Points outside read the nearest edge pixel. The bitmap must have at least one pixel, as
    // clamp needs its bounds in order.
    const uint8_t* pixel = PixelAt(*this, std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
    const auto channel = [&](int index) { return static_cast<float>(pixel[index]) / kFull; };
    return {channel(0), channel(1), channel(2), channel(kAlpha)};
}

void Bitmap::Set(int x, int y, Color premultiplied) {
    // Unlike At, ignores points outside.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    size_t at = OffsetOf(*this, x, y);
    for (float channel : {premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a}) {
        pixels[at++] = static_cast<char>(std::lround(Clamp01(channel) * kFull));
    }
}

bool Bitmap::Opaque() const {
    // Steps through the alpha bytes alone, at 3, 7, 11 and so on. An empty bitmap counts as
    // opaque.
    for (size_t at = kAlpha; at < pixels.size(); at += kBytesPerPixel) {
        if (static_cast<uint8_t>(pixels[at]) != kFull) return false;
    }
    return true;
}

Bitmap Bitmap::Cropped(const Rect& area) const {
    const Rect inside = area.Intersection({Vec2(0.0f), Vec2(width, height)});
    if (inside.Empty()) return {};
    Bitmap part = Blank(static_cast<int>(inside.Width()), static_cast<int>(inside.Height()));
    // Turns a distance from the bottom into a row from the top: in a height of 100, a part 20 high
    // that starts 10 above the bottom begins at row 70 and ends with row 89.
    const int top = height - static_cast<int>(inside.min.y) - part.height;
    for (int y = 0; y < part.height; ++y) {
        std::memcpy(&part.pixels[OffsetOf(part, 0, y)],
                    PixelAt(*this, static_cast<int>(inside.min.x), top + y), OffsetOf(part, part.width, 0));
    }
    return part;
}

// In place: a pixel is always written at or before the ones it is made from.
void Bitmap::Halve() {
    // A side of 1 stays 1. An odd side drops its last column or row: 5 becomes 2, made from the
    // first four.
    const int halfWidth = std::max(1, width / 2);
    const int halfHeight = std::max(1, height / 2);
    // With a single column the right neighbour is the pixel itself, so that nothing is read past
    // the row.
    const int right = width > 1 ? kBytesPerPixel : 0;
    const auto load = [](const uint8_t* bytes) {
        uint32_t pixel;
        std::memcpy(&pixel, bytes, sizeof pixel);
        return pixel;
    };
    char* out = pixels.data();
    for (int y = 0; y < halfHeight; ++y) {
        const uint8_t* upper = PixelAt(*this, 0, 2 * y);
        const uint8_t* lower = PixelAt(*this, 0, std::min(2 * y + 1, height - 1));
        for (int x = halfWidth; x > 0; --x) {
            const uint32_t mean = Mean(load(upper), load(upper + right), load(lower), load(lower + right));
            std::memcpy(out, &mean, sizeof mean);
            out += kBytesPerPixel;
            upper += 2 * right;
            lower += 2 * right;
        }
    }
    // Only now, since PixelAt needs the old width to find the source rows; the resize below needs
    // the new sides.
    width = halfWidth;
    height = halfHeight;
    pixels.resize(OffsetOf(*this, 0, height));
}

}  // namespace engine
