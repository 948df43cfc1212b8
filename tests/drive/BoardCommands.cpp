/*
 * Clears the running board by taps, and separately deals a layout read from a file. The solver
 * repeats one cycle: it picks a pair that leaves the rest clearable, taps both tiles, runs the
 * game for a moment and reads the tiles again. Positions in the list of tiles hold for one cycle
 * only, as the list is then replaced.
 */
#include "drive/BoardCommands.h"

#include "drive/Hand.h"
#include "drive/LiveBoard.h"
#include "drive/Refusal.h"
#include "engine/core/Files.h"
#include "engine/core/Frame.h"
#include "engine/input/EventSystem.h"
#include "game/levels/MahjongGenerator.h"

namespace drive {
namespace {

using namespace TileGame::Scripts;

constexpr float kPatienceSeconds = 20.0f;
constexpr float kPairSeconds = 0.75f;  // For a pair to fly together and fade.
constexpr int kDealLevel = 100;

using Pair = std::pair<int, int>;  // Positions in the list of tiles.

bool TakesTap(const LiveTile& tile) {
    return tile.free && !tile.held && EventSystem::TapTarget(tile.At()) == tile.object;
}

bool StaysClearable(const std::vector<LiveTile>& tiles, Pair taken) {
    std::vector<support::BoardTile> rest;
    for (int i = 0; i < std::ssize(tiles); ++i) {
        if (i != taken.first && i != taken.second) rest.push_back(tiles[i]);
    }
    return support::FindClearingOrder(rest).has_value();
}

/// A pair that can be tapped now and keeps the board clearable; none while all such are out of reach.
std::optional<Pair> ChoosePair(const std::vector<LiveTile>& tiles) {
    // A board without any order is final and throws, whereas an empty result only means that no
    // suitable pair takes taps yet, so the caller can wait.
    const auto order = support::FindClearingOrder({tiles.begin(), tiles.end()});
    if (!order) throw Refusal("no order clears this board");
    for (const Pair& pair : *order) {
        if (TakesTap(tiles[pair.first]) && TakesTap(tiles[pair.second])) return pair;
    }
    // A tutorial may insist on a pair that this order does not have.
    for (int a = 0; a < std::ssize(tiles); ++a) {
        if (!TakesTap(tiles[a])) continue;
        for (int b = a + 1; b < std::ssize(tiles); ++b) {
            // The search for an order runs last, only for matching pairs that take taps. If the
            // order pairs 0 with 1 and 2 with 3, but only 0 and 2 take taps, these two go if 1 and
            // 3 can still be cleared.
            const bool playable = KindsMatch(tiles[a].kind, tiles[b].kind) && TakesTap(tiles[b]);
            if (playable && StaysClearable(tiles, {a, b})) return Pair{a, b};
        }
    }
    return std::nullopt;
}

void PlayPair(const std::vector<LiveTile>& tiles) {
    const std::optional<Pair> pair = ChoosePair(tiles);
    if (!pair) return;
    const Vec2 points[] = {tiles[pair->first].At(), tiles[pair->second].At()};
    // An earlier tap may have left a tile selected, which the first of ours would pair with or deselect.
    const auto selected = std::find_if(tiles.begin(), tiles.end(), std::mem_fn(&LiveTile::selected));
    if (selected != tiles.end()) Hand::Tap(selected->At());
    for (Vec2 point : points) Hand::Tap(point);
}

}  // namespace

void SolveBoard(size_t tilesLeft) {
    std::vector<LiveTile> tiles = LiveTiles();
    if (tiles.empty()) throw Refusal("there is no board");
    for (float waited = 0.0f; tiles.size() > tilesLeft;) {
        if (BoardAwaitsMove()) PlayPair(tiles);
        Frame::Run(kPairSeconds);
        // The exchange gives the old count while storing the new tiles. Only a falling count
        // resets the wait, so the 27th pass in a row without one, at 20.25 seconds, gives up.
        const size_t before = std::exchange(tiles, LiveTiles()).size();
        waited = tiles.size() < before ? 0.0f : waited + kPairSeconds;
        if (waited > kPatienceSeconds) throw Refusal("the board takes no taps");
    }
}

Value DealLayout(const std::string& path) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text) throw Refusal("cannot read " + path);
    Level layout = Level::FromJson(*text);
    layout.SortStones();

    MahjongGenerator generator;
    int noReplay = -1;
    generator.InitNormalLevelConfig(kDealLevel, noReplay);
    GenLevelConfig config = generator.CurLevelConfig();
    // Both bounds get one value, 36 for 144 stones. The config is a copy, so the change must be
    // set back before the deal.
    config.TypeCount4.min = config.TypeCount4.max = layout.StoneCount() / 4;
    generator.SetCurLevelConfig(config);
    const Deal deal = generator.GenerateLevelTypeListMustWin(kDealLevel, layout);

    Value::List tiles;
    for (size_t layer = 0; layer < layout.layers.size(); ++layer) {
        for (const StoneItem& stone : layout.layers[layer].stones) {
            // The number of tiles so far is the position in the dealt kinds and runs on across
            // layers: after 4 stones in layer 0, layer 1 starts at 4. The stones must therefore
            // keep the order they had during the deal.
            tiles.push_back(Value::Map{
                {"layer", layer}, {"x", stone.X()}, {"y", stone.Y()}, {"kind", deal.kinds.at(tiles.size())}});
        }
    }
    return Value::Map{{"status", deal.status}, {"tiles", std::move(tiles)}};
}

}  // namespace drive
