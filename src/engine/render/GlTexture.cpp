/*
 * Makes GL textures and fills them with rows of pixels, in one channel order that is chosen once
 * and used for storage and uploads alike. Both `Create` and the writers work on whatever is bound
 * to `GL_TEXTURE_2D`.
 */
#include "engine/render/GlTexture.h"

#include <GLES3/gl3.h>
#include <SDL_video.h>

namespace engine::GlTexture {

namespace {

constexpr GLenum kBgra = 0x80e1;  // GL_BGRA_EXT

// Asked of the driver once, on the first call, which therefore needs a current context; later
// calls read the stored answer.
GLenum Format() {
    static const GLenum format =
        SDL_GL_ExtensionSupported("GL_EXT_texture_format_BGRA8888") ? kBgra : GL_RGBA;
    return format;
}

}  // namespace

unsigned Create(Vec2 size) {
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // There is only level 0, and GL's default minifying filter expects mipmaps, without which the
    // texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(Format()), static_cast<GLsizei>(size.x),
                 static_cast<GLsizei>(size.y), 0, Format(), GL_UNSIGNED_BYTE, nullptr);
    return handle;
}

void Write(int x, int y, Bitmap bitmap) {
    WriteRows(x, y, bitmap.width, bitmap.height, bitmap.pixels.data());
}

bool SwapsChannels() {
    return Format() == kBgra;
}

void SwapChannels(char* pixels, size_t bytes) {
    for (char* pixel = pixels; pixel < pixels + bytes; pixel += Bitmap::kBytesPerPixel)
        std::swap(pixel[0], pixel[2]);
}

void WriteRows(int x, int y, int width, int height, char* pixels, bool inTextureOrder) {
    // The caller's own bytes are changed here, so passing the same rows twice would swap them
    // back.
    if (!inTextureOrder && SwapsChannels())
        SwapChannels(pixels, static_cast<size_t>(width) * height * Bitmap::kBytesPerPixel);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, Format(), GL_UNSIGNED_BYTE, pixels);
}

}  // namespace engine::GlTexture
