#include "engine/render/GlDevice.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <stdexcept>

#include "engine/render/GlTexture.h"
#include "engine/render/Rendering.h"

namespace engine {

namespace {

// `tint` must be declared before `texel`: the fast routines of Mesa 22.3's software driver otherwise
// mistake the one for the other.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec4 tint;
out vec2 texel;
void main() {
    texel = uv;
    tint = color;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// Anything beyond this one product would take the software driver off its fast routines.
constexpr const char* kTexturedShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec4 tint;
in vec2 texel;
out vec4 pixel;
void main() { pixel = texture(picture, texel) * tint; })";

constexpr const char* kPlainShader = R"(#version 300 es
precision highp float;
in vec4 tint;
out vec4 pixel;
void main() { pixel = tint; })";

void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void DeclareAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(ScreenVertex),
                          reinterpret_cast<const void*>(offset));
}

/// For `glViewport` and `glScissor`.
void SetArea(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& area) {
    set(static_cast<GLint>(area.min.x), static_cast<GLint>(area.min.y), static_cast<GLsizei>(area.Width()),
        static_cast<GLsizei>(area.Height()));
}

void Fill(const Rect& area, Color color) {
    if (area.Empty()) return;
    SetArea(glScissor, area);
    glClearColor(color.r, color.g, color.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

GlDevice& GlDevice::Instance() {
    static GlDevice device;
    return device;
}

// Nothing else draws with the context, so this state is set once; its objects end with the context.
GlDevice::GlDevice() : mTextured(Link(kTexturedShader)), mPlain(Link(kPlainShader)) {
    GLuint layout = 0;
    GLuint buffer = 0;
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    DeclareAttribute(0, 2, GL_FLOAT, offsetof(ScreenVertex, position));
    DeclareAttribute(1, 2, GL_FLOAT, offsetof(ScreenVertex, uv));
    DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(ScreenVertex, color));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
}

GlDevice::Program GlDevice::Link(const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(std::string("The graphics driver cannot run OpenGL ES 3 shaders: ") +
                                 reason.data());
    }
    return {program, glGetUniformLocation(program, "screenSize")};
}

void GlDevice::TargetWindow(Vec2 windowPixels, const Rect& picture) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Fill({Vec2(0.0f), {picture.min.x, windowPixels.y}}, Rendering::kBarColor);
    Fill({{picture.max.x, 0.0f}, windowPixels}, Rendering::kBarColor);
    Fill({Vec2(0.0f), {windowPixels.x, picture.min.y}}, Rendering::kBarColor);
    Fill({{0.0f, picture.max.y}, windowPixels}, Rendering::kBarColor);
}

void GlDevice::TargetOffscreen(Vec2 pixels) {
    if (mFramebuffer == 0) glGenFramebuffers(1, &mFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    if (pixels == mOffscreenSize) return;
    glDeleteTextures(1, &mColorBuffer);
    mColorBuffer = GlTexture::Create(pixels);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mColorBuffer, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics driver cannot draw off screen at this size");
    }
    mOffscreenSize = pixels;
}

void GlDevice::Draw(const Batcher& batcher, const Rect& picture, Color background) {
    SetArea(glViewport, picture);
    if (!batcher.Covered()) Fill(picture, background);
    UploadVertices(batcher);

    GLint first = 0;
    for (const Batch& batch : batcher.Batches()) {
        const Program& program = batch.texture ? mTextured : mPlain;
        glUseProgram(program.handle);
        glUniform2f(program.screenSize, picture.Width(), picture.Height());
        if (batch.texture) batch.texture->Bind();
        (batch.opaque ? glDisable : glEnable)(GL_BLEND);
        SetArea(glScissor, {picture.min + batch.clip.min, picture.min + batch.clip.max});
        const auto count = static_cast<GLsizei>(batch.vertices.size());
        glDrawArrays(GL_TRIANGLES, first, count);
        first += count;
    }
}

void GlDevice::UploadVertices(const Batcher& batcher) {
    mVertices.clear();
    for (const Batch& batch : batcher.Batches()) {
        mVertices.insert(mVertices.end(), batch.vertices.begin(), batch.vertices.end());
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mVertices.size() * sizeof(ScreenVertex)),
                 mVertices.data(), GL_STREAM_DRAW);
}

void GlDevice::Finish() {
    glFinish();
}

Bitmap GlDevice::ReadPixels() const {
    Bitmap bitmap = Bitmap::Blank(static_cast<int>(mOffscreenSize.x), static_cast<int>(mOffscreenSize.y));
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL hands over the bottom row first.
    const ptrdiff_t row = ptrdiff_t{bitmap.width} * Bitmap::kBytesPerPixel;
    char* top = bitmap.pixels.data();
    for (char* bottom = top + row * (bitmap.height - 1); top < bottom; top += row, bottom -= row) {
        std::swap_ranges(top, top + row, bottom);
    }
    return bitmap;
}

}  // namespace engine
