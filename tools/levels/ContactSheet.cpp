/*
 * Builds one SVG string from a list of boards. The page is a grid of equal cells, and each board
 * becomes a group of references to one shared tile drawing, scaled around the centre of its cell
 * with a caption below. Positions come from the layout that AsPlayed returns.
 */
#include "levels/ContactSheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "content/levels/LevelSet.h"
#include "framework/constants/ConstDefine.h"

namespace content {
namespace {

using namespace TileGame::Scripts;
using namespace ConstDefine;

constexpr int kCellWidth = 1180;
constexpr int kCellHeight = 1480;
constexpr int kSheetPixels = 2000;
constexpr float kLargestScale = 1.05f;
/// Higher layers are lighter, so that the relief reads at thumbnail size.
constexpr std::array kLayerColours = {"#a99a72", "#c9bb92", "#e3d8b4", "#f6efd8", "#ffffff"};

std::string DrawBoard(const Shape& shape) {
    // Half the mean of the bottom layer's first and last y, so 0 and 12 give 3; this centres the
    // board vertically. The bottom layer must not be empty.
    const float middleY = 0.25f * (shape.layers[0].front().y + shape.layers[0].back().y);
    const Level layout = AsPlayed(shape);
    std::string svg;
    for (const LayerItem& layer : layout.layers) {
        for (const StoneItem& stone : layer.stones) {
            // Taking off 0.5 moves from a tile's centre to its top-left corner, the origin of the
            // shared drawing.
            const float x = (stone.X() - 0.5f) * TILE_BG_SIZE_X + 100 * TILE_COMMON_X_SHIFT * layer.index;
            const float y =
                (-stone.Y() - middleY - 0.5f) * TILE_BG_SIZE_Y - 100 * TILE_COMMON_Y_SHIFT * layer.index;
            // SVG paints in document order, so later layers cover earlier ones. Layers from index
            // 4 up share the last colour.
            svg += fmt::format(R"(<use href="#tile" x="{}" y="{}" fill="{}"/>)", x, y,
                               kLayerColours[std::min<size_t>(layer.index, kLayerColours.size() - 1)]);
        }
    }
    return fmt::format(R"svg(<g transform="scale({})">{}</g>)svg", std::min(shape.FitScale(), kLargestScale),
                       svg);
}

}  // namespace

std::string DrawContactSheet(const std::vector<SheetEntry>& entries) {
    const int count = static_cast<int>(entries.size());
    // 120 entries give ceil(13.86) = 14 columns and 133 / 14 = 9 rows. The list must not be empty,
    // because the column count is a divisor below.
    const int columns = static_cast<int>(std::ceil(std::sqrt(1.6 * count)));
    const int width = columns * kCellWidth;
    const int height = (count + columns - 1) / columns * kCellHeight;

    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{2}" height="{3}" viewBox="0 0 {0} {1}">)"
        R"(<defs><g id="tile" stroke="#10241f" stroke-width="6">)"
        R"(<rect x="9" y="24" width="{4}" height="{5}" rx="22" fill="#2f8064"/>)"
        R"(<rect width="{4}" height="{5}" rx="22"/></g></defs><rect width="{0}" height="{1}" fill="#173a32"/>)",
        width, height, kSheetPixels, kSheetPixels * height / width, TILE_BG_SIZE_X, TILE_BG_SIZE_Y);
    for (int i = 0; i < count; ++i) {
        // With 14 columns, entry 15 is centred at (1770, 2170) and its caption sits at 2910, 50
        // above the cell's lower edge.
        svg += fmt::format(R"svg(<g transform="translate({} {})">{})svg"
                           R"(<text y="740" font-size="100" font-family="sans-serif" text-anchor="middle" )"
                           R"(fill="#e6c878">{}</text></g>)",
                           i % columns * kCellWidth + kCellWidth / 2,
                           i / columns * kCellHeight + kCellHeight / 2 - 50, DrawBoard(entries[i].shape),
                           entries[i].caption);
    }
    return svg + "</svg>\n";
}

}  // namespace content
