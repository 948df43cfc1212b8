/// Finds where a frame's picture can differ from the last one's: around each triangle that one of them draws
/// and the other does not draw at the same place among its batches. It makes no GL call.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Batcher.h"

namespace engine {

class Damage {
public:
    /// The parts of the picture, in its pixels, that must be painted again, all of it when the picture is new
    /// or its size or background changed. Then remembers this frame for the next.
    const std::vector<Rect>& Next(const Batcher& batcher, Vec2 picture, Color background);

private:
    struct Call {
        // Does not keep the texture alive; a new texture never compares equal to one that is gone.
        std::weak_ptr<Texture> texture;
        int revision = 0;
        Rect clip;
        bool opaque = false;
        size_t vertices = 0;

        bool SameAs(const Batch& batch) const;
    };

    std::vector<Rect> mChanged;
    std::vector<Call> mCalls;  // None when there is no last frame.
    std::vector<ScreenVertex> mVertices;
    Vec2 mPicture{0.0f};
    Color mBackground;
    bool mCovered = false;
};

}  // namespace engine
