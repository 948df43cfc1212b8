/// A picture that can be drawn. It stays in its compact form until it is first drawn, then moves to
/// the GPU and frees that copy, so nothing needs a GL context before a frame is wanted.
///
/// On the GPU the mipmap levels lie side by side in one plain texture, and the batcher picks a level for
/// each shape. A software driver draws that more than twice as fast as choosing a level for each pixel.
/// A JPEG instead has a texture for each level, so that a small window never pays for the full picture.
///
/// A texture can also be prepared ahead on another thread: decoded and halved into a copy of the whole sheet,
/// which the main thread then writes a band at a time, and frees. So a texture is in one of four stages:
/// encoded, being prepared, prepared, or on the GPU; and one that was prepared but never drawn can be given
/// back, encoded again, to be decoded afresh from its source.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <variant>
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

    /// Yields the pixels of one reading of the picture: whole, or with each call the next strip of rows. None
    /// when its data turns out to be corrupt.
    using Reader = std::function<std::optional<Bitmap>()>;
    /// Makes a reader that starts from the top, each time the picture is read: when it is first needed, and
    /// again after it is given back.
    using Source = std::function<Reader()>;
    /// For a reader that keeps nothing from one call to the next, such as one that decodes the whole picture
    /// at once: each reading has a copy of it.
    static Source Stateless(Reader reader);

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
    /// What it takes on the GPU.
    size_t Bytes() const { return static_cast<size_t>(mSheetSize.x * mSheetSize.y) * Bitmap::kBytesPerPixel; }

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

    /// Needs a GL context. Writes whatever of the texture is not yet on the GPU.
    void Bind();

    /// Decodes and halves the picture into main memory, unless that is done or under way, or the texture is
    /// already on the GPU. Safe on any thread; `Bind` waits for a preparation that is under way.
    void Prepare();
    /// Prepares those of the textures that are yet to be decoded, and small enough to be decoded on one
    /// thread, on helper threads and this one together, when there are several: the textures that a frame
    /// draws for the first time, such as a window's pictures, need not then be decoded one after another.
    static void PrepareTogether(std::span<const TexturePtr> textures);
    /// Until it is drawn, keeps what it needs to decode the picture again, so that it can be given back.
    void KeepSource();
    /// Takes a texture that was prepared after `KeepSource` and has not been drawn off the GPU and out of
    /// memory, to be decoded again when it is drawn or prepared. Whether it had anything to give back. Only
    /// on the main thread.
    bool GiveBack();
    /// Whether it is all on the GPU. Only on the main thread.
    bool IsOnGpu() const;
    /// Writes the next bands of a prepared sheet, at most about `bytes`, and returns how many it wrote. Needs
    /// a GL context.
    size_t WritePrepared(size_t bytes);
    /// Whether a JPEG's level, which is best left until it is known which one a shape needs.
    bool HasReductions() const { return !mReductions.empty(); }

private:
    struct PendingPatch {
        int x, y;
        Bitmap bitmap;
    };

    struct PreparedSheet;

    // The stages, each with what it alone owns. Every stage after the first keeps the source, when it was
    // kept, until the texture is drawn.

    /// Nothing decoded yet. `keep` once the source is to outlive the first reading.
    struct Encoded {
        Source source;
        bool keep = false;
    };
    /// Being decoded into a sheet by a thread that has no lock: `Bind` and `GiveBack` wait for it.
    struct Preparing {
        Source spare;
    };
    /// Decoded and halved into main memory, and written to the GPU, under `handle` once it has one, a few
    /// bands at a time.
    struct Prepared {
        std::unique_ptr<PreparedSheet> sheet;
        unsigned handle = 0;
        Source spare;
    };
    /// All on the GPU.
    struct OnGpu {
        unsigned handle = 0;
        Source spare;
    };
    using Stage = std::variant<Encoded, Preparing, Prepared, OnGpu>;

    struct Level {
        int x, y;  ///< Of its top left pixel on the sheet.
        int height;
        Affine uvToSheet;
    };

    static uint64_t NextGeneration();
    static TexturePtr FromJpeg(std::string encoded, int width, int height);
    void ArrangeLevels(int count);
    using Sink = std::function<void(int x, int y, Bitmap rows)>;

    /// Locks the stage once no thread is preparing the texture.
    std::unique_lock<std::mutex> LockPrepared() const;
    /// Encoded to on the GPU, decoded straight while binding. Leaves the texture bound.
    void Upload(Encoded encoded);
    /// Writes bands of the prepared sheet until at least `most` bytes are, or it is all written and so the
    /// texture on the GPU. Leaves the texture bound.
    size_t WriteBands(Prepared& prepared, size_t most);
    /// Decodes a reading into a sheet, with so many more threads halving. Touches nothing of the texture but
    /// what never changes, so that it needs no lock.
    std::unique_ptr<PreparedSheet> DecodeSheet(const Reader& reader, int helpers) const;
    /// False when the reader fails. Clears `opaque` if a strip is translucent. With more threads than this
    /// one, the sink must take rows from any.
    bool WriteFrom(const Reader& reader, const Sink& sink, bool& opaque, int helpers = 0) const;
    /// Whether a strip from the reader, `top` rows below the top, is one that the texture can take.
    bool Fits(const std::optional<Bitmap>& strip, int top) const;
    /// Halves a strip, `top` rows below the top, for each level and hands the levels' rows to the sink.
    void WriteStrip(int top, Bitmap strip, const Sink& sink) const;
    /// Reports that the source failed, and writes a blank picture in its place into the bound texture.
    void WriteBlank();

    int mWidth;
    int mHeight;
    std::vector<Level> mLevels;
    std::vector<TexturePtr> mReductions;  // From half the size down.
    Vec2 mSheetSize{0.0f};
    bool mOpaque = false;
    std::vector<PendingPatch> mPatches;
    uint64_t mGeneration = NextGeneration();
    // Guards the stage, the one part of a texture that a thread which prepares it touches: it moves the stage
    // from encoded through preparing to prepared. Every other move is the main thread's.
    mutable std::mutex mStageMutex;
    mutable std::condition_variable mPrepareEnded;
    Stage mStage;
};

}  // namespace engine
