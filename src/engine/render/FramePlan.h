/// Chooses how a frame is painted into its target: from what the target's own pictures hold, what changed
/// since its last frame and the pixels that each way would fill. It makes no GL call and reads no batches:
/// whoever draws estimates the fills at the places and within the areas that the plan names, and carries out
/// the way it returns.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Batcher.h"

namespace engine {

class FramePlan {
public:
    /// What a target's own pictures hold, from one of its frames to the next.
    struct Holdings {
        bool kept = false;  ///< Whether its kept picture is its last frame, whole.
        std::optional<BatchPlace>
            still;                 ///< What its still picture holds, if anything: the batches up to there.
        BatchPlace lastUnchanged;  ///< How far its last frame was drawn as the one before.
        bool operator==(const Holdings&) const = default;
    };

    /// How a frame differs from its target's last picture.
    struct Changes {
        std::span<const Rect> areas;  ///< In the picture's own pixels.
        BatchPlace unchanged;         ///< How far it is drawn as that picture, from its first batch on.
        bool followsLast = false;     ///< Whether the target's last frame was that picture.
        bool overLast = false;        ///< Whether the target still holds it, so that it can be painted over.
    };

    /// The pixels that painting an area fills: from the start of the frame, the background's among them,
    /// and from each of the frame's two places on (`Still`, `Steady`). Of the changed areas, the fill from
    /// the start counts only when there is no still picture, so it need not be estimated when there is one.
    struct Fills {
        double fromStart = 0.0;
        double fromStill = 0.0;
        double fromSteady = 0.0;
    };

    enum class Way {
        /// The changed squares painted into the kept picture, or all of it when it held nothing, which is
        /// then
        /// drawn into the target whole.
        OverKept,
        /// The changed parts painted straight over the target's own last picture.
        OverLast,
        /// All of the picture painted into the target.
        Whole,
    };

    struct Choice {
        Way way = Way::Whole;
        /// Whether the still picture is painted first, of the batches up to `holds.still`.
        bool newStill = false;
        /// Whether only `Areas()` are painted, into the kept picture or over the last; otherwise all.
        bool changedOnly = false;
        double pixels = 0.0;  ///< Painted or copied, each as often as it is.
        Holdings holds;       ///< What the target's pictures hold once the frame is painted.
    };

    /// Takes what the target holds and how the frame changes it, in a picture `picture` pixels large; after
    /// this, the places and areas below are known, and `Choose` can be asked.
    void Start(const Holdings& held, const Changes& changes, Vec2 picture);

    /// What the frame can use of the still picture: none when the frame does not follow the target's last
    /// or changes what the picture holds.
    const std::optional<BatchPlace>& Still() const { return mStill; }
    /// What stayed the same over the target's last two frames, as the likelier to stay so than what did
    /// over one: the place up to which a new still picture would hold.
    BatchPlace Steady() const { return mSteady; }
    /// The changed areas, grown to the squares in which the way that paints them paints: of `kSquare` for the
    /// kept picture, of `kPart` over the target's last picture when it holds that.
    std::span<const Rect> Areas() const { return mAreas; }
    /// Whether the target's last picture can be painted over, so that `Areas` are the parts of `kPart`.
    bool OverLast() const { return mOverLast; }

    /// The way, from the fills of the whole picture and of `Areas()`.
    Choice Choose(const Fills& picture, const Fills& areas) const;
    /// The way for these batches, from their fills, with `boxes` around each of their triangles in order.
    Choice Choose(const Batcher& batcher, std::span<const Rect> boxes) const;

    /// Estimates the fills of painting the areas of the batches, from `first` on, at this plan's places:
    /// each triangle's area, in proportion to how much of its box (in `boxes`, around each triangle of the
    /// batches in order) lies within the area and its batch's clip, and the area itself for the background
    /// unless the first batch covers the picture or the fill begins after the start.
    Fills FillsOf(const Batcher& batcher, std::span<const Rect> boxes, std::span<const Rect> areas,
                  BatchPlace first) const;

    // The software driver paints in squares of this many pixels, and how it rounds the colours of one
    // depends on all that it holds, so a square of the kept picture is painted again whole or not at all.
    static constexpr float kSquare = 64.0f;
    // Over the last picture in the target, the changed areas are painted again in squares of this side, which
    // fit a turning picture or scattered petals more closely than the driver's. A square of the driver's that
    // is painted again in part may round a few colours differently, by as much as two paintings can differ.
    static constexpr float kPart = 32.0f;
    // The share of painting whole under which painting only the changed squares into the kept picture is the
    // cheaper, by its pixels: drawing the kept picture costs a screen, and every batch is set up again for
    // each rectangle of squares.
    static constexpr double kSquaresPayBelow = 0.5;
    // The same over the last picture in the target, which costs no drawing of a kept one.
    static constexpr double kOverLastPaysBelow = 0.8;
    // The screens' worth of pixels under the first change from which painting them into a still picture
    // pays. It costs them once more in that frame; after that, drawing the picture costs one screen of opaque
    // copying in their place, which the software driver does several times faster than shading and blending.
    static constexpr double kStillPaysFrom = 1.25;

private:
    /// Painting `area` pixels over a still picture that holds the batches up to a place, `from` being the
    /// fill from that place on; or, without one, the fill from the start.
    static double Over(bool still, double area, double from, double fromStart);

    Holdings mHeld;
    BatchPlace mUnchanged;
    std::optional<BatchPlace> mStill;
    BatchPlace mSteady;
    bool mOverLast = false;
    Vec2 mPicture{0.0f};
    double mScreen = 0.0;
    std::vector<Rect> mAreas;
    double mAreasPixels = 0.0;
};

}  // namespace engine
