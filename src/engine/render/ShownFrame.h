/// What a window last showed, so that a frame which would draw the same picture can be left out. The
/// picture is judged by what would be drawn: every batch's triangles, texture, blending and clip, the
/// background, and where the picture lies in the window.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Batcher.h"

namespace engine {

class ShownFrame {
public:
    /// Whether drawing the batches into `picture`, an area of a target `targetPixels` large, would change
    /// what it shows. If it would, what they draw is taken to be shown from now on.
    bool Take(const Batcher& batcher, const Rect& picture, Vec2 targetPixels, Color background);
    /// The target lost its picture, or may have: the next frame is drawn whatever it holds.
    void Forget() { mKnown = false; }

private:
    struct Setting {
        Rect picture;
        Vec2 targetPixels{0.0f};
        Color background;
        bool covered = false;
        bool operator==(const Setting&) const = default;
    };

    struct BatchState {
        uint64_t texture = 0;  ///< Its generation; none for plain colour.
        Rect clip;
        bool opaque = false;
        size_t vertices = 0;
        bool operator==(const BatchState&) const = default;
    };

    static BatchState StateOf(const Batch& batch);
    bool Same(const Batcher& batcher, const Setting& setting) const;

    bool mKnown = false;
    Setting mSetting;
    std::vector<BatchState> mBatches;
    std::vector<ScreenVertex> mVertices;
};

}  // namespace engine
