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

}  // namespace

void FramePlan::Start(const Holdings& held, const Changes& changes, Vec2 picture) {
    // A target's pictures hold its last frame; the changes say nothing of them unless they are its changes.
    mHeld = changes.followsLast ? held : Holdings{};
    mStill = mHeld.still;
    if (mStill && changes.unchanged < *mStill) mStill.reset();
    mSteady = std::min(changes.unchanged, mHeld.lastUnchanged);
    mUnchanged = changes.unchanged;
    mOverLast = changes.overLast && !changes.areas.empty();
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

}  // namespace engine
