#include "engine/render/GlDevice.h"

#include <GLES3/gl3.h>
#include <SDL_video.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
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

constexpr size_t kTriangle = 3;
constexpr GLenum kBgra = 0x80e1;  // GL_BGRA_EXT
// The corners of the two triangles that draw a picture of the device's own, as shares of the target's
// picture and of the texture alike.
constexpr std::array<Vec2, 6> kPictureQuad = {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1),
                                              Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)};

/// Makes or remakes the bound framebuffer's texture for that size.
void MakePicture(GlDevice::Picture& picture, Vec2 pixels) {
    glDeleteTextures(1, &picture.texture);
    picture.texture = GlTexture::Create(pixels);
    // Drawn at one texel a pixel, where the nearest texel is the same colour as a blend of the four around
    // and costs the software driver much less.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics driver cannot draw off screen at this size");
    }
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
    GLuint indices = 0;
    glGenBuffers(1, &indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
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

void GlDevice::TargetWindow(Vec2 windowPixels, const Rect& picture, bool held) {
    mTarget = &mWindow;
    // Drawn into the window's own buffer or held in a picture of the device's own, not one where the other
    // was: whatever it held before, it does not hold the last frame.
    if (mWindow.own.window == held) {
        glDeleteTextures(1, &mWindow.own.texture);
        mWindow.own = {.framebuffer = mWindow.own.framebuffer, .window = !held};
        mWindow.plan.Lose();
    }
    Bind(mWindow.own, windowPixels);
    Fill({Vec2(0.0f), {picture.min.x, windowPixels.y}}, Rendering::kBarColor);
    Fill({{picture.max.x, 0.0f}, windowPixels}, Rendering::kBarColor);
    Fill({Vec2(0.0f), {windowPixels.x, picture.min.y}}, Rendering::kBarColor);
    Fill({{0.0f, picture.max.y}, windowPixels}, Rendering::kBarColor);
}

void GlDevice::TargetOffscreen(Vec2 pixels) {
    mTarget = &mOffscreen;
    Bind(mOffscreen.own, pixels);
}

void GlDevice::Bind(Picture& picture, Vec2 pixels) {
    mBound = &picture;
    if (picture.window) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        picture.size = pixels;
        return;
    }
    if (picture.framebuffer == 0) glGenFramebuffers(1, &picture.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer);
    if (pixels != picture.size) {
        MakePicture(picture, pixels);
        picture.size = pixels;
    }
}

double GlDevice::Draw(const Batcher& batcher, const Rect& picture, Color background, const Changes& changes,
                      uint64_t shown) {
    mTextures.clear();
    for (const Batch& batch : batcher.Batches()) {
        if (batch.texture && !batch.texture->IsOnGpu()) mTextures.push_back(batch.texture);
    }
    Texture::PrepareTogether(mTextures);
    const FramePlan::Choice& choice = mTarget->plan.Plan(batcher, changes, shown, picture, mTarget->own.size);
    UploadVertices(batcher, picture.Size());
    CarryOut(batcher, picture, background);
    return choice.pixels;
}

void GlDevice::CarryOut(const Batcher& batcher, const Rect& picture, Color background) {
    Target& target = *mTarget;
    Picture& own = target.own;
    const FramePlan::Choice& choice = target.plan.Chosen();
    const Rect whole{Vec2(0.0f), picture.Size()};
    const std::span<const Rect> areas = target.plan.Areas();
    if (choice.way == FramePlan::Way::OverKept) {
        Bind(target.kept, picture.Size());
        Paint(batcher, whole, areas, background);
        Bind(own, own.size);
        DrawPicture(target.kept, picture, std::span(&picture, 1));
        return;
    }
    if (choice.newStill) {
        Bind(target.still, picture.Size());
        SetArea(glViewport, whole);
        DrawWithin(batcher, whole, std::span(&whole, 1), background, {}, *choice.holds.still);
    }
    Bind(own, own.size);
    Paint(batcher, picture, areas, background);
}

void GlDevice::Paint(const Batcher& batcher, const Rect& picture, std::span<const Rect> areas,
                     Color background) {
    SetArea(glViewport, picture);
    const std::optional<BatchPlace>& still = mTarget->plan.Holds().still;
    if (!still) return DrawWithin(batcher, picture, areas, background);
    mPictureAreas.clear();
    for (const Rect& area : areas) mPictureAreas.push_back({picture.min + area.min, picture.min + area.max});
    DrawPicture(mTarget->still, picture, mPictureAreas);
    DrawWithin(batcher, picture, areas, background, *still);
}

// Into another of the device's own pictures, which all have one format, as a copy between framebuffers, which
// the software driver makes a copy of memory, several times cheaper than drawing. Into the window, whose
// format may differ, as a picture drawn opaque at one texel a pixel, with the same routine as any such
// picture: a copy would make the driver compile a routine of its own the first time, which takes frames.
void GlDevice::DrawPicture(const Picture& from, const Rect& picture, std::span<const Rect> areas) {
    if (!mBound->window) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
        // Within a scissor, the driver draws the copy.
        glDisable(GL_SCISSOR_TEST);
        const auto pixel = [](float at) { return static_cast<GLint>(at); };
        for (const Rect& area : areas) {
            const Rect source{area.min - picture.min, area.max - picture.min};
            glBlitFramebuffer(pixel(source.min.x), pixel(source.min.y), pixel(source.max.x),
                              pixel(source.max.y), pixel(area.min.x), pixel(area.min.y), pixel(area.max.x),
                              pixel(area.max.y), GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        glEnable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, mBound->framebuffer);
        return;
    }
    SetArea(glViewport, picture);
    glUseProgram(mTextured.handle);
    glUniform2f(mTextured.screenSize, picture.Width(), picture.Height());
    glBindTexture(GL_TEXTURE_2D, from.texture);
    glDisable(GL_BLEND);
    for (const Rect& area : areas) {
        SetArea(glScissor, area);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(mVertices.size() - kPictureQuad.size()),
                     static_cast<GLsizei>(kPictureQuad.size()));
    }
}

void GlDevice::DrawWithin(const Batcher& batcher, const Rect& picture, std::span<const Rect> areas,
                          Color background, BatchPlace from, BatchPlace to) {
    const Rect whole{Vec2(0.0f), picture.Size()};
    if (from == BatchPlace{} && !batcher.Covered()) {
        for (const Rect& area : areas) Fill({picture.min + area.min, picture.min + area.max}, background);
    }
    // Within parts of the picture only the triangles that reach each are sent, as the driver would otherwise
    // set up every triangle of a batch again for each part, only to find most of them outside it.
    const bool parts = areas.size() != 1 || areas[0] != whole;
    const std::span<const Rect> boxes = mTarget->plan.Boxes();
    mCalls.clear();
    mIndices.clear();
    GLint first = 0;
    const std::span<const Batch> batches = batcher.Batches();
    for (size_t i = 0; i < batches.size(); ++i) {
        const Batch& batch = batches[i];
        const size_t begin = i == from.batch ? from.vertex : 0;
        const size_t end = i == to.batch ? to.vertex : batch.vertices.size();
        const bool drawn = i >= from.batch && i <= to.batch && begin < end;
        for (const Rect& area : drawn ? areas : std::span<const Rect>()) {
            const Rect within = batch.clip.Intersection(area);
            if (within.Empty()) continue;
            if (!parts) {
                mCalls.push_back(
                    {i, within, first + static_cast<GLint>(begin), static_cast<GLsizei>(end - begin)});
                continue;
            }
            const size_t before = mIndices.size();
            for (size_t at = first + begin; at < first + end; at += kTriangle) {
                if (boxes[at / kTriangle].Intersection(within).Empty()) continue;
                for (size_t corner = at; corner < at + kTriangle; ++corner)
                    mIndices.push_back(static_cast<GLuint>(corner));
            }
            if (mIndices.size() > before) {
                mCalls.push_back(
                    {i, within, static_cast<GLint>(before), static_cast<GLsizei>(mIndices.size() - before)});
            }
        }
        first += static_cast<GLint>(batch.vertices.size());
    }
    if (parts) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mIndices.size() * sizeof(GLuint)),
                     mIndices.data(), GL_STREAM_DRAW);
    }
    for (size_t c = 0; c < mCalls.size(); ++c) {
        const Call& call = mCalls[c];
        const Batch& batch = batches[call.batch];
        if (c == 0 || mCalls[c - 1].batch != call.batch) {
            const Program& program = batch.texture ? mTextured : mPlain;
            glUseProgram(program.handle);
            glUniform2f(program.screenSize, picture.Width(), picture.Height());
            if (batch.texture) batch.texture->Bind();
            (batch.opaque ? glDisable : glEnable)(GL_BLEND);
        }
        SetArea(glScissor, {picture.min + call.within.min, picture.min + call.within.max});
        if (parts) {
            glDrawElements(GL_TRIANGLES, call.count, GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(call.first * sizeof(GLuint)));
        } else {
            glDrawArrays(GL_TRIANGLES, call.first, call.count);
        }
    }
}

void GlDevice::UploadVertices(const Batcher& batcher, Vec2 picture) {
    mVertices.clear();
    for (const Batch& batch : batcher.Batches()) {
        mVertices.insert(mVertices.end(), batch.vertices.begin(), batch.vertices.end());
    }
    for (const Vec2 corner : kPictureQuad) {
        mVertices.push_back({.position = corner * picture, .uv = corner, .color = {255, 255, 255, 255}});
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mVertices.size() * sizeof(ScreenVertex)),
                 mVertices.data(), GL_STREAM_DRAW);
}

void GlDevice::Finish() {
    glFinish();
}

void GlDevice::ReadWindow(const Rect& area, char* pixels, ptrdiff_t pitch) {
    // Where the driver can hand over its pixels in the window system's order, they are copied as they are.
    static const bool asStored = SDL_GL_ExtensionSupported("GL_EXT_read_format_bgra");
    // Read a band of rows at a time, so that what is read passes through a small buffer.
    constexpr size_t kBandBytes = size_t{1} << 18;
    const int width = static_cast<int>(area.Width());
    const size_t row = size_t{Bitmap::kBytesPerPixel} * width;
    const int band = std::max(1, static_cast<int>(kBandBytes / std::max<size_t>(row, 1)));
    Bind(mWindow.own, mWindow.own.size);
    for (int bottom = static_cast<int>(area.min.y); bottom < static_cast<int>(area.max.y); bottom += band) {
        const int height = std::min(band, static_cast<int>(area.max.y) - bottom);
        mRows.resize(row * height);
        glReadPixels(static_cast<GLint>(area.min.x), bottom, width, height, asStored ? kBgra : GL_RGBA,
                     GL_UNSIGNED_BYTE, mRows.data());
        const ptrdiff_t top = static_cast<ptrdiff_t>(mWindow.own.size.y) - bottom - height;
        for (int y = 0; y < height; ++y) {
            const char* from = mRows.data() + row * (height - 1 - y);  // GL hands over the bottom row first.
            char* to =
                pixels + (top + y) * pitch + static_cast<ptrdiff_t>(Bitmap::kBytesPerPixel * area.min.x);
            std::memcpy(to, from, row);
            if (!asStored) GlTexture::SwapChannels(to, row);
        }
    }
}

Bitmap GlDevice::ReadPixels() {
    const Vec2 size = mOffscreen.own.size;
    Bind(mOffscreen.own, size);
    Bitmap bitmap = Bitmap::Blank(static_cast<int>(size.x), static_cast<int>(size.y));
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
