// Derives the three pictures of each background theme from its one drawing.

#include <fmt/core.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

#include "content/art/Art.h"
#include "content/art/Svg.h"
#include "framework/constants/PathDefine.h"

namespace content {
namespace {

// Each entry makes one JPEG per theme. The blur counts in pixels of the finished size, since
// Derive scales first.
struct Picture {
    const char* folder;
    int width, height;
    float blur;  // The standard deviation in pixels; 0 for none.
    int jpegQuality;
};

// Above quality 90 the encoder keeps colour at full resolution, which the stretched blur needs too.
constexpr Picture kPictures[] = {
    {"Bg", 1080, 1920, 0.0f, 92},
    {"BlurBg", 270, 480, 3.5f, 96},
    {"BgIcon", 320, 475, 0.0f, 92},
};

constexpr int kChannels = Bitmap::kBytesPerPixel;

const unsigned char* Bytes(const Bitmap& bitmap) {
    return reinterpret_cast<const unsigned char*>(bitmap.pixels.data());
}

/// Scales the source to cover the size, cutting off equally at both ends what does not fit.
Bitmap Cover(const Bitmap& source, int width, int height) {
    if (source.width == width && source.height == height) return source;
    // At most one side is cut. From 1080 by 1920 to 320 by 475, the width stays min(1080, 1293) =
    // 1080 and the height becomes min(1920, 1603) = 1603, so 317 rows go, 158 of them at the top.
    const int keptWidth = std::min(source.width, source.height * width / height);
    const int keptHeight = std::min(source.height, source.width * height / width);
    const int corner = (source.height - keptHeight) / 2 * source.width + (source.width - keptWidth) / 2;
    Bitmap result = Bitmap::Blank(width, height);
    // The stride is that of the full source, so each step down skips the margins cut from the row;
    // the 0 says that the result is tightly packed.
    stbir_resize_uint8(Bytes(source) + corner * kChannels, keptWidth, keptHeight, source.width * kChannels,
                       reinterpret_cast<unsigned char*>(result.pixels.data()), width, height, 0, kChannels);
    return result;
}

/// A Gaussian blur along the rows, with rows and columns exchanged: done twice, it is the whole blur.
Bitmap BlurAndTranspose(const Bitmap& source, float deviation) {
    // Beyond three deviations the weights hardly count. A deviation of 3.5 gives a radius of 11,
    // so 23 weights.
    const int radius = static_cast<int>(std::ceil(3.0f * deviation));
    std::vector<float> weights;
    float total = 0.0f;
    for (int offset = -radius; offset <= radius; ++offset) {
        total += weights.emplace_back(
            std::exp(-static_cast<float>(offset * offset) / (2.0f * deviation * deviation)));
    }

    Bitmap result = Bitmap::Blank(source.height, source.width);
    for (int y = 0; y < source.height; ++y) {
        const unsigned char* row = Bytes(source) + y * source.width * kChannels;
        for (int x = 0; x < source.width; ++x) {
            for (int channel = 0; channel < kChannels; ++channel) {
                float sum = 0.0f;
                for (int offset = -radius; offset <= radius; ++offset) {
                    // Past either end the edge pixel repeats, so the border does not darken.
                    sum += weights[offset + radius] *
                           row[std::clamp(x + offset, 0, source.width - 1) * kChannels + channel];
                }
                // result.width is source.height, so the pixel at (x, y) lands in row x, column y.
                // Dividing by the sum of the weights keeps a flat colour unchanged and the value
                // within a byte.
                result.pixels[(x * result.width + y) * kChannels + channel] =
                    static_cast<char>(std::lround(sum / total));
            }
        }
    }
    return result;
}

std::string Derive(const Bitmap& drawing, const Picture& picture) {
    Bitmap bitmap = Cover(drawing, picture.width, picture.height);
    // A picture of 270 by 480 becomes 480 by 270 after the first pass and is upright again after
    // the second.
    if (picture.blur > 0.0f) bitmap = BlurAndTranspose(BlurAndTranspose(bitmap, picture.blur), picture.blur);

    std::string jpeg;
    const auto append = [](void* text, void* bytes, int count) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
    };
    // The encoder may hand over the file in many pieces, which append joins. It ignores the alpha
    // channel.
    stbi_write_jpg_to_func(append, &jpeg, bitmap.width, bitmap.height, kChannels, Bytes(bitmap),
                           picture.jpegQuality);
    return jpeg;
}

}  // namespace

void BuildThemePictures(Build& build, const std::vector<SourceFile>& drawings) {
    // Svg.cpp draws and this file holds the sizes, so both belong in the key; the bytes of each
    // drawing are added below.
    const Key code = build.CodeKey({"tools/content/art/Svg.cpp", "tools/content/art/ThemePictures.cpp"});
    build.ForEach(drawings, [&](const SourceFile& file) {
        const Key key = code.With(file.bytes);
        // Filled by the first picture that has to be made and shared with the others; when none
        // has to be, the SVG is not even parsed.
        std::optional<Bitmap> drawing;
        for (const Picture& picture : kPictures) {
            const std::string path =
                fmt::format("{}/{}/{}.bytes", TileGame::Scripts::PathDefine::TEXTURE_PATH_PRE, picture.folder,
                            file.Stem());
            build.AddCached(path, AssetTypes::kText, key, [&] {
                if (!drawing) drawing = Svg(file).Render(1.0f);
                return Derive(*drawing, picture);
            });
        }
    });
}

}  // namespace content
