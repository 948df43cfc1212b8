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
// The software driver paints in squares of this many pixels, and how it rounds the colours of one depends
// on all that it holds, so a square is painted again whole or not at all.
constexpr float kSquare = 64.0f;
// Over the last picture in the target, the changed areas are painted again in squares of this side, which fit
// a turning picture or scattered petals more closely than the driver's. A square of the driver's that is
// painted again in part may round a few colours differently, by as much as two paintings of it can differ.
constexpr float kPart = 32.0f;
// The share of painting whole under which painting only the changed squares is the cheaper, by its pixels.
constexpr double kSquaresPayBelow = 0.5;
// The same over the last picture in the target, which costs no drawing of a kept one.
constexpr double kOverLastPaysBelow = 0.8;
// The screens' worth of pixels under the first change from which painting them into a picture of their own
// pays. It costs them once more in that frame; after that, drawing the picture costs one screen of opaque
// copying in their place, which the software driver does several times faster than shading and blending.
constexpr double kStillPaysFrom = 1.25;

/// Binds the picture's framebuffer, making or remaking it and its texture as needed for that size.
void BindTextureTarget(GlDevice::Picture& target, Vec2 pixels) {
    if (target.framebuffer == 0) glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    if (pixels == target.size) return;
    glDeleteTextures(1, &target.texture);
    target.texture = GlTexture::Create(pixels);
    // Drawn at one texel a pixel, where the nearest texel is the same colour as a blend of the four around
    // and costs the software driver much less.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics driver cannot draw off screen at this size");
    }
    target.size = pixels;
}

/// Whole squares of a side that cover the areas, in a few rectangles.
std::vector<Rect> InSquares(std::span<const Rect> areas, Vec2 picture, float side) {
    const auto count = [&](float pixels) { return static_cast<int>(std::ceil(pixels / side)); };
    const auto first = [&](float pixels) { return std::max(static_cast<int>(std::floor(pixels / side)), 0); };
    const int columns = count(picture.x);
    const int rows = count(picture.y);
    std::vector<bool> marked(static_cast<size_t>(columns) * rows);
    for (const Rect& area : areas) {
        for (int row = first(area.min.y); row < std::min(count(area.max.y), rows); ++row) {
            for (int column = first(area.min.x); column < std::min(count(area.max.x), columns); ++column) {
                marked[row * columns + column] = true;
            }
        }
    }
    // Each run of marked squares in a row, joined to the same run in the row below.
    std::vector<Rect> squares;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (!marked[row * columns + column]) continue;
            const int start = column;
            while (column + 1 < columns && marked[row * columns + column + 1]) ++column;
            const Rect run{{start * side, row * side}, {(column + 1) * side, (row + 1) * side}};
            const auto below = std::find_if(squares.begin(), squares.end(), [&](const Rect& earlier) {
                return earlier.min.x == run.min.x && earlier.max.x == run.max.x && earlier.max.y == run.min.y;
            });
            if (below != squares.end()) {
                below->max.y = run.max.y;
            } else {
                squares.push_back(run);
            }
        }
    }
    for (Rect& square : squares) square = square.Intersection({Vec2(0.0f), picture});
    return squares;
}

/// Of a triangle with that box around it, in proportion to how much of the box lies within the clip.
double PixelsOf(std::span<const ScreenVertex, kTriangle> corners, const Rect& box, const Rect& clip) {
    const Rect inside = box.Intersection(clip);
    const double boxArea = double{box.Width()} * box.Height();
    if (inside.Empty() || boxArea <= 0.0) return 0.0;
    const Vec2 a = corners[0].position, b = corners[1].position, c = corners[2].position;
    const double area = std::abs(double{(b.x - a.x) * (c.y - a.y)} - double{(c.x - a.x) * (b.y - a.y)}) / 2;
    return area * (double{inside.Width()} * inside.Height() / boxArea);
}

/// The pixels that painting `area` of the picture fills, the background's among them, or from a place on;
/// `boxes` are those around the batches' triangles, in order.
double FillOf(const Batcher& batcher, std::span<const Rect> boxes, const Rect& area, BatchPlace from = {}) {
    double pixels = batcher.Covered() || from != BatchPlace{} ? 0.0 : double{area.Width()} * area.Height();
    const std::span<const Batch> batches = batcher.Batches();
    size_t first = 0;  // The first vertex of the batch, among all the batches'.
    for (size_t i = 0; i < std::min(from.batch, batches.size()); ++i) first += batches[i].vertices.size();
    for (size_t i = from.batch; i < batches.size(); ++i) {
        const std::span<const ScreenVertex> vertices = batches[i].vertices;
        const std::span<const Rect> around = boxes.subspan(first / kTriangle, vertices.size() / kTriangle);
        first += vertices.size();
        const Rect within = batches[i].clip.Intersection(area);
        if (within.Empty()) continue;
        for (size_t at = i == from.batch ? from.vertex : 0; at + kTriangle <= vertices.size();
             at += kTriangle) {
            pixels += PixelsOf(vertices.subspan(at).first<kTriangle>(), around[at / kTriangle], within);
        }
    }
    return pixels;
}

/// The pixels that painting the whole picture fills, and of those, the ones filled before each of two places.
struct Fills {
    double whole = 0.0;
    std::array<double, 2> before{};
};

Fills FillsOf(const Batcher& batcher, std::span<const Rect> boxes, const Rect& whole,
              std::array<BatchPlace, 2> places) {
    Fills fills{.whole = batcher.Covered() ? 0.0 : double{whole.Width()} * whole.Height()};
    const auto passing = [&](BatchPlace place) {
        for (size_t i = 0; i < places.size(); ++i)
            if (places[i] == place) fills.before[i] = fills.whole;
    };
    const std::span<const Batch> batches = batcher.Batches();
    for (size_t i = 0, triangle = 0; i < batches.size(); ++i) {
        const Rect within = batches[i].clip.Intersection(whole);
        const std::span<const ScreenVertex> vertices = batches[i].vertices;
        for (size_t at = 0; at + kTriangle <= vertices.size(); at += kTriangle, ++triangle) {
            passing({i, at});
            if (!within.Empty())
                fills.whole += PixelsOf(vertices.subspan(at).first<kTriangle>(), boxes[triangle], within);
        }
        passing({i, vertices.size()});
    }
    passing({batches.size(), 0});
    return fills;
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
    if (held) {
        BindTextureTarget(mWindow, windowPixels);
        mTarget = mWindow.framebuffer;
    } else {
        mTarget = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, mTarget);
    }
    mTargetSize = windowPixels;
    Fill({Vec2(0.0f), {picture.min.x, windowPixels.y}}, Rendering::kBarColor);
    Fill({{picture.max.x, 0.0f}, windowPixels}, Rendering::kBarColor);
    Fill({Vec2(0.0f), {windowPixels.x, picture.min.y}}, Rendering::kBarColor);
    Fill({{0.0f, picture.max.y}, windowPixels}, Rendering::kBarColor);
}

void GlDevice::TargetOffscreen(Vec2 pixels) {
    BindTextureTarget(mOffscreen, pixels);
    mTarget = mOffscreen.framebuffer;
    mTargetSize = pixels;
}

double GlDevice::Draw(const Batcher& batcher, const Rect& picture, Color background, const Changes& changes) {
    mTextures.clear();
    for (const Batch& batch : batcher.Batches()) {
        if (batch.texture && !batch.texture->IsOnGpu()) mTextures.push_back(batch.texture);
    }
    Texture::PrepareTogether(mTextures);
    UploadVertices(batcher, picture.Size());
    const Rect whole{Vec2(0.0f), picture.Size()};
    const double screen = double{whole.Width()} * whole.Height();
    if (!changes.followsLast) {
        mKeptValid = false;
        mStill.reset();
        mLastUnchanged = {};
    }
    if (mStill && changes.unchanged < *mStill) mStill.reset();
    // What stayed the same over the last two frames, as the likelier to stay so than what did over one.
    const BatchPlace steady = std::min(changes.unchanged, mLastUnchanged);
    mLastUnchanged = changes.unchanged;
    const Fills fills = FillsOf(batcher, mBoxes, whole, {mStill.value_or(BatchPlace{}), steady});
    // Over the picture of what is still, if there is one: a copy, which costs a few times less than the
    // shaded and blended layers that it stands for, and what lies over it.
    const auto over = [&](std::span<const Rect> areas) {
        double pixels = 0.0;
        for (const Rect& area : areas) {
            pixels += mStill ? double{area.Width()} * area.Height() + FillOf(batcher, mBoxes, area, *mStill)
                             : FillOf(batcher, mBoxes, area);
        }
        return pixels;
    };
    double wholeFilled = mStill ? screen + fills.whole - fills.before[0] : fills.whole;

    // Painting only the changed squares costs drawing the kept picture into the target, and every batch is
    // set up again for each rectangle of squares. Measured, that pays only when it fills at most half the
    // pixels of painting it all, as a board at rest does with a highlight or a digit changing. A target that
    // still holds the last picture needs no kept one (below).
    const bool overLast = changes.overLast && !changes.areas.empty();
    if (!overLast) {
        const std::vector<Rect> squares = InSquares(changes.areas, picture.Size(), kSquare);
        const double squaresFilled = over(squares);
        if (kSquaresPayBelow * wholeFilled > screen + squaresFilled) {
            BindTextureTarget(mKept, picture.Size());
            Paint(batcher, whole, mKeptValid ? std::span(squares) : std::span(&whole, 1), background,
                  mKept.framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, mTarget);
            DrawPicture(mKept, mTarget, picture, std::span(&picture, 1));
            mPainted.assign(1, {Vec2(0.0f), mTargetSize});
            const double painted = (mKeptValid ? squaresFilled : wholeFilled) + screen;
            mKeptValid = true;
            return painted;
        }
    }
    mKeptValid = false;
    // Otherwise, when much of what is painted lies under all that changes, as when pairs fly over a board,
    // that part is painted once into a picture of the device's own, which later frames draw in its place as
    // long as it stays the same. It is painted again when it has grown by as much.
    double painted = 0.0;
    if (fills.before[1] - (mStill ? fills.before[0] : 0.0) >= kStillPaysFrom * screen) {
        BindTextureTarget(mStillPicture, picture.Size());
        SetArea(glViewport, whole);
        DrawWithin(batcher, whole, std::span(&whole, 1), background, {}, steady);
        mStill = steady;
        painted = fills.before[1];
        wholeFilled = screen + fills.whole - fills.before[1];
    }
    glBindFramebuffer(GL_FRAMEBUFFER, mTarget);
    if (overLast) {
        const std::vector<Rect> parts = InSquares(changes.areas, picture.Size(), kPart);
        const double partsFilled = over(parts);
        if (kOverLastPaysBelow * wholeFilled > partsFilled) {
            Paint(batcher, picture, parts, background, mTarget);
            mPainted.clear();
            for (const Rect& part : parts)
                mPainted.push_back({picture.min + part.min, picture.min + part.max});
            return painted + partsFilled;
        }
    }
    Paint(batcher, picture, std::span(&whole, 1), background, mTarget);
    mPainted.assign(1, {Vec2(0.0f), mTargetSize});
    return painted + wholeFilled;
}

void GlDevice::Paint(const Batcher& batcher, const Rect& picture, std::span<const Rect> areas,
                     Color background, unsigned target) {
    SetArea(glViewport, picture);
    if (!mStill) return DrawWithin(batcher, picture, areas, background);
    mPictureAreas.clear();
    for (const Rect& area : areas) mPictureAreas.push_back({picture.min + area.min, picture.min + area.max});
    DrawPicture(mStillPicture, target, picture, mPictureAreas);
    DrawWithin(batcher, picture, areas, background, *mStill);
}

// Into another of the device's own pictures, which all have one format, as a copy between framebuffers, which
// the software driver makes a copy of memory, several times cheaper than drawing. Into the window, whose
// format may differ, as a picture drawn opaque at one texel a pixel, with the same routine as any such
// picture: a copy would make the driver compile a routine of its own the first time, which takes frames.
void GlDevice::DrawPicture(const Picture& from, unsigned target, const Rect& picture,
                           std::span<const Rect> areas) {
    if (target != 0) {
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
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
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
                if (mBoxes[at / kTriangle].Intersection(within).Empty()) continue;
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
    mBoxes.clear();
    for (size_t at = 0; at + kTriangle <= mVertices.size(); at += kTriangle)
        mBoxes.push_back(AreaOf(std::span(mVertices).subspan(at, kTriangle)));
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
    glBindFramebuffer(GL_FRAMEBUFFER, mWindow.framebuffer);
    for (int bottom = static_cast<int>(area.min.y); bottom < static_cast<int>(area.max.y); bottom += band) {
        const int height = std::min(band, static_cast<int>(area.max.y) - bottom);
        mRows.resize(row * height);
        glReadPixels(static_cast<GLint>(area.min.x), bottom, width, height, asStored ? kBgra : GL_RGBA,
                     GL_UNSIGNED_BYTE, mRows.data());
        const ptrdiff_t top = static_cast<ptrdiff_t>(mWindow.size.y) - bottom - height;
        for (int y = 0; y < height; ++y) {
            const char* from = mRows.data() + row * (height - 1 - y);  // GL hands over the bottom row first.
            char* to =
                pixels + (top + y) * pitch + static_cast<ptrdiff_t>(Bitmap::kBytesPerPixel * area.min.x);
            std::memcpy(to, from, row);
            if (!asStored) GlTexture::SwapChannels(to, row);
        }
    }
}

Bitmap GlDevice::ReadPixels() const {
    Bitmap bitmap = Bitmap::Blank(static_cast<int>(mOffscreen.size.x), static_cast<int>(mOffscreen.size.y));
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
