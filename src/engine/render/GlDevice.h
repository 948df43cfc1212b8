/// The GL objects that turn batches into pixels. There is one, made with the first frame.
#pragma once

#include "engine/render/Batcher.h"

namespace engine {

class GlDevice {
public:
    /// Needs a current context. Throws `std::runtime_error` when the driver refuses the shaders.
    static GlDevice& Instance();

    /// Directs drawing to the window, and paints the bars if the picture does not fill it.
    void TargetWindow(Vec2 windowPixels, const Rect& picture);
    void TargetOffscreen(Vec2 pixels);

    /// `picture` is the part of the target that stands for the screen.
    void Draw(const Batcher& batcher, const Rect& picture, Color background);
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

    Program mTextured;
    Program mPlain;
    std::vector<ScreenVertex> mVertices;
    unsigned mFramebuffer = 0;
    unsigned mColorBuffer = 0;
    Vec2 mOffscreenSize{0.0f};
};

}  // namespace engine
