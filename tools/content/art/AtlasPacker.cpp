#include "content/art/AtlasPacker.h"

#include <fmt/core.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace content {
namespace {

using namespace engine;

constexpr int kPadding = AtlasSheet::kPadding;
/// Packing is done in cells of this many pixels, so that no mipmap mixes two sprites.
constexpr int kCell = 2 * kPadding;
constexpr int kPageCells = kMaxPageSide / kCell;
/// The widths that are tried for a page lie this many cells apart.
constexpr int kWidthStep = 8;

/// An outline is made of wedges round the centre of its sprite, each of one or more of this many equal turns,
/// fine enough to leave out the gaps between rays.
constexpr int kTurns = 256;
/// A wedge spans at most this many turns, an eighth of a circle, beyond which the triangle round its arc
/// grows fast.
constexpr int kWedgeTurns = 32;
/// What one more wedge costs, in pixels for each pixel that it reaches out: along an edge that two triangles
/// share, the software driver shades the small squares of pixels that it crosses once for each of them.
constexpr double kEdgeCost = 2.0;
/// Sampling between pixels mixes each with those one pixel away, so an outline keeps this far from any that
/// shows, and a little more, for rounding.
constexpr double kReach = 1.01;
/// An outline is kept only when it covers at most this share of the sprite's rectangle.
constexpr double kOutlinePaysBelow = 0.8;

using Polygon = std::vector<std::array<double, 2>>;

/// Of a polygon that stays round its centre, in whichever direction it runs.
double AreaOf(const Polygon& polygon) {
    double twice = 0.0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const auto& [x0, y0] = polygon[i];
        const auto& [x1, y1] = polygon[(i + 1) % polygon.size()];
        twice += x0 * y1 - x1 * y0;
    }
    return std::abs(twice) / 2;
}

/// The part of a polygon on the inner side of the line where coordinate `axis` is `bound`, in the same order.
Polygon ClipTo(const Polygon& polygon, size_t axis, double bound, bool below) {
    const auto inside = [&](const std::array<double, 2>& p) {
        return below ? p[axis] <= bound : p[axis] >= bound;
    };
    Polygon clipped;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const auto& from = polygon[i];
        const auto& to = polygon[(i + 1) % polygon.size()];
        if (inside(from)) clipped.push_back(from);
        if (inside(from) != inside(to)) {
            const double share = (bound - from[axis]) / (to[axis] - from[axis]);
            std::array<double, 2> crossing{from[0] + (to[0] - from[0]) * share,
                                           from[1] + (to[1] - from[1]) * share};
            crossing[axis] = bound;
            clipped.push_back(crossing);
        }
    }
    return clipped;
}

/// One page, measured in cells. A rectangle's id is the index of its sprite.
struct PageLayout {
    std::vector<stbrp_rect> placed;
    std::vector<stbrp_rect> leftOver;
    int width = 0;
    int height = 0;
};

int CellsFor(int pixels) {
    return (pixels + 2 * kPadding + kCell - 1) / kCell;
}

PageLayout Arrange(std::vector<stbrp_rect> rectangles, int width) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, kPageCells, nodes.data(), width);
    stbrp_pack_rects(&context, rectangles.data(), static_cast<int>(rectangles.size()));

    PageLayout layout;
    for (const stbrp_rect& rectangle : rectangles) {
        (rectangle.was_packed ? layout.placed : layout.leftOver).push_back(rectangle);
        if (!rectangle.was_packed) continue;
        layout.width = std::max(layout.width, rectangle.x + rectangle.w);
        layout.height = std::max(layout.height, rectangle.y + rectangle.h);
    }
    return layout;
}

/// The smallest page that holds all the rectangles, or else a full one.
PageLayout ArrangeTightly(const std::vector<stbrp_rect>& rectangles) {
    PageLayout best = Arrange(rectangles, kPageCells);
    for (int width = kPageCells - kWidthStep; width > 0; width -= kWidthStep) {
        PageLayout layout = Arrange(rectangles, width);
        if (!layout.leftOver.empty()) break;
        if (layout.width * layout.height < best.width * best.height) best = std::move(layout);
    }
    return best;
}

/// Fills the whole rectangle: the sprite, and around it its edge pixels repeated.
void Paste(const Bitmap& sprite, const stbrp_rect& cells, Bitmap& page) {
    constexpr size_t kPixel = Bitmap::kBytesPerPixel;
    for (int y = 0; y < cells.h * kCell; ++y) {
        const char* from =
            &sprite.pixels[kPixel * sprite.width * std::clamp(y - kPadding, 0, sprite.height - 1)];
        char* to = &page.pixels[kPixel * (page.width * (cells.y * kCell + y) + cells.x * kCell)];
        for (int x = 0; x < cells.w * kCell; ++x) {
            std::memcpy(to + kPixel * x, from + kPixel * std::clamp(x - kPadding, 0, sprite.width - 1),
                        kPixel);
        }
    }
}

std::vector<stbrp_rect> RectanglesFor(const std::vector<SpriteImage>& sprites) {
    std::vector<stbrp_rect> rectangles;
    for (const SpriteImage& sprite : sprites) {
        const stbrp_rect rectangle{.id = static_cast<int>(rectangles.size()),
                                   .w = CellsFor(sprite.bitmap.width),
                                   .h = CellsFor(sprite.bitmap.height)};
        if (std::max(rectangle.w, rectangle.h) > kPageCells) {
            throw DataError(
                fmt::format("the sprite {} is larger than an atlas page; give it a data-scale", sprite.name));
        }
        rectangles.push_back(rectangle);
    }
    return rectangles;
}

}  // namespace

std::vector<Vec2> OutlineOf(const Bitmap& picture) {
    constexpr double kTurn = 2 * std::numbers::pi / kTurns;
    const double width = picture.width;
    const double height = picture.height;
    const double centreX = width / 2;
    const double centreY = height / 2;
    // How far from the centre each turn must reach: the farthest corner of the square round any pixel that
    // shows, within which sampling picks up its colour, in every turn that the square spans.
    std::vector<double> reach(kTurns);
    const auto turnAt = [&](int turn) -> double& {
        return reach[static_cast<size_t>(((turn % kTurns) + kTurns) % kTurns)];
    };
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.pixels[Bitmap::kBytesPerPixel * (static_cast<size_t>(y) * picture.width + x) + 3] ==
                0)
                continue;
            const double left = x + 0.5 - kReach - centreX, right = x + 0.5 + kReach - centreX;
            const double top = y + 0.5 - kReach - centreY, bottom = y + 0.5 + kReach - centreY;
            const double farthest = std::hypot(std::max(-left, right), std::max(-top, bottom));
            if (left <= 0 && right >= 0 && top <= 0 && bottom >= 0) {
                for (double& turn : reach) turn = std::max(turn, farthest);
                continue;
            }
            // The square lies to one side of the centre, so its corners span less than half a circle.
            const double first = std::atan2(top, left);
            double least = 0.0, most = 0.0;
            for (const auto& [cornerX, cornerY] : {std::pair{right, top}, {right, bottom}, {left, bottom}}) {
                const double off = std::remainder(std::atan2(cornerY, cornerX) - first, 2 * std::numbers::pi);
                least = std::min(least, off);
                most = std::max(most, off);
            }
            const auto turnOf = [&](double angle) { return static_cast<int>(std::floor(angle / kTurn)); };
            for (int turn = turnOf(first + least); turn <= turnOf(first + most); ++turn) {
                turnAt(turn) = std::max(turnAt(turn), farthest);
            }
        }
    }
    // The wedges that cover every turn's reach with the fewest pixels, counting what each edge costs. A
    // wedge's two points lie as far out as its widest turn needs for the edge between them to pass outside
    // that reach; where two wedges meet at different distances, the outline has a point for each. They are
    // counted from the turn where the reach changes most, at the edge of a ray, where a wedge best ends.
    int start = 0;
    for (int turn = 1; turn < kTurns; ++turn) {
        if (std::abs(turnAt(turn) - turnAt(turn - 1)) > std::abs(turnAt(start) - turnAt(start - 1)))
            start = turn;
    }
    std::vector<double> least(kTurns + 1, std::numeric_limits<double>::infinity());
    std::vector<int> from(kTurns + 1, 0);
    std::vector<double> widestOf(kTurns + 1, 0.0);  // The reach of the wedge that ends at each turn.
    least[0] = 0.0;
    for (int end = 1; end <= kTurns; ++end) {
        double widest = 0.0;
        for (int begin = end - 1; begin >= std::max(0, end - kWedgeTurns); --begin) {
            widest = std::max(widest, turnAt(start + begin));
            const double cost = least[static_cast<size_t>(begin)] +
                                widest * widest * std::tan((end - begin) * kTurn / 2) + kEdgeCost * widest;
            if (cost < least[static_cast<size_t>(end)]) {
                least[static_cast<size_t>(end)] = cost;
                from[static_cast<size_t>(end)] = begin;
                widestOf[static_cast<size_t>(end)] = widest;
            }
        }
    }
    std::vector<int> bounds{kTurns};
    while (bounds.back() > 0) bounds.push_back(from[static_cast<size_t>(bounds.back())]);
    std::reverse(bounds.begin(), bounds.end());
    Polygon outline;
    const auto add = [&](int turn, double radius) {
        const double angle = ((start + turn) % kTurns) * kTurn;
        const std::array<double, 2> point{centreX + radius * std::cos(angle),
                                          centreY + radius * std::sin(angle)};
        if (outline.empty() || outline.back() != point) outline.push_back(point);
    };
    for (size_t wedge = 0; wedge + 1 < bounds.size(); ++wedge) {
        const double radius = widestOf[static_cast<size_t>(bounds[wedge + 1])] /
                              std::cos((bounds[wedge + 1] - bounds[wedge]) * kTurn / 2);
        add(bounds[wedge], radius);
        add(bounds[wedge + 1], radius);
    }
    if (outline.size() > 1 && outline.back() == outline.front()) outline.pop_back();
    // Within the picture, which the centre lies in, so that the fan from the centre still covers it.
    outline = ClipTo(ClipTo(ClipTo(ClipTo(outline, 0, 0.0, false), 0, width, true), 1, 0.0, false), 1, height,
                     true);
    if (outline.size() < 3 || AreaOf(outline) > kOutlinePaysBelow * width * height) return {};
    std::vector<Vec2> fractions;
    for (const auto& [x, y] : outline) {
        fractions.emplace_back(static_cast<float>(x / width), static_cast<float>(1.0 - y / height));
    }
    return fractions;
}

AtlasSheet PackAtlas(const std::vector<SpriteImage>& sprites) {
    AtlasSheet sheet;
    for (std::vector<stbrp_rect> waiting = RectanglesFor(sprites); !waiting.empty();) {
        PageLayout layout = ArrangeTightly(waiting);
        Bitmap page = Bitmap::Blank(layout.width * kCell, layout.height * kCell);
        for (const stbrp_rect& cells : layout.placed) {
            const SpriteImage& sprite = sprites[cells.id];
            Paste(sprite.bitmap, cells, page);
            sheet.entries.push_back({sprite.name, static_cast<int>(sheet.pages.size()),
                                     cells.x * kCell + kPadding, cells.y * kCell + kPadding,
                                     sprite.bitmap.width, sprite.bitmap.height, sprite.size, sprite.borders,
                                     OutlineOf(sprite.bitmap)});
        }
        sheet.pages.push_back(std::move(page));
        waiting = std::move(layout.leftOver);
    }
    return sheet;
}

}  // namespace content
