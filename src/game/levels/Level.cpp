/*
 * Turns layout text into layers of stones and back, and sorts the stones within a layer, starting
 * from the top left. Coordinates stay texts and become numbers only in `X()` and `Y()`, where y is
 * flipped so that a higher stone has the larger value. `FromJson` keeps the order of the text;
 * callers that need the stones in sequence call `SortStones` afterwards.
 */
#include "game/levels/Level.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/Value.h"
#include "framework/utils/CorvaneAPIExtension.h"
#include "game/levels/StoneIndexList.h"

namespace TileGame::Scripts {
namespace {

/// Stones closer than this along an axis share a row or a column.
constexpr double kApartExact = 0.99;
constexpr float kApart = kApartExact;

struct SortedStone {
    float x;
    float y;
    StoneItem* item;
};

// Says whether `q` belongs before `p`. Stones apart on both axes are ordered only if one is above
// and to the left. Nearness does not carry over (0 and 0.6 are near, 0.6 and 1.2 too, but not 0
// and 1.2), so this is no strict weak order and must not be given to `std::sort`.
bool GoesBefore(const SortedStone& q, const SortedStone& p) {
    const float dx = p.x - q.x;
    const float dy = p.y - q.y;
    const bool isLeft = dx > kApart;
    const bool isAbove = dy < -kApart;
    // Compared in double: 0.99f is slightly more than 0.99, so a stone lower by just 0.99f shares
    // the line and yet counts as below.
    const bool isBelow = dy > kApartExact;
    const bool sharesLine = std::abs(dx) <= kApart || std::abs(dy) <= kApart;
    return (isLeft && isAbove) || (sharesLine && (isAbove || (isLeft && !isBelow)));
}

void SortLayer(std::vector<StoneItem>& stones) {
    std::vector<SortedStone> order;
    order.reserve(stones.size());
    for (StoneItem& stone : stones) order.push_back({stone.X(), stone.Y(), &stone});

    for (size_t j = 0; j + 1 < order.size(); ++j) {
        for (size_t a = j + 1; a < order.size();) {
            if (GoesBefore(order[a], order[j])) {
                std::swap(order[a], order[j]);
                // The new stone at `j` has not been compared with the ones already passed, so the
                // scan starts again.
                a = j + 1;
            } else {
                ++a;
            }
        }
    }

    std::vector<StoneItem> sorted;
    sorted.reserve(stones.size());
    // `item` points into `stones`, which must therefore stay as it is until here.
    for (const SortedStone& stone : order) sorted.push_back(std::move(*stone.item));
    stones = std::move(sorted);
}

/// The files hold texts, but a bare number is as good.
std::string Coordinate(const Value& value) {
    if (value.IsNull()) return {};
    return value.IsNumber() ? value.ToJson() : value.AsString();
}

}  // namespace

float StoneItem::X() const {
    return CorvaneAPIExtension::ToFloat(x, 0);
}

float StoneItem::Y() const {
    // Subtracted rather than negated, so that the first row does not print as -0.
    return 0.0f - CorvaneAPIExtension::ToFloat(y, 0);
}

// Negative if this stone comes first: higher in a column, or further left in a row. Stones apart
// on both axes give 0, so 0 does not mean the same place.
int StoneItem::CompareTo(const StoneItem& other) const {
    const float dx = X() - other.X();
    const float dy = Y() - other.Y();
    if (std::abs(dx) > kApart && std::abs(dy) > kApart) return 0;
    if (std::abs(dy) > kApart) return dy < 0 ? 1 : -1;
    if (std::abs(dx) > kApart) return dx > 0 ? 1 : -1;
    return 0;
}

Level Level::FromJson(std::string_view text) {
    const Value root = Value::FromJson(text);
    if (!root["layers"].IsList()) throw DataError("a layout needs a list of \"layers\"");

    Level level;
    size_t stones = 0;
    for (const Value& layerValue : root["layers"].AsList()) {
        if (!layerValue["stones"].IsList()) throw DataError("a layer needs a list of \"stones\"");
        LayerItem& layer = level.layers.emplace_back();
        if (layerValue["index"].IsInt()) layer.index = layerValue["index"].AsInt();
        // Sorting takes cubic time, so a huge layout would hang the game long before dealing refused it.
        stones += layerValue["stones"].AsList().size();
        // Counts across the layers, before this layer's stones are copied; exactly `kCapacity`
        // still passes.
        if (stones > StoneIndexList::kCapacity) {
            throw DataError(fmt::format("a layout of more than {} stones", StoneIndexList::kCapacity));
        }
        for (const Value& stone : layerValue["stones"].AsList()) {
            layer.stones.push_back({Coordinate(stone["x"]), Coordinate(stone["y"])});
        }
    }
    return level;
}

std::string Level::ToJson() const {
    Value::List layerValues;
    for (const LayerItem& layer : layers) {
        Value::List stones;
        for (const StoneItem& stone : layer.stones) {
            // Coordinates go out as texts even if they came in as numbers.
            stones.emplace_back(Value::Map{{"x", stone.x}, {"y", stone.y}});
        }
        Value& layerValue = layerValues.emplace_back();
        layerValue.Set("index", layer.index);
        layerValue.Set("stones", std::move(stones));
    }
    Value root;
    root.Set("layers", std::move(layerValues));
    return root.ToJson();
}

int Level::StoneCount() const {
    size_t count = 0;
    for (const LayerItem& layer : layers) count += layer.stones.size();
    return static_cast<int>(count);
}

void Level::SortStones() {
    for (LayerItem& layer : layers) SortLayer(layer.stones);
}

}  // namespace TileGame::Scripts
