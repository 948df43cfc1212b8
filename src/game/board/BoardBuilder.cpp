/*
 * Turns a layout and its dealt kinds into a plan, and a plan into tiles on the board. PlanBoard
 * only computes data; Build takes pooled tiles for it layer by layer, links neighbours within a
 * layer, sets the drawing depths and hangs the tiles under the root. Links between layers come
 * last, since they need both layers in place.
 */
#include "game/board/BoardBuilder.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/constants/ConstDefine.h"
#include "framework/scene/CustomParam.h"

namespace TileGame::Scripts::BoardBuilder {
namespace {

using namespace ConstDefine;

constexpr float kNotchOffset = -0.6f;
constexpr float kBehindLayer = 0.5f;  // Of the shades.

// Accepts exactly none or half a tile in either direction, not the values between.
bool WithinHalfATile(int tenths) {
    return tenths == 0 || std::abs(tenths) == HALF_TILE_UNIT_INT;
}

TileList TakeTiles(Board& board, const SavedTileLayerData& layer, bool withGolden) {
    TileList tiles;
    for (const auto& saved : layer.layerTiles) {
        if (!saved) continue;
        Tile& tile = board.TakeTile();
        tile.SetXY(saved->xy);
        // Counts the tiles taken so far, so empty entries leave no gap: after one empty entry, the
        // second tile still gets index 1.
        tile.SetTileIndex(static_cast<int>(tiles.size()));
        // The layer under construction is not on the board yet, so the number of layers is its
        // index.
        tile.SetLayerIndex(static_cast<int>(board.Layers().size()));
        tile.SetType(saved->type);
        tile.SetOriginalPos(saved->oriPos);
        tile.SetIsGolden(withGolden && saved->isGolden);
        tiles.emplace_back(&tile);
    }
    return tiles;
}

TileLayer& BuildTileLayer(Transform& parent, int layerOrder, const TileList& tiles) {
    auto& layer = SceneObject::Create(fmt::format("layer{}", layerOrder), &parent).AddComponent<TileLayer>();
    layer.layerOrder = layerOrder;
    for (Tile* tile : tiles) {
        SceneObject& holder = SceneObject::Create(std::to_string(tile->TileIndex() + 1), &layer.transform());
        tile->SetOriginalParent(&holder.transform());
        tile->transform().SetParent(&holder.transform());
        // Set after the parent, because the position is relative to the holder.
        tile->transform().SetLocalPosition(tile->OriginalPos());
        tile->SetOwnerTileLayer(&layer);
        layer.AddTile(tile);
    }
    return layer;
}

/// A side list is named for where the tile itself lies, as seen from those in the list.
void BuildAdjacentTiles(const TileList& tiles) {
    for (Tile* tile : tiles) {
        for (Tile* other : tiles) {
            // With `other` one tile to the right, `tile` lies on its left, so `other` goes into
            // the left list. A tile never matches itself, as its x would have to differ from
            // itself by a tile.
            if (IsRightAdjacent(*tile, *other)) tile->LeftAdjacentTiles().emplace_back(other);
            if (IsLeftAdjacent(*tile, *other)) tile->RightAdjacentTiles().emplace_back(other);
        }
    }
}

void BuildUpAdjacentTiles(const TileLayerList& layers) {
    // Only directly consecutive layers are compared, and only the lower tile records the link.
    for (size_t above = 1; above < layers.size(); ++above) {
        for (Tile* lower : layers[above - 1]->layerTiles) {
            for (Tile* upper : layers[above]->layerTiles) {
                if (IsUpAdjacent(*lower, *upper)) lower->UpAdjacentTiles().emplace_back(upper);
            }
        }
    }
}

/// A tile's thickness shows to the right and below, where its neighbours must cover it. Reading order fails
/// at that between rows that are half a tile apart, so a layer's depths are shared out along the diagonal.
void DrawAlongDiagonal(const TileList& tiles) {
    TileList drawn = tiles;
    std::stable_sort(drawn.begin(), drawn.end(), [](const Tile* a, const Tile* b) {
        return std::pair(a->IntX() - a->IntY(), -a->IntY()) < std::pair(b->IntX() - b->IntY(), -b->IntY());
    });
    // The layer's own depths are dealt out again in diagonal order. If tiles at (10, 10) and (0,
    // 5) have depths -4 and -5, their keys 0 and -5 put the second first: it gets -4 and the other
    // -5. All shades share the first depth plus 0.5, here -3.5, which lies between this layer and
    // a tile at -3 in the layer below.
    for (size_t i = 0; i < drawn.size(); ++i) {
        drawn[i]->SetDrawDepths(tiles.front()->OriginalPos().z + kBehindLayer, tiles[i]->OriginalPos().z);
    }
}

}  // namespace

SavedLayers PlanBoard(const Level& layout, const TileKinds& kinds) {
    SavedLayers layers;
    int placed = 0;
    for (const LayerItem& stones : layout.layers) {
        const int layerIndex = static_cast<int>(layers.size());
        SavedTileLayerData& layer = layers.emplace_back();
        for (const StoneItem& stone : stones.stones) {
            const Vec2 xy{stone.X(), stone.Y()};
            // The count runs on through all layers, so each stone has its own depth and later ones
            // lie nearer: layers of two stones and one get 0, -1 and -2.
            const Vec3 home{PlaceOf(xy, layerIndex), static_cast<float>(-placed)};
            // There must be at least one kind per stone, as at() throws when they run out. The
            // increment comes after `home` has used the count.
            layer.layerTiles.emplace_back(
                SavedTileData{.type = kinds.at(placed++), .oriPos = home, .xy = xy});
        }
    }
    return layers;
}

void Build(Board& board, Transform& root, const SavedLayers& layers, bool withGolden) {
    root.SetLocalScale(1.0f);
    root.SetLocalPosition(Vec3(0.0f));
    for (const SavedTileLayerData& layer : layers) {
        const TileList tiles = TakeTiles(board, layer, withGolden);
        BuildAdjacentTiles(tiles);
        DrawAlongDiagonal(tiles);
        board.AddLayer(BuildTileLayer(root, static_cast<int>(board.Layers().size()) + 1, tiles));
    }
    // Needs every layer on the board, so it cannot move into the loop.
    BuildUpAdjacentTiles(board.Layers());
}

Vec2 PlaceOf(Vec2 coordinates, int layerIndex, float scale) {
    // The scale changes only the spacing of the tiles; the layer shift and the notch offset are
    // added unscaled.
    const Vec2 step = Vec2(TILE_BG_SIZE_X, TILE_BG_SIZE_Y) * scale / kCanvasUnitsPerWorldUnit;
    const Vec2 layerShift = Vec2(TILE_COMMON_X_SHIFT, TILE_COMMON_Y_SHIFT) * static_cast<float>(layerIndex);
    const Vec2 notch{0.0f, CustomParam::Instance()->isNotchScreen ? kNotchOffset : 0.0f};
    return coordinates * step + layerShift + notch;
}

bool IsLeftAdjacent(const Tile& a, const Tile& b) {
    return IsRightAdjacent(b, a);
}

bool IsRightAdjacent(const Tile& a, const Tile& b) {
    // The x distance must be exactly one tile, while the rows may differ by half a tile.
    return b.IntX() == a.IntX() + TILE_UNIT_INT && WithinHalfATile(b.IntY() - a.IntY());
}

bool IsUpAdjacent(const Tile& a, const Tile& b) {
    // True when the two overlap as seen from above; a full tile apart they only touch. Layers are
    // not checked, so the caller must pass `b` from the layer above.
    return WithinHalfATile(b.IntX() - a.IntX()) && WithinHalfATile(b.IntY() - a.IntY());
}

}  // namespace TileGame::Scripts::BoardBuilder
