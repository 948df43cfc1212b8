#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <SDL_video.h>
#include <fmt/core.h>
#include <stb_image.h>
#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/core/Problems.h"
#include "engine/render/GlTexture.h"
#include "engine/render/Jpeg.h"
#include "engine/render/TextureWorkers.h"
#include "engine/scene/DrawnScene.h"

namespace engine {

namespace {

// Each level has its edge pixels repeated once around it, so that filtering never reads a neighbour.
constexpr int kRim = 1;
// A level is kept until it is this many times too fine; above the square root of 2 favours sharpness.
constexpr float kMaxShrink = 1.68f;

size_t HalvingsFor(float texelsPerPixel, size_t most) {
    size_t halvings = 0;
    for (; texelsPerPixel > kMaxShrink && halvings < most; texelsPerPixel *= 0.5f) ++halvings;
    return halvings;
}

// A prepared sheet goes to the GPU in bands of about this many bytes.
constexpr size_t kBandBytes = size_t{1} << 20;
// A sheet of at least this many bytes that is drawn before it is prepared is halved on so many more threads.
constexpr size_t kBytesHalvedInParallel = size_t{4} << 20;

/// Writes the rows from `first` up to `end`, which may reach into the rim above and below the bitmap. A few
/// at a time, because a second copy of a whole picture costs more time than the upload itself.
template <class Sink>
void WriteWithRim(int x, int y, const Bitmap& bitmap, int first, int end, const Sink& sink) {
    constexpr int kRowsAtOnce = 8;
    constexpr size_t kPixel = Bitmap::kBytesPerPixel;
    const size_t rowBytes = bitmap.width * kPixel;
    for (int top = first; top < end; top += kRowsAtOnce) {
        Bitmap rows{bitmap.width + 2 * kRim, std::min(kRowsAtOnce, end - top), {}};
        rows.pixels.reserve(rows.width * kPixel * rows.height);
        for (int at = top; at < top + rows.height; ++at) {
            const std::string_view row(&bitmap.pixels[std::clamp(at, 0, bitmap.height - 1) * rowBytes],
                                       rowBytes);
            rows.pixels.append(row.substr(0, kPixel)).append(row).append(row.substr(rowBytes - kPixel));
        }
        sink(x - kRim, y + top, std::move(rows));
    }
}

/// Memory of its own from the system, which goes back whole when freed. Sheets are large and live only until
/// they are written, and the heap would keep their pages.
class Pages {
public:
    explicit Pages(size_t size)
        : mSize(size),
          mStart(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) {
        if (mStart == MAP_FAILED) throw std::bad_alloc();
        // Huge pages are found and cleared a few at a time as the sheet is written, and unmapped at once.
        madvise(mStart, size, MADV_HUGEPAGE);
    }
    Pages(const Pages&) = delete;
    Pages& operator=(const Pages&) = delete;
    ~Pages() { munmap(mStart, mSize); }

    char* Start() const { return static_cast<char*>(mStart); }

private:
    size_t mSize;
    void* mStart;
};

/// Makes a reader, and lets the source go before the reading starts, so that a reader can tell when it is
/// the last that the source will make.
Texture::Reader Read(Texture::Source source) {
    return source();
}

/// The GL texture of a stage, or 0 if it has none.
template <class Stage>
unsigned HandleOf(const Stage& stage) {
    return std::visit(
        [](const auto& at) {
            if constexpr (requires { at.handle; }) {
                return at.handle;
            } else {
                return 0U;
            }
        },
        stage);
}

}  // namespace

/// A sheet decoded ahead, top row first, and how many of its rows are on the GPU.
struct Texture::PreparedSheet {
    PreparedSheet(int sheetWidth, int sheetHeight)
        : width(sheetWidth), height(sheetHeight), pixels(RowBytes() * sheetHeight) {}

    size_t RowBytes() const { return static_cast<size_t>(width) * Bitmap::kBytesPerPixel; }

    /// `y` rows below the top, in the texture's order of channels.
    void CopyIn(int x, int y, const Bitmap& rows) {
        const size_t bytes = rows.width * Bitmap::kBytesPerPixel;
        for (int row = 0; row < rows.height; ++row) {
            char* const start = pixels.Start() + (y + row) * RowBytes() + x * Bitmap::kBytesPerPixel;
            std::memcpy(start, &rows.pixels[row * bytes], bytes);
            if (swapped) GlTexture::SwapChannels(start, bytes);
        }
    }

    int width;
    int height;
    Pages pixels;  // Fresh pages are clear.
    bool swapped = GlTexture::SwapsChannels();
    bool opaque = true;
    bool failed = false;
    int rowsWritten = 0;
};

Texture::Texture(int width, int height, Source source, bool mipmapped)
    : mWidth(width), mHeight(height), mStage(Encoded{std::move(source)}) {
    ArrangeLevels(mipmapped ? kMipLevels + 1 : 1);
}

Texture::~Texture() {
    // Caches outlive the window, whose context took its textures with it.
    const unsigned handle = HandleOf(mStage);
    if (handle != 0 && SDL_GL_GetCurrentContext()) glDeleteTextures(1, &handle);
}

Texture::Source Texture::Stateless(Reader reader) {
    return [reader = std::move(reader)] { return reader; };
}

TexturePtr Texture::FromEncoded(std::string encoded) {
    int width = 0;
    int height = 0;
    const bool jpeg = Jpeg::HasSignature(encoded);
    if (!jpeg && !encoded.starts_with("\x89PNG")) return nullptr;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(encoded.data()),
                               static_cast<int>(encoded.size()), &width, &height, nullptr)) {
        return nullptr;
    }
    if (jpeg) return FromJpeg(std::move(encoded), width, height);
    const auto bytes = std::make_shared<const std::string>(std::move(encoded));
    return std::make_shared<Texture>(width, height, Stateless([bytes] { return Bitmap::Decode(*bytes); }));
}

TexturePtr Texture::FromJpeg(std::string encoded, int width, int height) {
    const auto bytes = std::make_shared<const std::string>(std::move(encoded));
    const auto level = [&](int halvings) {
        auto texture =
            std::make_shared<Texture>(Jpeg::Reduced(width, halvings), Jpeg::Reduced(height, halvings),
                                      Stateless([bytes, halvings] { return Jpeg::Decode(*bytes, halvings); }),
                                      /*mipmapped=*/false);
        texture->mOpaque = true;
        return texture;
    };
    TexturePtr full = level(0);
    for (int halvings = 1; halvings <= kMipLevels; ++halvings) full->mReductions.push_back(level(halvings));
    return full;
}

TexturePtr Texture::FromBitmap(Bitmap bitmap, bool mipmapped) {
    const bool opaque = bitmap.Opaque();
    const int width = bitmap.width;
    const int height = bitmap.height;
    const auto pixels = std::make_shared<Bitmap>(std::move(bitmap));
    // A reader takes the pixels rather than copying them once the source that made it is gone, as no reading
    // can follow. The source goes before the first reading, unless it is kept.
    auto texture = std::make_shared<Texture>(
        width, height,
        [pixels] {
            return Reader([pixels]() -> std::optional<Bitmap> {
                return pixels.use_count() == 1 ? std::move(*pixels) : *pixels;
            });
        },
        mipmapped);
    texture->mOpaque = opaque;
    return texture;
}

uint64_t Texture::NextGeneration() {
    // Textures may be made on any thread.
    static std::atomic<uint64_t> latest = 0;
    DrawnScene::Changed();
    return ++latest;
}

void Texture::Patch(int x, int y, Bitmap bitmap) {
    mGeneration = NextGeneration();
    mOpaque = false;
    mPatches.push_back({x, y, std::move(bitmap)});
}

TexturePtr Texture::ReductionFor(float texelsPerPixel) const {
    const size_t halvings = HalvingsFor(texelsPerPixel, mReductions.size());
    return halvings == 0 ? nullptr : mReductions[halvings - 1];
}

const Affine& Texture::LevelFor(float texelsPerPixel) const {
    return mLevels[HalvingsFor(texelsPerPixel, mLevels.size() - 1)].uvToSheet;
}

// The full picture is on top, and the smaller levels make a row beneath it.
void Texture::ArrangeLevels(int count) {
    std::vector<Rect> areas;
    Vec2 corner(kRim);
    for (int level = 0; level < count; ++level) {
        const Vec2 size(std::max(mWidth >> level, 1), std::max(mHeight >> level, 1));
        areas.push_back({corner, corner + size});
        mSheetSize = {std::max(mSheetSize.x, corner.x + size.x + kRim),
                      std::max(mSheetSize.y, corner.y + size.y + kRim)};
        const int axis = level == 0 ? 1 : 0;
        corner[axis] += size[axis] + 2 * kRim;
    }
    // The sheet's rows run downwards, so v is turned over.
    for (const Rect& area : areas) {
        const Vec2 span = area.Size() / mSheetSize;
        const Vec2 origin = Vec2(area.min.x, area.max.y) / mSheetSize;
        mLevels.push_back({static_cast<int>(area.min.x),
                           static_cast<int>(area.min.y),
                           static_cast<int>(area.Height()),
                           {{span.x, 0.0f}, {0.0f, -span.y}, 1.0f, {origin, 0.0f}}});
    }
}

std::unique_lock<std::mutex> Texture::LockPrepared() const {
    std::unique_lock lock(mStageMutex);
    mPrepareEnded.wait(lock, [this] { return !std::holds_alternative<Preparing>(mStage); });
    return lock;
}

bool Texture::IsOnGpu() const {
    const std::lock_guard lock(mStageMutex);
    return std::holds_alternative<OnGpu>(mStage);
}

void Texture::Bind() {
    {
        const std::unique_lock lock = LockPrepared();
        if (auto* encoded = std::get_if<Encoded>(&mStage)) {
            Upload(std::move(*encoded));
        } else if (auto* prepared = std::get_if<Prepared>(&mStage)) {
            WriteBands(*prepared, SIZE_MAX);
        } else {
            glBindTexture(GL_TEXTURE_2D, std::get<OnGpu>(mStage).handle);
        }
        // Drawn, so there is nothing to give back.
        std::get<OnGpu>(mStage).spare = nullptr;
    }
    for (PendingPatch& patch : mPatches)
        GlTexture::Write(kRim + patch.x, kRim + patch.y, std::move(patch.bitmap));
    mPatches.clear();
}

void Texture::Upload(Encoded encoded) {
    mGeneration = NextGeneration();
    const Reader reader = Read(std::move(encoded.source));
    // A large sheet wanted at once is halved on helper threads as this one decodes it.
    if (Bytes() >= kBytesHalvedInParallel) {
        Prepared prepared{DecodeSheet(reader, TextureWorkers::kMostHelpers)};
        WriteBands(prepared, SIZE_MAX);
        return;
    }
    const unsigned handle = GlTexture::Create(mSheetSize);
    bool opaque = mPatches.empty();
    if (WriteFrom(reader, GlTexture::Write, opaque)) {
        mOpaque = opaque;
    } else {
        WriteBlank();
    }
    mStage = OnGpu{handle};
}

void Texture::WriteBlank() {
    Problems::Report(fmt::format("A {} x {} texture cannot be decoded", mWidth, mHeight));
    bool opaque = false;
    WriteFrom([this] { return Bitmap::Blank(mWidth, kStripRows); }, GlTexture::Write, opaque);
    mOpaque = false;
}

// Encoded to prepared, by way of preparing: the stage is locked only to move it, so that the main thread can
// ask after the texture while a thread decodes it.
void Texture::Prepare() {
    Source source;
    {
        const std::lock_guard lock(mStageMutex);
        auto* encoded = std::get_if<Encoded>(&mStage);
        if (!encoded) return;
        source = std::move(encoded->source);
        mStage = Preparing{encoded->keep ? source : nullptr};
    }
    std::unique_ptr<PreparedSheet> sheet = DecodeSheet(Read(std::move(source)), 0);
    {
        const std::lock_guard lock(mStageMutex);
        mStage = Prepared{std::move(sheet), 0, std::move(std::get<Preparing>(mStage).spare)};
    }
    mPrepareEnded.notify_all();
}

void Texture::KeepSource() {
    const std::lock_guard lock(mStageMutex);
    if (auto* encoded = std::get_if<Encoded>(&mStage)) encoded->keep = true;
}

// Prepared, or on the GPU and not yet drawn, back to encoded: the kept source makes a new reader for the next
// reading, which so starts from the top.
bool Texture::GiveBack() {
    const std::unique_lock lock = LockPrepared();
    Source* const spare = std::visit(
        [](auto& stage) -> Source* {
            if constexpr (requires { stage.spare; }) {
                return &stage.spare;
            } else {
                return nullptr;
            }
        },
        mStage);
    if (!spare || !*spare) return false;
    const unsigned handle = HandleOf(mStage);
    if (handle != 0) glDeleteTextures(1, &handle);
    mStage = Encoded{std::move(*spare), /*keep=*/true};
    mGeneration = NextGeneration();
    return true;
}

void Texture::PrepareTogether(std::span<const TexturePtr> textures) {
    std::vector<Texture*> waiting;
    for (const TexturePtr& texture : textures) {
        const std::lock_guard lock(texture->mStageMutex);
        if (std::holds_alternative<Encoded>(texture->mStage) && texture->Bytes() < kBytesHalvedInParallel &&
            std::ranges::count(waiting, texture.get()) == 0) {
            waiting.push_back(texture.get());
        }
    }
    if (waiting.size() < 2) return;
    GlTexture::SwapsChannels();  // Settled here, with a GL context, for the helpers.
    std::atomic<size_t> next = 0;
    TextureWorkers::Together(static_cast<int>(waiting.size()) - 1, [&] {
        for (size_t at = next++; at < waiting.size(); at = next++) waiting[at]->Prepare();
    });
}

std::unique_ptr<Texture::PreparedSheet> Texture::DecodeSheet(const Reader& reader, int helpers) const {
    auto sheet =
        std::make_unique<PreparedSheet>(static_cast<int>(mSheetSize.x), static_cast<int>(mSheetSize.y));
    const Sink copyIn = [&sheet = *sheet](int x, int y, const Bitmap& rows) { sheet.CopyIn(x, y, rows); };
    sheet->failed = !WriteFrom(reader, copyIn, sheet->opaque, helpers);
    return sheet;
}

// Never waits for a preparation: a texture that is being prepared is left for a later frame.
size_t Texture::WritePrepared(size_t bytes) {
    const std::lock_guard lock(mStageMutex);
    auto* prepared = std::get_if<Prepared>(&mStage);
    return prepared ? WriteBands(*prepared, bytes) : 0;
}

size_t Texture::WriteBands(Prepared& prepared, size_t most) {
    mGeneration = NextGeneration();
    if (prepared.handle == 0) {
        prepared.handle = GlTexture::Create(mSheetSize);
    } else {
        glBindTexture(GL_TEXTURE_2D, prepared.handle);
    }
    PreparedSheet& sheet = *prepared.sheet;
    size_t written = 0;
    if (sheet.failed) {
        WriteBlank();
    } else {
        const int bandRows = std::max<int>(1, static_cast<int>(kBandBytes / sheet.RowBytes()));
        while (sheet.rowsWritten < sheet.height && written < most) {
            const int rows = std::min(bandRows, sheet.height - sheet.rowsWritten);
            GlTexture::WriteRows(0, sheet.rowsWritten, sheet.width, rows,
                                 sheet.pixels.Start() + sheet.rowsWritten * sheet.RowBytes(), true);
            sheet.rowsWritten += rows;
            written += rows * sheet.RowBytes();
        }
        if (sheet.rowsWritten < sheet.height) return written;
        mOpaque = sheet.opaque && mPatches.empty();
    }
    // `prepared` may be the stage itself, which this replaces.
    OnGpu onGpu{prepared.handle, std::move(prepared.spare)};
    mStage = std::move(onGpu);
    return written;
}

// Strips are independent once decoded, and each level's rows of one strip lie apart from every other's, so
// helpers may write them in any order.
bool Texture::WriteFrom(const Reader& reader, const Sink& sink, bool& opaque, int helpers) const {
    bool whole = mHeight > 0;
    int top = 0;
    std::atomic<bool> translucent = false;
    TextureWorkers::HandOut(
        helpers,
        [&]() -> std::optional<TextureWorkers::Strip> {
            if (top >= mHeight) return std::nullopt;
            std::optional<Bitmap> strip = reader();
            if (!Fits(strip, top)) {
                whole = false;
                return std::nullopt;
            }
            const int stripTop = top;
            top += strip->height;
            return TextureWorkers::Strip{stripTop, std::move(*strip)};
        },
        [&](TextureWorkers::Strip strip) {
            if (!strip.rows.Opaque()) translucent = true;
            WriteStrip(strip.top, std::move(strip.rows), sink);
        });
    opaque = opaque && !translucent;
    return whole;
}

bool Texture::Fits(const std::optional<Bitmap>& strip, int top) const {
    if (!strip || strip->pixels.empty() || strip->width != mWidth) return false;
    const int bottom = top + strip->height;
    return bottom >= mHeight || bottom % kStripRows == 0;
}

void Texture::WriteStrip(int top, Bitmap strip, const Sink& sink) const {
    for (size_t halvings = 0; halvings < mLevels.size(); ++halvings) {
        if (halvings > 0) strip.Halve();
        const Level& level = mLevels[halvings];
        const int row = top >> halvings;
        const int rowsLeft = level.height - row;
        // Halving drops an odd row, so a level can be complete before the last strip.
        if (rowsLeft <= 0) break;
        WriteWithRim(level.x, level.y + row, strip, top == 0 ? -kRim : 0,
                     strip.height < rowsLeft ? strip.height : rowsLeft + kRim, sink);
    }
}

}  // namespace engine
