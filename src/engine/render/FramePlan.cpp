#include "engine/render/FramePlan.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Whole squares of a side that cover the areas, in a few rectangles, into `squares`.
void InSquares(std::span<const Rect> areas, Vec2 picture, float side, std::vector<Rect>& squares) {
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
    squares.clear();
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
}

constexpr size_t kTriangle = 3;

/// Of a triangle with that box around it, in proportion to how much of the box lies within the clip.
double PixelsOf(std::span<const ScreenVertex, kTriangle> corners, const Rect& box, const Rect& clip) {
    const Rect inside = box.Intersection(clip);
    const double boxArea = double{box.Width()} * box.Height();
    if (inside.Empty() || boxArea <= 0.0) return 0.0;
    const Vec2 a = corners[0].position, b = corners[1].position, c = corners[2].position;
    const double area = std::abs(double{(b.x - a.x) * (c.y - a.y)} - double{(c.x - a.x) * (b.y - a.y)}) / 2;
    return area * (double{inside.Width()} * inside.Height() / boxArea);
}

}  // namespace

void FramePlan::Start(const Holdings& held, const Changes& changes, Vec2 picture) {
    // A target's pictures hold its last frame; the changes say nothing of them unless they are its changes.
    mHeld = changes.followsLast ? held : Holdings{};
    mStill = mHeld.still;
    if (mStill && changes.unchanged < *mStill) mStill.reset();
    mSteady = std::min(changes.unchanged, mHeld.lastUnchanged);
    mUnchanged = changes.unchanged;
    mOverLast = changes.overLast && !changes.areas.empty();
    mPicture = picture;
    mScreen = double{picture.x} * picture.y;
    InSquares(changes.areas, picture, mOverLast ? kPart : kSquare, mAreas);
    mAreasPixels = 0.0;
    for (const Rect& area : mAreas) mAreasPixels += double{area.Width()} * area.Height();
}

double FramePlan::Over(bool still, double area, double from, double fromStart) {
    return still ? area + from : fromStart;
}

// In order: the kept picture, when only a few squares changed; then a new still picture, when enough lies
// under all that changed; then over the target's last picture, when it holds that and the changes are few
// enough; otherwise whole. The kept picture is the last frame only while every frame goes through it.
FramePlan::Choice FramePlan::Choose(const Fills& picture, const Fills& areas) const {
    Choice choice{.holds = {.kept = false, .still = mStill, .lastUnchanged = mUnchanged}};
    double whole = Over(mStill.has_value(), mScreen, picture.fromStill, picture.fromStart);
    if (!mOverLast) {
        const double squares = Over(mStill.has_value(), mAreasPixels, areas.fromStill, areas.fromStart);
        if (kSquaresPayBelow * whole > mScreen + squares) {
            choice.way = Way::OverKept;
            choice.changedOnly = mHeld.kept;
            choice.pixels = (mHeld.kept ? squares : whole) + mScreen;
            choice.holds.kept = true;
            return choice;
        }
    }
    // Painted again when what stays still has grown by as much as makes a new picture pay.
    const double underSteady = picture.fromStart - picture.fromSteady;
    const double underStill = mStill ? picture.fromStart - picture.fromStill : 0.0;
    if (underSteady - underStill >= kStillPaysFrom * mScreen) {
        choice.newStill = true;
        choice.holds.still = mSteady;
        choice.pixels = underSteady;
        whole = mScreen + picture.fromSteady;
    }
    if (mOverLast) {
        const double parts = Over(choice.holds.still.has_value(), mAreasPixels,
                                  choice.newStill ? areas.fromSteady : areas.fromStill, areas.fromStart);
        if (kOverLastPaysBelow * whole > parts) {
            choice.way = Way::OverLast;
            choice.changedOnly = true;
            choice.pixels += parts;
            return choice;
        }
    }
    choice.way = Way::Whole;
    choice.pixels += whole;
    return choice;
}

FramePlan::Choice FramePlan::Choose(const Batcher& batcher, std::span<const Rect> boxes) const {
    const Rect whole{Vec2(0.0f), mPicture};
    // Of the changed areas, only what lies over the still picture counts when there is one.
    return Choose(FillsOf(batcher, boxes, std::span(&whole, 1), {}),
                  FillsOf(batcher, boxes, mAreas, mStill ? std::min(*mStill, mSteady) : BatchPlace{}));
}

FramePlan::Fills FramePlan::FillsOf(const Batcher& batcher, std::span<const Rect> boxes,
                                    std::span<const Rect> areas, BatchPlace first) const {
    const std::span<const Batch> batches = batcher.Batches();
    size_t begin = 0;  // The first triangle of the batch that `first` lies in, among all the batches'.
    for (size_t i = 0; i < std::min(first.batch, batches.size()); ++i) begin += batches[i].vertices.size();
    begin /= kTriangle;
    Fills fills;
    for (const Rect& area : areas) {
        double pixels =
            batcher.Covered() || first != BatchPlace{} ? 0.0 : double{area.Width()} * area.Height();
        double beforeStill = 0.0;
        double beforeSteady = 0.0;
        const auto passing = [&](BatchPlace place) {
            if (mStill && place == *mStill) beforeStill = pixels;
            if (place == mSteady) beforeSteady = pixels;
        };
        for (size_t i = first.batch, triangle = begin; i < batches.size(); ++i) {
            const std::span<const ScreenVertex> vertices = batches[i].vertices;
            const Rect within = batches[i].clip.Intersection(area);
            const size_t from = i == first.batch ? first.vertex : 0;
            // Only a batch that one of the places lies in is followed triangle by triangle. Nothing of one
            // outside the area is painted, so a place within it lies after as much as the batch begins after.
            const bool placed = (mStill && mStill->batch == i) || mSteady.batch == i;
            if (placed && within.Empty()) {
                if (mStill && mStill->batch == i) passing(*mStill);
                if (mSteady.batch == i) passing(mSteady);
            }
            for (size_t at = from; !within.Empty() && at + kTriangle <= vertices.size(); at += kTriangle) {
                if (placed) passing({i, at});
                pixels += PixelsOf(vertices.subspan(at).first<kTriangle>(), boxes[triangle + at / kTriangle],
                                   within);
            }
            if (placed) passing({i, vertices.size()});
            triangle += vertices.size() / kTriangle;
        }
        passing({batches.size(), 0});
        fills.fromStart += pixels;
        fills.fromStill += pixels - beforeStill;
        fills.fromSteady += pixels - beforeSteady;
    }
    return fills;
}

}  // namespace engine
