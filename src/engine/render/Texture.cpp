#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <SDL_video.h>
#include <fmt/core.h>
#include <stb_image.h>

#include <utility>

#include "engine/core/Problems.h"

namespace engine {

namespace {

void UploadLevel(int level, const Bitmap& bitmap) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
}

}  // namespace

Texture::Texture(int width, int height, Source source, bool mipmapped)
    : mWidth(width), mHeight(height), mSource(std::move(source)), mMipmapped(mipmapped) {}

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

void Texture::Bind() {
    if (mHandle == 0) Upload();
    glBindTexture(GL_TEXTURE_2D, mHandle);
    for (const PendingPatch& patch : mPatches) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.bitmap.width, patch.bitmap.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, patch.bitmap.pixels.data());
    }
    mPatches.clear();
}

void Texture::Upload() {
    std::optional<Bitmap> bitmap = std::exchange(mSource, nullptr)();
    if (!bitmap || bitmap->pixels.empty()) {
        Problems::Report(fmt::format("A {} x {} texture cannot be decoded", mWidth, mHeight));
        bitmap = Bitmap::Blank(1, 1);
    }
    mOpaque = mPatches.empty() && bitmap->Opaque();

    glGenTextures(1, &mHandle);
    glBindTexture(GL_TEXTURE_2D, mHandle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Blending two levels would look softer and cost a software driver twice the samples.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mMipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // The levels are made here because a software driver would first compile a shader to make them.
    int level = 0;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mMipmapped ? kMipLevels : 0);
    UploadLevel(level, *bitmap);
    while (mMipmapped && level < kMipLevels && std::max(bitmap->width, bitmap->height) > 1) {
        bitmap = bitmap->Halved();
        UploadLevel(++level, *bitmap);
    }
}

}  // namespace engine
