#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <SDL_video.h>
#include <fmt/core.h>
#include <stb_image.h>

#include <utility>

#include "engine/core/Problems.h"
#include "engine/render/GlTexture.h"

namespace engine {

namespace {

// Each level has its edge pixels repeated once around it, so that filtering never reads a neighbour.
constexpr int kRim = 1;
// A level is kept until it is this many times too fine; above the square root of 2 favours sharpness.
constexpr float kMaxShrink = 1.68f;

// In strips, because a second copy of a whole atlas costs more time than the upload itself.
void WriteWithRim(int x, int y, const Bitmap& bitmap) {
    constexpr int kStripRows = 8;
    constexpr size_t kPixel = Bitmap::kBytesPerPixel;
    const size_t rowBytes = bitmap.width * kPixel;
    for (int top = -kRim; top < bitmap.height + kRim; top += kStripRows) {
        Bitmap strip{bitmap.width + 2 * kRim, std::min(kStripRows, bitmap.height + kRim - top), {}};
        strip.pixels.reserve(strip.width * kPixel * strip.height);
        for (int at = top; at < top + strip.height; ++at) {
            const std::string_view row(&bitmap.pixels[std::clamp(at, 0, bitmap.height - 1) * rowBytes],
                                       rowBytes);
            strip.pixels.append(row.substr(0, kPixel)).append(row).append(row.substr(rowBytes - kPixel));
        }
        GlTexture::Write(x - kRim, y + top, std::move(strip));
    }
}

}  // namespace

Texture::Texture(int width, int height, Source source, bool mipmapped)
    : mWidth(width), mHeight(height), mSource(std::move(source)) {
    ArrangeLevels(mipmapped ? kMipLevels + 1 : 1);
}

Texture::~Texture() {
    // Caches outlive the window, whose context took its textures with it.
    if (mHandle != 0 && SDL_GL_GetCurrentContext()) glDeleteTextures(1, &mHandle);
}

TexturePtr Texture::FromEncoded(std::string encoded) {
    int width = 0;
    int height = 0;
    const bool jpeg = encoded.starts_with("\xff\xd8");
    if (!jpeg && !encoded.starts_with("\x89PNG")) return nullptr;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(encoded.data()),
                               static_cast<int>(encoded.size()), &width, &height, nullptr)) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(width, height,
                                             [bytes = std::move(encoded)] { return Bitmap::Decode(bytes); });
    texture->mOpaque = jpeg;
    return texture;
}

TexturePtr Texture::FromBitmap(Bitmap bitmap, bool mipmapped) {
    auto texture = std::make_shared<Texture>(bitmap.width, bitmap.height, nullptr, mipmapped);
    texture->mOpaque = bitmap.Opaque();
    texture->mSource = [bitmap = std::move(bitmap)]() mutable { return std::move(bitmap); };
    return texture;
}

void Texture::Patch(int x, int y, Bitmap bitmap) {
    mOpaque = false;
    mPatches.push_back({x, y, std::move(bitmap)});
}

const Affine& Texture::LevelFor(float texelsPerPixel) const {
    size_t level = 0;
    for (; texelsPerPixel > kMaxShrink && level + 1 < mLevels.size(); texelsPerPixel *= 0.5f) ++level;
    return mLevels[level].uvToSheet;
}

void Texture::Bind() {
    if (mHandle == 0) Upload();
    glBindTexture(GL_TEXTURE_2D, mHandle);
    for (PendingPatch& patch : mPatches)
        GlTexture::Write(kRim + patch.x, kRim + patch.y, std::move(patch.bitmap));
    mPatches.clear();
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
                           {{span.x, 0.0f}, {0.0f, -span.y}, 1.0f, {origin, 0.0f}}});
    }
}

void Texture::Upload() {
    std::optional<Bitmap> bitmap = std::exchange(mSource, nullptr)();
    if (!bitmap || bitmap->pixels.empty() || bitmap->width != mWidth || bitmap->height != mHeight) {
        Problems::Report(fmt::format("A {} x {} texture cannot be decoded", mWidth, mHeight));
        bitmap = Bitmap::Blank(std::max(mWidth, 1), std::max(mHeight, 1));
    }
    mOpaque = mPatches.empty() && bitmap->Opaque();
    mHandle = GlTexture::Create(mSheetSize);
    for (const Level& level : mLevels) {
        if (&level != &mLevels.front()) bitmap->Halve();
        WriteWithRim(level.x, level.y, *bitmap);
    }
}

}  // namespace engine
