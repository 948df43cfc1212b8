/// A picture that can be drawn. It stays in its compact form until it is first drawn, then moves to
/// the GPU and frees that copy, so nothing needs a GL context before a frame is wanted.
///
/// On the GPU the mipmap levels lie side by side in one plain texture, and the batcher picks a level for
/// each shape. A software driver draws that more than twice as fast as choosing a level for each pixel.
/// A JPEG instead has a texture for each level, so that a small window never pays for the full picture.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture : public Asset {
public:
    /// Mipmap levels below the full picture. Sprites of one atlas must lie 2^this pixels apart.
    static constexpr int kMipLevels = 3;

    /// Every strip but the last has a multiple of this many rows, so that each can be halved by itself.
    static constexpr int kStripRows = 1 << kMipLevels;

    /// Yields the pixels when they are first needed: whole, or with each call the next strip of rows. None
    /// when its data turns out to be corrupt.
    using Source = std::function<std::optional<Bitmap>()>;

    Texture(int width, int height, Source source, bool mipmapped = true);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() override;

    /// From PNG or JPEG bytes; none when their header is neither.
    static TexturePtr FromEncoded(std::string encoded);
    static TexturePtr FromBitmap(Bitmap bitmap, bool mipmapped = true);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Vec2 Size() const { return Vec2(mWidth, mHeight); }

    /// Replaces a part, `y` rows below the top, of a texture that has no mipmaps.
    void Patch(int x, int y, Bitmap bitmap);

    /// Changes whenever what the texture shows may change, by a patch or by its upload, and no two textures
    /// share one. A frame can tell by it that it would draw the same picture as an earlier one.
    uint64_t Generation() const { return mGeneration; }

    /// Whether it is known that no pixel is translucent, so that it can be drawn without blending.
    bool Opaque() const { return mOpaque; }

    /// The smaller copy to draw in place of this texture, if it has one for a shape that small.
    TexturePtr ReductionFor(float texelsPerPixel) const;
    /// Maps texture coordinates to those of the GL texture, at the level that suits a shape which has
    /// so many of the picture's pixels to one of the screen's.
    const Affine& LevelFor(float texelsPerPixel) const;

    /// Needs a GL context.
    void Bind();

private:
    struct PendingPatch {
        int x, y;
        Bitmap bitmap;
    };

    struct Level {
        int x, y;  ///< Of its top left pixel on the sheet.
        int height;
        Affine uvToSheet;
    };

    static uint64_t NextGeneration();
    static TexturePtr FromJpeg(std::string encoded, int width, int height);
    void ArrangeLevels(int count);
    void Upload();
    /// False when the source fails.
    bool WriteFrom(const Source& source);

    int mWidth;
    int mHeight;
    Source mSource;
    std::vector<Level> mLevels;
    std::vector<TexturePtr> mReductions;  // From half the size down.
    Vec2 mSheetSize{0.0f};
    bool mOpaque = false;
    unsigned mHandle = 0;
    std::vector<PendingPatch> mPatches;
    uint64_t mGeneration = NextGeneration();
};

}  // namespace engine
