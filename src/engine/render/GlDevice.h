/// The GL objects that turn batches into pixels. There is one, made with the first frame.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/render/Batcher.h"

namespace engine {

class GlDevice {
public:
    /// Needs a current context. Throws `std::runtime_error` when the driver refuses the shaders.
    static GlDevice& Instance();

    /// Directs drawing to the window, or to a picture of the device's own that stands for it when it is
    /// `held`, and paints the bars if the picture does not fill it.
    void TargetWindow(Vec2 windowPixels, const Rect& picture, bool held);
    void TargetOffscreen(Vec2 pixels);

    /// How a frame differs from the last picture of its target.
    struct Changes {
        std::span<const Rect> areas;  ///< In the picture's own pixels.
        BatchPlace unchanged;         ///< How far it is drawn as that picture, from its first batch on.
        bool followsLast = false;     ///< Whether the last frame that the device drew was that picture.
        bool overLast = false;        ///< Whether the target still holds it, so that it can be painted over.
    };

    /// Paints a frame into `picture`, the part of the target that stands for the screen, and returns the
    /// pixels it painted or copied, counting a pixel each time. What lies under all that changed since the
    /// frame before, when it is much, is painted once into a picture of the device's own, which later frames
    /// copy in its place as long as it stays the same. When the changes are few, the device also keeps a
    /// picture of the whole frame, paints only the changed squares over it, and draws it into the target;
    /// or, when the target still holds the last picture, paints them over that. Otherwise the frame is
    /// painted whole into the target.
    double Draw(const Batcher& batcher, const Rect& picture, Color background, const Changes& changes);
    void Finish();
    /// Of the off-screen target.
    Bitmap ReadPixels() const;
    /// Of the last frame drawn into the held window: the areas it painted, in the target's pixels; the whole
    /// window when it was painted whole.
    std::span<const Rect> Painted() const { return mPainted; }
    /// Copies an area of the held window into the same place of rows `pitch` bytes apart from its top left,
    /// as blue, green, red and alpha bytes.
    void ReadWindow(const Rect& area, char* pixels, ptrdiff_t pitch);

    /// One of the device's own pictures, which it draws into and copies from.
    struct Picture {
        unsigned framebuffer = 0;
        unsigned texture = 0;  ///< The framebuffer's colour.
        Vec2 size{0.0f};
    };

private:
    struct Program {
        unsigned handle = 0;
        int screenSize = -1;  ///< The uniform's location.
    };

    GlDevice();
    static Program Link(const char* fragmentSource);
    /// The batches' vertices, and after them those that draw a picture of the device's own into one
    /// `picture` large; and the boxes around the batches' triangles.
    void UploadVertices(const Batcher& batcher, Vec2 picture);
    /// Paints what falls within areas of the picture that do not overlap, of the batches from one place to
    /// another; `picture` as for `Draw`. The background is painted first when painting from the start. Each
    /// batch is drawn into every area before the next, so that its texture and blending are set once.
    void DrawWithin(const Batcher& batcher, const Rect& picture, std::span<const Rect> areas,
                    Color background, BatchPlace from = {}, BatchPlace to = {SIZE_MAX, 0});
    /// Paints what falls within those areas of the picture into the bound framebuffer `target`, over the
    /// picture of what is still if there is one.
    void Paint(const Batcher& batcher, const Rect& picture, std::span<const Rect> areas, Color background,
               unsigned target);
    /// Draws what falls within areas of one of the device's own pictures, as large as `picture`, into
    /// `picture` of the bound framebuffer `target`, all in the target's pixels.
    void DrawPicture(const Picture& from, unsigned target, const Rect& picture, std::span<const Rect> areas);

    Program mTextured;
    Program mPlain;
    std::vector<ScreenVertex> mVertices;
    std::vector<Rect> mBoxes;        // Around each of the batches' triangles, in order.
    std::vector<unsigned> mIndices;  // Of the triangles that a part of the picture draws.
    struct Call {
        size_t batch;
        Rect within;  ///< Of the picture, for the scissor.
        int first;    ///< Vertex, or index when drawing a part.
        int count;
    };
    std::vector<Call> mCalls;
    std::vector<Rect> mPictureAreas;    // Those areas in the target's pixels.
    std::vector<TexturePtr> mTextures;  // Those that the frame draws and are not yet on the GPU.
    unsigned mTarget = 0;               // The framebuffer that the picture goes to.
    Vec2 mTargetSize{0.0f};
    Picture mOffscreen;
    Picture mWindow;  // The held window's.
    std::vector<Rect> mPainted;
    std::vector<char> mRows;  // Read from the held window.

    Picture mKept;  // A copy of the last frame drawn, when painting its changes pays.
    bool mKeptValid = false;

    Picture mStillPicture;             // Of what stays the same under all that changes.
    std::optional<BatchPlace> mStill;  // What that picture holds, if anything: the batches up to there.
    BatchPlace mLastUnchanged;
};

}  // namespace engine
