/// What a target last showed, so that a frame draws only where its picture would differ: nowhere when it
/// would draw the same picture, and only around what changed when little did. The picture is judged by what
/// would be drawn: every batch's triangles, texture, blending and clip, the background, and where the picture
/// lies in the target. It makes no GL call.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Batcher.h"

namespace engine {

class ShownFrame {
public:
    /// Whether the frame must be drawn into `picture`, an area of a target `targetPixels` large: when the
    /// batches would change what it shows, or the target lost its picture. What they draw is taken to be
    /// shown from now on. `count` is the scene's change count (`DrawnScene::Generation`), read before the
    /// batches were made, where the target's frames are offered with it (`LeavesOut`).
    bool Take(const Batcher& batcher, const Rect& picture, Vec2 targetPixels, Color background,
              std::optional<uint64_t> count = std::nullopt);
    /// Whether a frame into `picture` of a target `targetPixels` large can be left out without even batching
    /// the scene: the last frame offered was taken at the same change count `count`, for the same place in a
    /// target of the same size, so batching again would make the batches that the target shows, and the
    /// target has not lost their picture. A change made while batching counts after the count was read, so
    /// the next frame is batched too.
    bool LeavesOut(uint64_t count, const Rect& picture, Vec2 targetPixels) const {
        return mCount == count && mSetting.picture == picture && mSetting.targetPixels == targetPixels &&
               !Forgotten();
    }
    /// Where the picture that was taken last differs from the one before, in the picture's own pixels:
    /// nowhere when the frame was left out or only lost, everywhere when there was none before or the
    /// picture's place, the target's size or the background changed.
    const std::vector<Rect>& Changed() const { return mChanged; }
    /// How far the picture that was taken last is drawn as the one before, from its first batch on: at its
    /// start when the picture's place, the target's size or the background changed.
    const BatchPlace& Unchanged() const { return mUnchanged; }
    /// The target lost its picture, or may have: the next frame is drawn, whatever it holds.
    void Forget() { mLost = true; }
    /// Whether the next frame is drawn whatever it holds: `Forget` was called since the last picture was
    /// taken, or none was taken yet.
    bool Forgotten() const { return mLost || mPicture == 0; }
    /// Whether the target may have lost its picture before the one that was taken last.
    bool WasLost() const { return mWasLost; }
    /// Names the picture that was taken last, by a number that no other picture taken by any `ShownFrame`
    /// has, so that a target can tell whether it holds it; 0 before the first.
    uint64_t Picture() const { return mPicture; }
    /// Names the picture that `Changed` and `Unchanged` measure the one taken last against: the one taken
    /// before it, or the same when nothing changed; 0 when there was none.
    uint64_t Against() const { return mAgainst; }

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
        /// Whether the same triangles draw the same pixels in both.
        bool DrawsAs(const BatchState& other) const {
            return texture == other.texture && clip == other.clip && opaque == other.opaque;
        }
    };

    static BatchState StateOf(const Batch& batch);
    void FindChanges(std::span<const Batch> batches);

    uint64_t mPicture = 0;
    uint64_t mAgainst = 0;
    bool mLost = false;
    bool mWasLost = false;
    std::optional<uint64_t> mCount;  ///< At which the batches that were taken last were made, where known.
    Setting mSetting;
    std::vector<BatchState> mBatches;
    std::vector<ScreenVertex> mVertices;
    std::vector<Rect> mChanged;
    BatchPlace mUnchanged;
};

}  // namespace engine
