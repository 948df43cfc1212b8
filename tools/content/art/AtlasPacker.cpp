#include "content/art/AtlasPacker.h"

#include <fmt/core.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <cstring>

namespace content {
namespace {

using namespace engine;

constexpr int kPadding = AtlasSheet::kPadding;
/// Packing is done in cells of this many pixels, so that no mipmap mixes two sprites.
constexpr int kCell = 2 * kPadding;
constexpr int kPageCells = kMaxPageSide / kCell;
/// The widths that are tried for a page lie this many cells apart.
constexpr int kWidthStep = 8;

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
                                     sprite.bitmap.width, sprite.bitmap.height, sprite.size, sprite.borders});
        }
        sheet.pages.push_back(std::move(page));
        waiting = std::move(layout.leftOver);
    }
    return sheet;
}

}  // namespace content
