/// The GL objects that turn batches into pixels. There is one, made with the first frame.
#pragma once

#include <cstdint>
#include <span>

#include "engine/render/Batcher.h"
#include "engine/render/TargetPlan.h"

namespace engine {

class GlDevice {
public:
    /// Needs a current context. Throws `std::runtime_error` when the driver refuses the shaders.
    static GlDevice& Instance();

    /// Directs drawing to the window, or to a picture of the device's own that stands for it when it is
    /// `held`, and paints the bars if the picture does not fill it.
    void TargetWindow(Vec2 windowPixels, const Rect& picture, bool held);
    void TargetOffscreen(Vec2 pixels);

    using Changes = FramePlan::Changes;

    /// Paints a frame into `picture`, the part of the target that stands for the screen, and returns the
    /// pixels it painted or copied, counting a pixel each time. The way is the target's plan (`TargetPlan`):
    /// over a kept picture of the whole frame, over the target's own last picture, or whole, over a picture
    /// of what stays still when there is one. `shown` names the picture drawn (`ShownFrame::Picture`), which
    /// the target holds from then on.
    double Draw(const Batcher& batcher, const Rect& picture, Color background, const Changes& changes,
                uint64_t shown = 0);
    /// The plan of the chosen target, which knows what its pictures hold.
    const TargetPlan& Plan() const { return mTarget->plan; }
    void Finish();
    /// Of the off-screen target.
    Bitmap ReadPixels();
    /// Of the last frame drawn into the held window: the areas it painted, in the target's pixels; the whole
    /// window when it was painted whole.
    std::span<const Rect> Painted() const { return mWindow.plan.Painted(); }
    /// Copies an area of the held window into the same place of rows `pitch` bytes apart from its top left,
    /// as blue, green, red and alpha bytes.
    void ReadWindow(const Rect& area, char* pixels, ptrdiff_t pitch);

    /// A picture that the device draws into: the window's own buffer, or one of the device's own, whose
    /// texture it also draws or copies from.
    struct Picture {
        unsigned framebuffer = 0;
        unsigned texture = 0;  ///< The framebuffer's colour; none for the window's own buffer.
        Vec2 size{0.0f};
        /// The window's own buffer, whose format may differ from the device's pictures', which all share one:
        /// a picture is drawn into it, and copied only into the others.
        bool window = false;
    };

private:
    struct Program {
        unsigned handle = 0;
        int screenSize = -1;  ///< The uniform's location.
    };

    GlDevice();
    static Program Link(const char* fragmentSource);
    /// The batches' vertices, and after them those that draw a picture of the device's own into one
    /// `picture` large.
    void UploadVertices(const Batcher& batcher, Vec2 picture);
    /// Paints what falls within areas of the picture that do not overlap, of the batches from one place to
    /// another; `picture` as for `Draw`. The background is painted first when painting from the start. Each
    /// batch is drawn into every area before the next, so that its texture and blending are set once.
    void DrawWithin(const Batcher& batcher, const Rect& picture, std::span<const Rect> areas,
                    Color background, BatchPlace from = {}, BatchPlace to = {SIZE_MAX, 0});
    /// Paints the frame as the plan chose, into the target's own picture and those that serve it.
    void CarryOut(const Batcher& batcher, const Rect& picture, Color background);
    /// Binds the picture's framebuffer, making or remaking the device's own picture as needed for that size,
    /// and records it as the one drawn into from now on.
    void Bind(Picture& picture, Vec2 pixels);
    /// Paints what falls within those areas of the picture into the bound picture, over the target's
    /// picture of what is still if it holds one.
    void Paint(const Batcher& batcher, const Rect& picture, std::span<const Rect> areas, Color background);
    /// Draws what falls within areas of one of the device's own pictures, as large as `picture`, into
    /// `picture` of the bound one, all in the bound picture's pixels.
    void DrawPicture(const Picture& from, const Rect& picture, std::span<const Rect> areas);

    Program mTextured;
    Program mPlain;
    std::vector<ScreenVertex> mVertices;
    std::vector<unsigned> mIndices;  // Of the triangles that a part of the picture draws.
    struct Call {
        size_t batch;
        Rect within;  ///< Of the picture, for the scissor.
        int first;    ///< Vertex, or index when drawing a part.
        int count;
    };
    std::vector<Call> mCalls;
    std::vector<Rect> mPictureAreas;    // Those areas in the bound picture's pixels.
    std::vector<TexturePtr> mTextures;  // Those that the frame draws and are not yet on the GPU.
    std::vector<char> mRows;            // Read from the held window.

    /// Where frames go, with the pictures that serve it alone, so that what they hold is always its own.
    struct Target {
        /// Where its frames are shown or read from: the window's buffer, or the held window's picture or the
        /// off-screen one.
        Picture own;
        Picture kept;     ///< The last frame whole, when painting only its changed squares pays.
        Picture still;    ///< What stays the same under all that changes.
        TargetPlan plan;  ///< What these pictures hold, and how each frame is painted into them.
    };
    Target mWindow;
    Target mOffscreen;
    Target* mTarget = &mWindow;
    Picture* mBound = nullptr;
};

}  // namespace engine
