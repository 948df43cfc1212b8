/*
 * Measures a designed board and turns it into the layout that the game reads. Everything is worked
 * out afresh from `layers`, whose order counts: a layer's index sets its shift on the screen,
 * enters the fingerprint and becomes its number in the layout. Positions stay in half tiles until
 * they are scaled to pixels or written out in whole tiles.
 */
#include "content/levels/Shape.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "framework/constants/ConstDefine.h"

namespace content {

using namespace TileGame::Scripts;

int Shape::TileCount() const {
    size_t count = 0;
    for (const Layer& layer : layers) count += layer.size();
    return static_cast<int>(count);
}

// Takes the box around the stones' centres and widens it by one tile and its edge. Two stones of
// one layer at x = 0 and x = 2 have centres one tile width apart, so they need two widths plus the
// edge. The tighter direction decides.
float Shape::FitScale() const {
    using namespace ConstDefine;
    // The reference screen, less the side margins and the two bars.
    constexpr float kPlayWidth = BG_WIDTH - 50;
    constexpr float kPlayHeight = BG_HEIGHT - 680;
    constexpr float kPixelsPerUnit = 100;

    float left = std::numeric_limits<float>::max(), top = left, right = -left, bottom = -left;
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        for (const Spot spot : layers[layer]) {
            const float x = 0.5f * spot.x * TILE_BG_SIZE_X + layer * TILE_COMMON_X_SHIFT * kPixelsPerUnit;
            // The shift is subtracted because y grows downward.
            const float y = 0.5f * spot.y * TILE_BG_SIZE_Y - layer * TILE_COMMON_Y_SHIFT * kPixelsPerUnit;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return std::min(kPlayWidth / (right - left + TILE_BG_SIZE_X + TILE_BG_RIGHT_DELTA_X),
                    kPlayHeight / (bottom - top + TILE_BG_SIZE_Y + TILE_BG_BOTTME_DELTA_Y));
}

uint64_t Shape::Fingerprint() const {
    uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        for (const Spot spot : layers[layer]) {
            for (const int number : {static_cast<int>(layer), spot.x, spot.y}) {
                // Only the low byte counts, so -1 enters as 255; numbers from -128 to 127 stay
                // distinct.
                hash = (hash ^ static_cast<uint8_t>(number)) * 0x100000001b3;
            }
        }
    }
    return hash;
}

Level Shape::ToLevel() const {
    // Three halves become "1.5".
    const auto inTiles = [](int halves) { return fmt::format("{}", 0.5 * halves); };
    Level level;
    for (const Layer& layer : layers) {
        LayerItem item{static_cast<int>(level.layers.size())};
        for (const Spot spot : layer) item.stones.push_back({inTiles(spot.x), inTiles(spot.y)});
        level.layers.push_back(std::move(item));
    }
    return level;
}

}  // namespace content
