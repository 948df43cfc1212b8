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

    /// What a frame painted.
    struct Painted {
        double pixels = 0.0;  ///< Painted or copied, counting a pixel each time.
        bool kept = false;    ///< Whether the device now keeps a copy of the picture.
    };

    /// `picture` is the part of the target that stands for the screen, and `changed` are the parts of it, in
    /// its own pixels, where it differs from the target's last picture. When its changes are few enough for
    /// painting only them to pay, the device paints a picture of its own and then draws that into the target:
    /// with `overKept`, the one it keeps is of the target's last picture, and only the changed parts, grown to
    /// whole squares, are painted over it; otherwise it is painted whole. When they are not, the picture is
    /// painted whole into the target and nothing is kept.
    Painted Draw(const Batcher& batcher, const Rect& picture, Color background, std::span<const Rect> changed,
                 bool overKept);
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
    /// The batches' vertices, and after them those that draw the kept picture into one `picture` large.
    void UploadVertices(const Batcher& batcher, Vec2 picture);
    /// Paints what falls within `area` of the picture; `picture` as for `Draw`.
    void DrawWithin(const Batcher& batcher, const Rect& picture, const Rect& area, Color background);
    /// Into `picture` of the target.
    void DrawKept(const Rect& picture);

    Program mTextured;
    Program mPlain;
    std::vector<ScreenVertex> mVertices;
    unsigned mTarget = 0;  // The framebuffer that the picture goes to.
    unsigned mFramebuffer = 0;
    unsigned mColorBuffer = 0;
    Vec2 mOffscreenSize{0.0f};

    unsigned mKeptFramebuffer = 0;  // A copy of a picture drawn, when it pays.
    unsigned mKeptColorBuffer = 0;
    Vec2 mKeptSize{0.0f};
};

}  // namespace engine
