#include "content/levels/Motif.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/core/Random.h"

namespace content {
namespace {

/// Stretched any further, a figure stops looking like itself.
constexpr int kMostWidenings = 2;
constexpr int kMostHeightenings = 2;
constexpr int kMostLayers = 5;

/// A number for each quarter of a tile's area; a tile covers two by two quarters.
class QuarterGrid {
public:
    void Paint(Spot spot, int value) {
        for (const int y : {spot.y, spot.y + 1}) {
            for (const int x : {spot.x, spot.x + 1})
                mQuarters[y + kBorder][x + kAxis] = static_cast<int8_t>(value);
        }
    }

    int Sum(Spot spot) const {
        const auto& upper = mQuarters[spot.y + kBorder];
        const auto& lower = mQuarters[spot.y + kBorder + 1];
        const int x = spot.x + kAxis;
        return upper[x] + upper[x + 1] + lower[x] + lower[x + 1];
    }

    /// For a grid painted with ones.
    bool Covers(Spot spot) const { return Sum(spot) == 4; }

private:
    static constexpr int kBorder = kTileSpan;
    static constexpr int kAxis = kMaxColumns + kBorder;

    std::array<std::array<int8_t, 2 * kAxis + 1>, kMaxRows * kTileSpan + 2 * kBorder> mQuarters{};
};

/// How a layer lies on the one below, along one axis.
enum class Lie {
    Flush,      ///< Stone on stone.
    Staggered,  ///< Across the joints, half a tile off.
    Inset,      ///< Stone on stone, but the outermost stay bare.
};

struct LayerStyle {
    Lie across = Lie::Flush;
    Lie down = Lie::Flush;
    int leastRelief = 0;  ///< Summed over a stone's four quarters.
};

/// Piles layers on one footprint.
class Stacker {
public:
    explicit Stacker(const std::vector<DrawnTile>& footprint)
        : mTopPlusBottom(footprint.front().spot.y + footprint.back().spot.y) {
        for (const DrawnTile& tile : footprint) mRelief.Paint(tile.spot, static_cast<int>(tile.relief));
        mMirrorsRows = std::all_of(footprint.begin(), footprint.end(), [&](DrawnTile tile) {
            tile.spot.y = mTopPlusBottom - tile.spot.y;
            return std::binary_search(footprint.begin(), footprint.end(), tile);
        });
    }

    Shape::Layer LayerOn(const Shape::Layer& below, LayerStyle style) const {
        Shape::Layer layer;
        QuarterGrid taken;
        for (const Spot spot : Candidates(below, style)) {
            const int mirrorY = mMirrorsRows ? mTopPlusBottom - spot.y : spot.y;
            if (taken.Sum(spot) > 0 || std::abs(mirrorY - spot.y) == 1) continue;
            for (const Spot image :
                 {spot, Spot{spot.y, -spot.x}, Spot{mirrorY, spot.x}, Spot{mirrorY, -spot.x}}) {
                if (taken.Sum(image) > 0) continue;
                taken.Paint(image, 1);
                layer.push_back(image);
            }
        }
        std::sort(layer.begin(), layer.end());
        return layer;
    }

private:
    /// The supported spots of the right half, from the middle outward. They may overlap each other.
    std::vector<Spot> Candidates(const Shape::Layer& below, LayerStyle style) const {
        QuarterGrid support;
        for (const Spot spot : below) support.Paint(spot, 1);
        const int shiftX = style.across == Lie::Staggered;
        const int shiftY = style.down == Lie::Staggered;
        const int insetX = style.across == Lie::Inset;
        const int insetY = style.down == Lie::Inset;
        const auto fits = [&](Spot s) {
            return s.x >= 0 && mRelief.Sum(s) >= style.leastRelief && support.Covers({s.y, s.x - insetX}) &&
                   support.Covers({s.y, s.x + insetX}) && support.Covers({s.y - insetY, s.x}) &&
                   support.Covers({s.y + insetY, s.x});
        };

        std::vector<Spot> spots;
        for (const Spot base : below) {
            for (int dy = -shiftY; dy <= shiftY; dy += kTileSpan) {
                for (int dx = -shiftX; dx <= shiftX; dx += kTileSpan) {
                    if (const Spot spot{base.y + dy, base.x + dx}; fits(spot)) spots.push_back(spot);
                }
            }
        }
        const auto rank = [&](Spot s) { return std::tuple(s.x, std::abs(2 * s.y - mTopPlusBottom), s.y); };
        std::sort(spots.begin(), spots.end(), [&](Spot a, Spot b) { return rank(a) < rank(b); });
        return spots;
    }

    QuarterGrid mRelief;
    int mTopPlusBottom;
    bool mMirrorsRows = false;  ///< The figure is the same upside down, and so are its layers.
};

Lie DrawLie(engine::Random& random, int flushPercent) {
    constexpr int kInsetPercent = 20;
    if (random.Range(0, 100) < flushPercent) return Lie::Flush;
    return random.Range(0, 100) < kInsetPercent ? Lie::Inset : Lie::Staggered;
}

}  // namespace

Motif::Motif(std::string name, const engine::Value& drawing) : mName(std::move(name)) {
    Drawing tall(drawing);
    if (!tall.IsSymmetric()) drawing.Fail("the left half of a motif must mirror the right");

    for (int heightened = 0; heightened <= kMostHeightenings && tall.Rows() <= kMaxRows; ++heightened) {
        Drawing wide = tall;
        for (int widened = 0; widened <= kMostWidenings && wide.Columns() <= kMaxColumns; ++widened) {
            mFootprints.push_back(wide.Tiles());
            wide = wide.Widened();
        }
        if (!tall.CanHeighten()) break;
        tall = tall.Heightened();
    }
}

Shape Motif::Grow(uint64_t seed) const {
    constexpr int kFullRelief = 4 * static_cast<int>(Relief::Peak);
    engine::Random random(seed);
    const std::vector<DrawnTile>& footprint =
        mFootprints[random.Range(0, static_cast<int>(mFootprints.size()))];
    const Stacker stacker(footprint);

    Shape shape{{{}}};
    for (const DrawnTile& tile : footprint) shape.layers[0].push_back(tile.spot);

    // A board keeps one temper: mostly flush layers make a massive one, staggered layers a slender one.
    const int flushPercent = random.Range(35, 85);
    const int layerCount = random.Range(0, 2) ? kMostLayers : random.Range(2, kMostLayers);
    LayerStyle style{.leastRelief = 4 * static_cast<int>(Relief::Trim)};
    while (std::ssize(shape.layers) < layerCount) {
        style.across = DrawLie(random, flushPercent);
        style.down = DrawLie(random, flushPercent);
        style.leastRelief = std::min(style.leastRelief + 2 * random.Range(0, 3), kFullRelief);
        Shape::Layer layer = stacker.LayerOn(shape.layers.back(), style);
        if (layer.empty()) break;
        shape.layers.push_back(std::move(layer));
    }
    return shape;
}

}  // namespace content
