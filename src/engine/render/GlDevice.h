/// The GL objects that turn batches into pixels. There is one, made with the first frame.
#pragma once

#include <span>

#include "engine/render/Batcher.h"

namespace engine {

class GlDevice {
public:
    /// Needs a current context. Throws `std::runtime_error` when the driver refuses the shaders.
    static GlDevice& Instance();

    /// Directs drawing to the window, and paints the bars if the picture does not fill it.
    void TargetWindow(Vec2 windowPixels, const Rect& picture);
    void TargetOffscreen(Vec2 pixels);

    /// `picture` is the part of the target that stands for the screen. Paints the `changed` parts of it, in
    /// its own pixels and grown to whole squares, over a copy of the last picture drawn, and keeps the result
    /// for the next frame; when they cover it all, nothing is copied in. Returns the pixels painted or
    /// copied, counting a pixel each time.
    double Draw(const Batcher& batcher, const Rect& picture, Color background, std::span<const Rect> changed);
    void Finish();
    /// Of the off-screen target.
    Bitmap ReadPixels() const;

private:
    struct Program {
        unsigned handle = 0;
        int screenSize = -1;  ///< The uniform's location.
    };

    GlDevice();
    static Program Link(const char* fragmentSource);
    void UploadVertices(const Batcher& batcher);
    /// Paints what falls within `area` of the picture, and returns its pixels; `picture` as for `Draw`.
    double DrawWithin(const Batcher& batcher, const Rect& picture, const Rect& area, Color background);
    /// Between framebuffers, at the same size.
    static void Copy(unsigned from, const Rect& area, unsigned to, const Rect& toArea);

    Program mTextured;
    Program mPlain;
    std::vector<ScreenVertex> mVertices;
    unsigned mTarget = 0;  // The framebuffer that the picture goes to.
    unsigned mFramebuffer = 0;
    unsigned mColorBuffer = 0;
    Vec2 mOffscreenSize{0.0f};

    unsigned mKeptFramebuffer = 0;  // A copy of the last picture drawn.
    unsigned mKeptColorBuffer = 0;
    Vec2 mKeptSize{0.0f};
};

}  // namespace engine
